/*
 * Checks the wrappers that each tie one settings key to a typed value with a fallback. A wrapper
 * reads its key when it is constructed and writes only in Set, so the tests construct a new one
 * whenever they want to see what is stored.
 */
#include "core/saved/saved_values.h"

#include "core/time/calendar.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

using SavedValuesTest = EngineTest;

TEST_F(SavedValuesTest, AWrapperReadsItsKeyOnceAndWritesOnlyWhenSet) {
  PlayerInt first("N", 3);
  const PlayerInt second("N", 3);
  EXPECT_FALSE(_ports.Settings.Has("N"));
  first.Set(7);
  // The second wrapper was constructed before the write and keeps its 3, while a new one reads 7.
  EXPECT_EQ(second, 3);
  EXPECT_EQ(PlayerInt("N", 3), 7);

  // The key now holds an integer, which the other types don't convert: they give their fallbacks.
  EXPECT_EQ(PlayerString("N", "other type").Value(), "other type");
  EXPECT_EQ(PlayerFloat("N", 2.5f).ToString(), "2.5");
}

TEST_F(SavedValuesTest, AFlagIsStoredAsAnInteger) {
  PlayerFlag("F", true).Set(false);
  EXPECT_EQ(_ports.Settings.GetInt("F", -1), 0);
  // Any stored number above 0 would do for on: 5 reads as true and -1 as false, whatever the
  // fallback.
  _ports.Settings.Set("F", 5);
  EXPECT_TRUE(PlayerFlag("F", false).Value());
  _ports.Settings.Set("F", -1);
  EXPECT_FALSE(PlayerFlag("F", true).Value());
}

TEST_F(SavedValuesTest, ADateIsStoredAsFixedText) {
  const DateTime moment = Calendar::MakeDate(2025, 3, 5) + 14h + 7min + 9s + 42ms;
  const DateTime fallback = Calendar::MakeDate(2020, 1, 1);
  PlayerDateTime("D", fallback).Set(moment);
  EXPECT_EQ(_ports.Settings.GetString("D"), "2025-03-05T14:07:09.042");
  EXPECT_EQ(PlayerDateTime("D", fallback).Value(), moment);

  // These mean that the moment never came, so they read as the earliest date and not as the
  // fallback.
  for (const char* never : {"", "0001-01-01T00:00:00.000"}) {
    _ports.Settings.Set("D", never);
    EXPECT_EQ(PlayerDateTime("D", fallback).Value(), Calendar::kMinDateTime);
  }
  // The form is strict: 2025 has no 29 February, hours end at 23, the time can't be left out and
  // no zone letter may follow.
  for (const char* damaged : {"soon", "2025-02-29T00:00:00.000", "2025-13-01T00:00:00.000", "2025-03-05T",
                              "2025-03-05T24:00:00.000", "2025-03-05T14:07:09.042Z"}) {
    _ports.Settings.Set("D", damaged);
    EXPECT_EQ(PlayerDateTime("D", fallback).Value(), fallback) << damaged;
  }
}

// As when the device's clock has run past the last second of year 9999.
TEST_F(SavedValuesTest, ATimeBeyondWhatTheTextSpellsIsHeldAtItsEdge) {
  const DateTime beyond = Calendar::kMaxDateTime + 2h;
  PlayerDateTime written("D", Calendar::kMinDateTime);
  written.Set(beyond);
  EXPECT_EQ(_ports.Settings.GetString("D"), "9999-12-31T23:59:59.000");
  EXPECT_EQ(written.Value(), Calendar::kMaxDateTime) << "What is held is what reads back";
  EXPECT_EQ(PlayerDateTime("D", Calendar::kMinDateTime).Value(), Calendar::kMaxDateTime);
  // A fallback is held at the edge too, even with nothing stored.
  EXPECT_EQ(PlayerDateTime("absent", beyond).Value(), Calendar::kMaxDateTime);
}

}  // namespace
}  // namespace Vaskel
