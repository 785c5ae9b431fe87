/*
 * Builds an SVG as text, with two charts stacked on one page and a column for each row of the
 * table. The axes are written before the bars because SVG paints in document order, so the bars
 * cover the grid lines. Each chart maps its values to heights, while the drawing spaces the
 * columns alike for both, which keeps a row's bars aligned.
 */
#include "difficulty/curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace pluck {
namespace {

constexpr float kWidth = 1120, kHeight = 560;
constexpr float kLeft = 56, kRight = 16;
constexpr float kBarShare = 0.75f;
constexpr int kGridLines = 4;
constexpr std::size_t kRowsPerLabel = 10;
constexpr std::string_view kNormalColour = "#3b7ddd", kHardColour = "#e0344f", kLimitColour = "#dde1ea";

struct Chart {
  std::string_view Title;
  std::string_view Unit;
  float Top, Bottom;
  float Most;

  // SVG's y grows downwards, so larger values lie nearer to Top. On the chart of losses 30 gives
  // 220 - 180 * 0.5 = 130, and anything from 60 up is drawn at 40.
  float Y(float value) const { return Bottom - (Bottom - Top) * std::min(value / Most, 1.0f); }
};

constexpr Chart kLosses{"Games that the bot loses (hard levels in red)", "%", 40, 220, 60};
constexpr Chart kTimes{"Its mean time for a win, in front of the time limit", " s", 290, 530, 960};

class Drawing {
 public:
  // A hundred rows give a step of 1048 / 100 = 10.48, of which a bar fills 7.86. The rows are only
  // viewed, so they must outlive the drawing.
  explicit Drawing(std::span<const Measurement> rows)
      : _rows(rows), _step((kWidth - kLeft - kRight) / static_cast<float>(rows.size())) {}

  void Axes(const Chart& chart) {
    _body += fmt::format(R"(<text x="{}" y="{}" font-size="16" font-weight="bold">{}</text>)"
                         "\n",
                         kLeft, chart.Top - 14, chart.Title);
    for (int line = 0; line <= kGridLines; ++line) {
      const float value = chart.Most * static_cast<float>(line) / kGridLines;
      _body +=
          fmt::format(R"(<path d="M{} {}H{}" stroke="#c8ccd6"/>)", kLeft, chart.Y(value), kWidth - kRight);
      // A text's y is its baseline, so the 4 units down centre the label on its grid line.
      Label(kLeft - 6, chart.Y(value) + 4, "end", fmt::format("{}{}", value, chart.Unit));
    }
    // Labels every tenth row, starting with the tenth, at index 9.
    for (std::size_t i = kRowsPerLabel - 1; i < _rows.size(); i += kRowsPerLabel) {
      Label(X(i) + _step * kBarShare / 2, chart.Bottom + 16, "middle", _rows[i].Name);
    }
  }

  void Bar(const Chart& chart, std::size_t row, float value, std::string_view colour) {
    // The path goes from the bottom left up to the value, across, back down, and closes along the
    // bottom.
    _body += fmt::format(R"(<path d="M{:.1f} {}V{:.1f}h{:.1f}V{}z" fill="{}"/>)"
                         "\n",
                         X(row), chart.Bottom, chart.Y(value), _step * kBarShare, chart.Bottom, colour);
  }

  std::string Finish() const {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="sans-serif" font-size="12">)"
        R"(<rect width="{0}" height="{1}" fill="white"/>)"
        "\n{2}</svg>\n",
        kWidth, kHeight, _body);
  }

 private:
  float X(std::size_t row) const { return kLeft + _step * static_cast<float>(row); }

  void Label(float x, float y, std::string_view anchor, std::string_view text) {
    _body += fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="{}">{}</text>)"
                         "\n",
                         x, y, anchor, text);
  }

  std::span<const Measurement> _rows;
  float _step;
  std::string _body;
};

}  // namespace

std::string DrawCurve(std::span<const Measurement> rows) {
  Drawing drawing(rows);
  drawing.Axes(kLosses);
  drawing.Axes(kTimes);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Measurement& row = rows[i];
    const std::string_view colour = row.IsHard ? kHardColour : kNormalColour;
    // With 20 seeds and 17 wins this is 15. Seeds must not be 0, which ReadTable ensures for the
    // rows it returns.
    drawing.Bar(kLosses, i, 100.0f * static_cast<float>(row.Seeds - row.Wins) / static_cast<float>(row.Seeds),
                colour);
    // The limit goes first: both bars have the same place and width, so the mean time would be
    // hidden if it were drawn before.
    drawing.Bar(kTimes, i, static_cast<float>(row.LimitSeconds), kLimitColour);
    drawing.Bar(kTimes, i, static_cast<float>(row.MeanSeconds), colour);
  }
  return drawing.Finish();
}

}  // namespace pluck
