#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "core/bridge/vaskel_manager.h"
#include "engine/scene/world.h"
#include "platform/standin/capped_log.h"
#include "platform/standin/purchase_ledger.h"
#include "platform/standin/sheet.h"
#include "playtest/buttons.h"
#include "playtest/playtest.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vaskel::VaskelManager;

// Notes the store's answers.
struct Customer : Object, PurchaseListener {
  void OnInitialized() override { Heard.emplace_back("started"); }
  void OnInitializeFailed(const std::string& reason) override { Heard.push_back(reason); }
  void ProcessPurchase(const Purchase& purchase) override {
    Heard.push_back("paid " + purchase.ProductId);
    Transactions.push_back(purchase.TransactionId);
  }
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override {
    Heard.push_back(reason + " " + productId);
  }

  std::vector<std::string> Heard, Transactions;
};

// The stand-ins on the headless platform, under an engine with no game in it.
class StandInsTest : public testing::Test {
 protected:
  StandInsTest() { Restart(); }
  // Each test thus also fails on a fault that was recorded but that it didn't look for.
  ~StandInsTest() override { EXPECT_THAT(_platform.Recorder.TakeFaults(), IsEmpty()); }

  // The old engine goes before the platform is disconnected, and the new one is built on the fresh
  // connection. The launch number grows each time, while the folder and its files stay.
  void Restart() {
    _engine.reset();
    _platform.Disconnect();
    _engine.emplace(_platform.Connect(++_launches), ShippedAssets(), Vec2Int(540, 960));
  }
  void Run() {
    for (int i = 0; i < 20; ++i) _engine->RunFrame(20ms);
  }
  void OpenStore() {
    // A new customer for each opening, so Heard and Transactions hold only what this launch
    // reported. Copy anything that is to be compared across launches.
    _customer.emplace();
    _store.Initialize({{"coins"}, {"bundle"}}, *_customer, _customer->Life());
    Run();
  }
  void Buy(std::string_view product) {
    _store.InitiatePurchase(product);
    Run();
  }
  void PlayAd() {
    VaskelManager::PlayRewarded({&_viewer, [this](bool completed) { _adEndings.push_back(completed); }});
    Run();
  }
  void Press(std::string_view path) {
    // The button's position has its y the other way up from touch input, so it is flipped. A path
    // that finds no button makes value() throw, so a press also proves that the button is there.
    const Vec2 at = FlipY(FindButton(path).value().Position);
    Input::Current().Push(TouchEvent{TouchEvent::Kind::Down, 0, at});
    Input::Current().Push(TouchEvent{TouchEvent::Kind::Up, 0, at});
    Run();
  }

  TemporaryFolder _folder;
  HeadlessPlatform _platform{ShippedContentFolder(), _folder.Path()};
  StandInStore& _store = _platform.Store;
  std::uint64_t _launches = 0;
  std::optional<Customer> _customer;
  Object _viewer;
  std::vector<bool> _adEndings;
  // Declared last so that it is destroyed first, while the platform and folder that it works on
  // still exist.
  std::optional<Engine> _engine;
};

TEST_F(StandInsTest, ThePluginDeliversTheConfigurationFileAndTheSameUserIdAtEachLaunch) {
  _platform.Data().Files.Write("remote_config.json", R"({"_vertical_tilt": "12"})");
  std::vector<std::string> ids;
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    VaskelManager::Initialize();
    VaskelManager::GetFirebaseUserId({&_viewer, [&](const std::string& id) { ids.push_back(id); }});
    Run();
    EXPECT_EQ(VaskelManager::GetRemoteInt("_vertical_tilt", 0), 12);
  }
  ASSERT_EQ(ids.size(), 2);
  EXPECT_NE(ids[0], "");
  EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(StandInsTest, AConfigurationFileThatIsNotAnObjectIsSetAsideWithAWordAndTheDefaultsHold) {
  DataFiles& files = _platform.Data().Files;
  // The third is valid JSON but no object, and the last is an empty file. Each is moved to the
  // next free number, so damaged-1 to damaged-4 hold them unchanged and in this order.
  const std::vector<std::string> garbage = {"\x89PNG\r\n", R"({"_vertical_tilt": "12")", "[1, 2]", ""};
  _platform.Recorder.EchoesLog = true;
  for (const std::string& text : garbage) {
    files.Write("remote_config.json", text);
    Restart();
    testing::internal::CaptureStderr();
    VaskelManager::Initialize();
    Run();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(VaskelManager::GetRemoteInt("_vertical_tilt", 5), 5);
    EXPECT_FALSE(files.Read("remote_config.json"));
    EXPECT_THAT(said, testing::HasSubstr("remote_config.json is not a JSON object"));
  }
  for (std::size_t i = 0; i < garbage.size(); ++i) {
    EXPECT_EQ(files.Read(fmt::format("remote_config.json.damaged-{}", i + 1)), garbage[i]);
  }
}

TEST_F(StandInsTest, AConfigurationThatCantBeReadIsLeftWhereItIsWithAWordAndTheDefaultsHold) {
  namespace fs = std::filesystem;
  const fs::path file = _folder.Path() / "remote_config.json";
  const std::vector<std::pair<std::string, std::function<void()>>> unreadable = {
      {"a folder", [&] { fs::create_directory(file); }},
      {"a link to nothing", [&] { fs::create_symlink(_folder.Path() / "gone", file); }},
      {"a file kept from the game",
       [&] {
         _platform.Data().Files.Write("remote_config.json", R"({"_vertical_tilt": "12"})");
         fs::permissions(file, fs::perms::none);
       }},
  };
  _platform.Recorder.EchoesLog = true;
  for (const auto& [what, make] : unreadable) {
    SCOPED_TRACE(what);
    make();
    Restart();
    testing::internal::CaptureStderr();
    VaskelManager::Initialize();
    Run();
    const std::string said = testing::internal::GetCapturedStderr();
    std::error_code gone;
    // symlink_status looks at the link itself. A plain exists would follow the link to nothing and
    // call it missing although it was left in place.
    const bool kept = fs::exists(fs::symlink_status(file, gone));
    // The cleanup comes before any check can skip the rest of the round, since the next case makes
    // its entry at the same path. The error code keeps the dangling link, which has no target to
    // change, from throwing here.
    fs::permissions(file, fs::perms::owner_all, gone);
    fs::remove(file, gone);
    // Nothing is kept from the superuser.
    if (what.starts_with("a file") && geteuid() == 0) continue;
    EXPECT_EQ(VaskelManager::GetRemoteInt("_vertical_tilt", 5), 5);
    EXPECT_TRUE(kept);
    EXPECT_THAT(said,
                testing::HasSubstr("remote_config.json could not be read. It was left where it is, and the "
                                   "defaults hold."));
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder.Path())) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
  }
}

TEST_F(StandInsTest, EachAdEndsAsChosenAndAnotherIsLoaded) {
  _platform.Plugin.SetAdEnding(AdEnding::None);
  VaskelManager::Initialize();
  Run();
  EXPECT_FALSE(VaskelManager::RewardedAvailable());

  // After each change of ending some frames pass before an ad is ready. Complete gives true and
  // Close gives false. The fourth play, under None, adds no ending and leaves no ad loaded, so the
  // list stays at three.
  for (const AdEnding ending : {AdEnding::Complete, AdEnding::Close, AdEnding::Complete}) {
    _platform.Plugin.SetAdEnding(ending);
    Run();
    EXPECT_TRUE(VaskelManager::RewardedAvailable());
    PlayAd();
  }
  _platform.Plugin.SetAdEnding(AdEnding::None);
  PlayAd();
  EXPECT_THAT(_adEndings, ElementsAre(true, false, true));
  EXPECT_FALSE(VaskelManager::RewardedAvailable());
}

TEST_F(StandInsTest, APurchaseIsReportedAtEachLaunchUntilItIsAcknowledged) {
  OpenStore();
  Buy("coins");
  Buy("coins");
  // A copy, because the next OpenStore replaces the customer. Only the first of the two is
  // acknowledged, so the second launch reports the other one alone, and the third reports neither.
  const std::vector<std::string> paid = _customer->Transactions;
  ASSERT_EQ(paid.size(), 2);
  EXPECT_NE(paid[0], paid[1]);
  _store.Acknowledge(paid[0]);

  Restart();
  OpenStore();
  EXPECT_THAT(_customer->Heard, ElementsAre("started", "paid coins"));
  EXPECT_THAT(_customer->Transactions, ElementsAre(paid[1]));
  _store.Acknowledge(paid[1]);

  Restart();
  OpenStore();
  Buy("bundle");
  EXPECT_THAT(_customer->Heard, ElementsAre("started", "paid bundle"));
  // Even after both are acknowledged, their ids aren't given out again.
  EXPECT_THAT(paid, testing::Not(testing::Contains(_customer->Transactions.at(0))));
}

TEST_F(StandInsTest, NothingIsChargedForAPurchaseThatIsRefusedHeldOrCannotBeWrittenDown) {
  OpenStore();
  EXPECT_NE(_store.PriceText("coins"), "");
  EXPECT_EQ(_store.PriceText("unknown"), "");
  Buy("unknown");

  _store.SetPurchaseEnding(PurchaseEnding::Hold);
  Buy("coins");
  // Still the start and the refusal of the unknown product: a held purchase says nothing. Changing
  // the ending to Decline then settles it as cancelled.
  EXPECT_EQ(_customer->Heard.size(), 2);
  _store.SetPurchaseEnding(PurchaseEnding::Decline);
  Run();

  _store.SetPurchaseEnding(PurchaseEnding::Approve);
  // A folder where the ledger's file belongs makes writing fail. The purchase is then declined in
  // spite of Approve, as one that isn't written down could not be reported again at the next
  // launch.
  std::filesystem::create_directory(_folder.Path() / PurchaseLedger::kFile);
  Buy("bundle");
  EXPECT_THAT(_customer->Heard, ElementsAre("started", "ProductUnavailable unknown", "UserCancelled coins",
                                            "PaymentDeclined bundle"));
}

TEST_F(StandInsTest, AStoreThatFailedToStartQuotesNoPriceAndSellsNothing) {
  _store.SetPurchaseEnding(PurchaseEnding::Fail);
  OpenStore();
  // Approving afterwards doesn't revive the store: the failed start still governs both price and
  // purchase.
  _store.SetPurchaseEnding(PurchaseEnding::Approve);
  Buy("coins");
  EXPECT_EQ(_store.PriceText("coins"), "");
  EXPECT_THAT(_customer->Heard, ElementsAre("PurchasingUnavailable", "PurchasingUnavailable coins"));
}

TEST_F(StandInsTest, TheStoreSheetAsksAboutOnePurchaseAtATime) {
  _store.SetPurchaseEnding(PurchaseEnding::Sheet);
  int backKeys = 0;
  Input::Current().OnKey.Subscribe(&_viewer, [&](Key) { ++backKeys; });
  OpenStore();
  for (const char* product : {"coins", "bundle", "coins"}) Buy(product);

  // The three purchases are asked about in the order they were made: cancel ends the first coins,
  // confirm pays the bundle, and the back key cancels the last coins. The sheet must leave no node
  // behind, and must keep that key from the game's own listeners.
  Press("Sheet/Cancel");
  Press("Sheet/Confirm");
  Sheet::PressBack();
  Run();
  EXPECT_THAT(_customer->Heard,
              ElementsAre("started", "UserCancelled coins", "paid bundle", "UserCancelled coins"));
  EXPECT_EQ(World::Current().Root().ChildCount(), 0);
  EXPECT_EQ(backKeys, 0);
}

TEST_F(StandInsTest, TheLogKeepsItsNewestLinesWithinTwoFilesOfLimitedSize) {
  CappedLog log(_folder.Path() / "log", _platform.Clock);
  // A thousand lines of over 1000 characters each, about a megabyte, so that older lines have to
  // give way.
  for (int i = 0; i < 1000; ++i) log.Record({"analytics", std::string(1000, 'x'), 1.0});
  log.Record({"plugin", "ReachLevel", 12.0});

  const FolderFiles& files = _platform.Data().Files;
  // The line break in front proves that the last entry is a whole line of its own. Its value of
  // 12.0 is written as 12.
  EXPECT_TRUE(files.Read("log").value().ends_with("\n2027-03-10 12:00:00 plugin ReachLevel 12\n"));
  for (const char* name : {"log", "log.old"})
    EXPECT_LE(files.Read(name).value().size(), CappedLog::kLargestFile);
}

}  // namespace
}  // namespace pluck
