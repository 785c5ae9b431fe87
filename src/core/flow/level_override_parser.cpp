/*
 * Turns the override text into a retuned copy of a stage. The fields are read by position: two
 * ids, the hard flag, the duration, the gravity and then the counts. The first field that is
 * missing or out of range ends the parse with nothing, so a caller never sees a half-filled stage;
 * a duration that can't be read is instead handed back as text.
 */
#include <array>

#include "core/config/remote_keys.h"
#include "core/flow/level_override.h"
#include "core/tools/extentions.h"
#include "core/tools/text_parsing.h"

namespace Vaskel {
namespace {

using Stage = LevelStageConfiguration;

// Positions in the split text. kFirstCount must stay last: it is 5, the place where the counts
// begin.
enum Field : std::size_t { kAbTestId, kSegmentId, kHard, kDuration, kGravity, kFirstCount };
// The order is that of the text's fields, so moving an entry sends a number to another member.
// Eleven counts after five fields make the sixteen that a text needs.
constexpr std::array kCounts{&Stage::TimeTrios, &Stage::X2Base,      &Stage::X2Skins, &Stage::X3Base,
                             &Stage::X3Skins,   &Stage::X4Base,      &Stage::X4Skins, &Stage::ChainX1,
                             &Stage::ChainX2,   &Stage::StickyPairs, &Stage::Ice};
constexpr int kNoId = -1;
// No shape has more cubes.
constexpr int kLargestCount = 1000;

// Both bounds are allowed values. Text that isn't a number and a number out of range give the same
// empty result.
std::optional<int> ParseInRange(std::string_view field, int min, int max = std::numeric_limits<int>::max()) {
  const std::optional<int> value = ParseInt(field);
  return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace

// Both indexes count from 0 and the key's numbers from 1: record 4 with stage 2 is asked for as 5
// and 3.
std::string LevelOverrideKey(int dbIndex, int stageIndex) {
  return stageIndex > 0 ? RemoteKeys::StageOverride.With(dbIndex + 1, stageIndex + 1)
                        : RemoteKeys::LevelOverride.With(dbIndex + 1);
}

std::optional<LevelOverride> ParseLevelOverride(std::string_view text, const Stage& stage,
                                                bool isFirstStage) {
  const std::vector<std::string_view> fields = Split(text, '_');
  // Checked before any field is indexed. Fields after the sixteenth are ignored.
  if (fields.size() < kFirstCount + kCounts.size()) return std::nullopt;

  const auto abTestId = ParseInRange(fields[kAbTestId], kNoId);
  const auto segmentId = ParseInRange(fields[kSegmentId], kNoId);
  const auto gravity = ParseInRange(fields[kGravity], 0, static_cast<int>(GravityType::Ground));
  if (!abTestId || !segmentId || !gravity) return std::nullopt;

  // Starts from the stage as it is, so members that the text has no field for keep their values.
  LevelOverride result{.Stage = stage};
  result.Stage.AbTestId = *abTestId;
  result.Stage.SegmentId = *segmentId;
  result.Stage.Gravity = static_cast<GravityType>(*gravity);
  for (std::size_t index = 0; index < kCounts.size(); ++index) {
    const auto count = ParseInRange(fields[kFirstCount + index], 0, kLargestCount);
    if (!count) return std::nullopt;
    // Index 0 puts field 5 into TimeTrios, and index 10 puts field 15 into Ice.
    result.Stage.*kCounts[index] = *count;
  }
  // A later stage's text still needs the hard and duration fields in their places, but they aren't
  // read.
  if (!isFirstStage) return result;

  const auto hard = ParseInRange(fields[kHard], 0);
  if (!hard) return std::nullopt;
  // Only 1 means hard; 0 and any larger number mean not hard.
  result.HardLevel = *hard == 1;
  if (const auto duration = Extentions::TryParseDuration(fields[kDuration])) {
    // Under a second would leave a level without a limit.
    result.Duration = std::chrono::duration_cast<std::chrono::seconds>(*duration);
    if (*result.Duration < LevelData::kShortestDuration || *result.Duration > LevelData::kLongestDuration)
      return std::nullopt;
  } else {
    result.UnparsedDuration = fields[kDuration];
  }
  return result;
}

}  // namespace Vaskel
