/*
 * Checks the registry that hands out services by type. A service is registered under the type
 * named, and optionally under an interface as well. It can then be fetched, replaced or awaited
 * until it is unregistered, destroyed or cleared by a restart. The small oven types stand in for
 * real services, and the waiting callbacks note their order in a string.
 */
#include <gmock/gmock.h>

#include "core/services/game_service_locator.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

struct Oven : Object {};
struct GasOven : Oven {};

class Timer {
 public:
  virtual int Minutes() const = 0;

 protected:
  // Protected and not virtual, so a service can't be deleted through its interface.
  ~Timer() = default;
};
// The interface lies past the Object in memory, as the level manager's does past its Component.
struct TimedOven : Oven, Timer {
  int Minutes() const override { return 20; }
};

using ServiceLocatorTest = EngineTest;

TEST_F(ServiceLocatorTest, HoldsOneServiceOfEachNamedType) {
  GasOven first;
  Oven second;
  EXPECT_THROW(Get<Oven>(), std::out_of_range);

  // The named type counts, not the object's own: a GasOven registered as Oven is not found as
  // GasOven.
  GameServiceLocator::Register<Oven>(first);
  EXPECT_FALSE(Has<GasOven>());
  EXPECT_THAT([&] { GameServiceLocator::Register(second); },
              testing::ThrowsMessage<ServiceAlreadyRegisteredException>(
                  "A service of that name (Oven)  has already been registered!"));
  EXPECT_EQ(&Get<Oven>(), &first);

  // The second argument allows the replacement that was refused above.
  GameServiceLocator::Register(second, true);
  EXPECT_EQ(&Get<Oven>(), &second);
  GameServiceLocator::Debug();
  EXPECT_TRUE(Logged("Total: 1 services registered."));

  GameServiceLocator::Unregister<Oven>();
  EXPECT_FALSE(Has<Oven>());
  EXPECT_THROW(GameServiceLocator(), CannotHaveTwoInstancesException);
}

TEST_F(ServiceLocatorTest, ForgetsAServiceThatIsDestroyedAndEverythingAtARestart) {
  {
    Oven shortLived;
    GameServiceLocator::Register(shortLived);
  }
  EXPECT_FALSE(Has<Oven>());
  Oven next;
  GameServiceLocator::Register(next);
  Restart();
  EXPECT_FALSE(Has<Oven>());
}

TEST_F(ServiceLocatorTest, FindsAServiceUnderAnInterfaceOnlyWhileItLives) {
  {
    TimedOven oven;
    GameServiceLocator::Register(oven);
    const Timer& timer = GameServiceLocator::RegisterAs<Timer>(oven);
    EXPECT_EQ(&Get<Timer>(), &timer);
    // The Timer part has an address of its own inside the oven, so the lookup must return a
    // correctly adjusted pointer. The cast makes the same adjustment for the comparison.
    EXPECT_EQ(&Get<Timer>(), static_cast<const Timer*>(&Get<TimedOven>()));
    EXPECT_EQ(Get<Timer>().Minutes(), 20);
    EXPECT_FALSE(Has<Oven>());
    EXPECT_THROW(GameServiceLocator::RegisterAs<Timer>(oven), ServiceAlreadyRegisteredException);
  }
  EXPECT_FALSE(Has<Timer>());
  EXPECT_FALSE(Has<TimedOven>());
}

TEST_F(ServiceLocatorTest, WaitingCallbacksRunOnceAndInOrder) {
  const Object owner;
  Oven oven;
  std::string calls;
  // This callback asks again while the waiting ones are being run. Its inner callback goes behind
  // "b", which gives "abc".
  GameServiceLocator::GetWhenAvailable<Oven>(&owner, [&](Oven& found) {
    calls += &found == &oven ? "a" : "?";
    GameServiceLocator::GetWhenAvailable<Oven>(&owner, [&] { calls += "c"; });
  });
  GameServiceLocator::GetWhenAvailable<Oven>(&owner, [&] { calls += "b"; });
  GameServiceLocator::GetWhenAvailable<GasOven>(&owner, [&] { calls += "other type"; });
  {
    const Object gone;
    // The owner is gone before the oven is registered, so its callback is dropped.
    GameServiceLocator::GetWhenAvailable<Oven>(&gone, [&] { calls += "dead owner"; });
  }
  EXPECT_EQ(calls, "");

  GameServiceLocator::Register(oven);
  // The replacement finds no callbacks left to run, so the calls aren't repeated.
  GameServiceLocator::Register(oven, true);
  EXPECT_EQ(calls, "abc");
  // With the oven already registered, the callback runs at once.
  GameServiceLocator::GetWhenAvailable<Oven>(&owner, [&] { calls += "d"; });
  EXPECT_EQ(calls, "abcd");
}

}  // namespace
}  // namespace Vaskel
