// The rules of a row of slots: where a cube goes, what matches and which gap closes. They know nothing of the
// scene, so that the tray and its demonstration follow the same ones.
#pragma once

#include <optional>
#include <span>

#include "board/symbols/cube_set_key.h"
#include "board/symbols/trio.h"

namespace Vaskel::SlotRules {

// What each slot holds, from left to right.
using Row = std::span<const std::optional<CubeSetKey>>;

inline constexpr int kMatchLength = kTrio;

// The cubes from slot `From` on move `Offset` slots to the right.
struct Shift {
  int From = 0;
  int Offset = 0;

  bool operator==(const Shift&) const = default;
};

// Right after the last cube of its kind, or else the first empty slot. Whatever lies in that slot and beyond
// moves one to the right. Nothing when the last slot is taken, even for a cube that would complete a match.
std::optional<int> FindSlot(Row row, CubeSetKey kind);

// Whether the cube in that slot is the last of three equal ones side by side.
bool HasMatch(Row row, int index);

// Whether a cube of that kind lies before the first empty slot.
bool HoldsKind(Row row, CubeSetKey kind);

// The shift that closes the first gap, if there is one.
std::optional<Shift> FindGap(Row row);

int CountFree(Row row);
bool IsAlmostFull(Row row);

}  // namespace Vaskel::SlotRules
