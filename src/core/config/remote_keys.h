// The keys of the remote configuration that code names. Those that the content names (`remoteKey`, read
// through RemoteInt) are not here: the content is their list. The hostile soak fuzzes every entry of both.
//
// A key built from a pattern is one entry: each "{}" is filled, in order, by `With`, with what `Part` says.
#pragma once

#include <array>

#include "core/namespaces.h"
#include "core/tools/key_pattern.h"

namespace Vaskel {

// What a remote value is read as.
enum class RemoteForm {
  // A number, or a boolean.
  Number,
  // "seconds_matches".
  ComboTuning,
  // A level's override: fields joined by "_".
  LevelOverride,
};

// What fills the "{}" of a pattern.
enum class RemotePart {
  None,
  // A level's number, from 1.
  Level,
  // A level's number and a stage's, both from 1; the stage from 2, since the first stage is the level's.
  LevelAndStage,
  // A shape's name.
  Shape,
};

struct RemoteKey : KeyPattern {
  RemoteForm Form = RemoteForm::Number;
  RemotePart Part = RemotePart::None;
};

// X(Name, "key", Form, Part)
#define PLUCK_REMOTE_KEYS(X)                                 \
  X(StartUpBoosters, "_sop_boosters", Number, None)          \
  X(VerticalTilt, "_vertical_tilt", Number, None)            \
  X(ComboTuning, "_CB_{}", ComboTuning, Level)               \
  X(LevelOverride, "_L_{}", LevelOverride, Level)            \
  X(StageOverride, "_L_{}.{}", LevelOverride, LevelAndStage) \
  X(ShapeZoom, "_{}_Zoom", Number, Shape)

namespace RemoteKeys {
#define PLUCK_REMOTE_KEY(name, key, form, part) \
  inline constexpr RemoteKey name{{key}, RemoteForm::form, RemotePart::part};
PLUCK_REMOTE_KEYS(PLUCK_REMOTE_KEY)
#undef PLUCK_REMOTE_KEY

#define PLUCK_REMOTE_KEY(name, key, form, part) name,
inline constexpr std::array All{PLUCK_REMOTE_KEYS(PLUCK_REMOTE_KEY)};
#undef PLUCK_REMOTE_KEY
}  // namespace RemoteKeys

}  // namespace Vaskel
