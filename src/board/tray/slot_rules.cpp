/*
 * Answers questions about a row from a read-only view and keeps no state, so a caller has to pass
 * a new view once its slots have changed.
 */
#include "board/tray/slot_rules.h"

#include <algorithm>

namespace Vaskel::SlotRules {
namespace {

constexpr int kComfortableRoom = 2;

int IndexIn(Row row, Row::iterator slot) {
  return static_cast<int>(slot - row.begin());
}

Row::iterator FirstEmpty(Row row) {
  return std::ranges::find_if(row, [](const auto& slot) { return !slot; });
}

}  // namespace

std::optional<int> FindSlot(Row row, CubeSetKey kind) {
  // The empty row is tested first, as it has no last slot to look at.
  if (row.empty() || row.back()) return std::nullopt;
  const auto lastOfKind = std::find(row.rbegin(), row.rend(), kind);
  // The base of a reverse iterator is one past the element found: in A A B, the last A is at 1 and
  // the result is 2.
  return IndexIn(row, lastOfKind != row.rend() ? lastOfKind.base() : FirstEmpty(row));
}

bool HasMatch(Row row, int index) {
  if (index < kMatchLength - 1 || index >= std::ssize(row) || !row[index]) return false;
  return std::ranges::count(row.subspan(index + 1 - kMatchLength, kMatchLength), row[index]) == kMatchLength;
}

bool HoldsKind(Row row, CubeSetKey kind) {
  const auto end = FirstEmpty(row);
  return std::find(row.begin(), end, kind) != end;
}

std::optional<Shift> FindGap(Row row) {
  const auto gap = FirstEmpty(row);
  const auto next = std::find_if(gap, row.end(), [](const auto& slot) { return slot.has_value(); });
  if (next == row.end()) return std::nullopt;
  // Negative, since the gap lies to the left: a gap at 1 and the next cube at 3 give -2.
  return Shift{.From = IndexIn(row, next), .Offset = static_cast<int>(gap - next)};
}

int CountFree(Row row) {
  return static_cast<int>(std::ranges::count_if(row, [](const auto& slot) { return !slot; }));
}

bool IsAlmostFull(Row row) {
  return CountFree(row) < kComfortableRoom;
}

}  // namespace Vaskel::SlotRules
