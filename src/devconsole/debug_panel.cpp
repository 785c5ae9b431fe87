/*
 * Shows the frame time and the recent log lines over a dark backing. OnBuild creates the labels,
 * and OnUpdate gathers frame times and rewrites the labels once kRefreshTime has passed.
 */
#include "devconsole/debug_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log_history.h"
#include "ui/kit/basics.h"

namespace Vaskel {
namespace {

constexpr Seconds kRefreshTime = 0.5s;
constexpr float kLineHeight = 30;
constexpr TextStyle kLineStyle{.Face = Typeface::Body, .Size = 22, .Align = TextAlign::Left};
constexpr std::size_t kLongestLine = 100;

}  // namespace

void DebugPanel::OnBuild() {
  kit::Picture(*this, Fill(), "shapes/rounded_12", kBlack.WithAlpha(0.45f));
  const auto addLine = [this](std::size_t index) {
    return &kit::Text(*this,
                      Band(Anchor::Top, -kLineHeight * (static_cast<float>(index) + 0.7f), kLineHeight, 12),
                      kLineStyle);
  };
  _frameTime = addLine(0);
  // OnUpdate uses a log line's position as the index here, so there must be a label for each.
  for (std::size_t i = 1; i <= LogHistory::kLength; ++i) _lines.push_back(addLine(i));
}

void DebugPanel::OnUpdate() {
  ++_frames;
  // Unscaled, so frames are still measured while the time scale is 0.
  _measured += Time::UnscaledDelta();
  _longest = std::max(_longest, Time::UnscaledDelta());
  if (_measured < kRefreshTime) return;

  using Milliseconds = std::chrono::duration<float, std::milli>;
  // Reads and resets in one step. _frames is at least 1 here; 0.5 s over 25 frames gives 20 ms.
  const Milliseconds mean = std::exchange(_measured, 0s) / std::exchange(_frames, 0);
  const Milliseconds longest = std::exchange(_longest, 0s);
  _frameTime->SetText(fmt::format("{:.1f} ms a frame, {:.1f} at worst", mean.count(), longest.count()));

  const auto& history = AppLocal<LogHistory>();
  // An unchanged count means that nothing was logged since the last refresh.
  if (std::exchange(_linesShown, history.Written) == history.Written) return;
  for (std::size_t i = 0; i < history.Lines.size(); ++i) {
    const std::string_view line = history.Lines[i];
    // Without a line break, find gives npos, and the length limit applies.
    _lines[i]->SetText(line.substr(0, std::min(line.find('\n'), kLongestLine)));
  }
}

}  // namespace Vaskel
