/*
 * Shows a hint box and keeps it placed beside a moving target. Either Show resets the shared state
 * through ShowTooltip, then fills and sizes the box; LeaveInSight may follow, to name nodes that
 * the box should not cover. OnLayout then asks for the target and hands it to PlaceAt, which takes
 * a quick path when there are no such nodes, and otherwise goes through Clear and Search, which
 * weigh places by the area they cover. Clear may also rewrap the text, and remembers its answer
 * until something moves.
 */
#include "onboarding/overlay/tooltip.h"

#include <algorithm>
#include <limits>

#include "core/tools/extentions.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

constexpr Seconds kPopTime = 0.4s;
constexpr Seconds kPointerTime = 0.3s;

constexpr float kTextWidth = 780;
constexpr float kSideTextWidth = 520;
constexpr Vec2 kPadding{56, 44};
constexpr float kButtonRoom = 160;
constexpr float kScreenMargin = 20;
// The pointer keeps off the box's round corners.
constexpr float kCornerRoom = 70;
constexpr std::size_t kFewItems = 2;
// Between the box and what it leaves in sight.
constexpr float kClearance = 16;
// How far apart the heights are at which a box that can't stand by its target is tried.
constexpr float kSearchStep = 10;
// How far apart the places across the screen are that are weighed where none covers nothing.
constexpr float kAcrossStep = 40;
// How closely the narrowest width for a number of lines is sought.
constexpr float kWidthStep = 10;

Rect Around(Vec2 middle, Vec2 half) {
  return {middle - half, middle + half};
}

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 size = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

// The node's rectangle as it is seen on this node's canvas, from whichever canvas it lies on.
Rect RectOn(const Node& space, const Canvas& canvas, const Node& node) {
  const Canvas* its = node.GetComponentInParent<Canvas>();
  const Camera* camera = its ? its->GetCamera() : nullptr;
  const auto seen = [&](Vec2 local) {
    const Vec3 world = node.TransformPoint({local, 0});
    // A node on another canvas with a camera is carried over through that camera; one on this
    // canvas already shares its world space.
    return Vec2(space.InverseTransformPoint(
        camera && its != &canvas ? Extentions::GetCanvasPosition(world, *camera, canvas) : world));
  };
  const Rect& rect = node.LocalRect();
  const Vec2 a = seen(rect.Min), b = seen(rect.Max);
  // The corners are sorted again, since a mirrored node swaps them.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void Tooltip::Show(const std::string& text, PositionGetter atPositionGetter, bool showPointer,
                   TooltipType type, std::function<void()> onContinueButton,
                   const std::string& customButtonTitle, Vec2 targetSize) {
  ShowTooltip(std::move(atPositionGetter), showPointer, type, std::move(onContinueButton), customButtonTitle,
              targetSize);
  _lean = 0;
  _horizontalItemsHolder->SetActive(false);
  // The type decides which holder is visible, so each label gets the text.
  for (Label* label : {_contentInstruction, _contentAccolade, _contentAccoladeCelebration})
    label->SetText(text);

  const float width = type == TooltipType::InstructionsRight ? kSideTextWidth : kTextWidth;
  Node& content = _contentInstruction->GetNode().SetActive(true);
  // Only the width asked for is measured here. Clear measures wider ones if the box finds no free
  // place.
  _fits = {Measure(width)};
  _fewerLinesDue = true;
  content.SetSize({width, _fits.front().Content.y});
  Enclose(_fits.front().Content);
}

void Tooltip::Show(const std::vector<Node*>& items, Vec3 atPosition, bool showPointer, TooltipType type,
                   std::function<void()> onContinue, const std::string& customButtonTitle, Vec2 targetSize) {
  ShowTooltip(FixedAt(atPosition), showPointer, type, std::move(onContinue), customButtonTitle, targetSize);
  // With one or two items the box goes a third of the way to the target: 100 for a target at x
  // 300. With more it keeps to the middle.
  _lean = items.size() <= kFewItems ? 1.0f / 3 : 0;
  _contentInstruction->GetNode().SetActive(false);
  // Without fits, Clear searches once with the box's present size and leaves the label alone.
  _fits.clear();

  for (Node& old : _horizontalItemsHolder->Children()) old.SetActive(false);
  Extentions::DestroyChildren(*_horizontalItemsHolder);
  Vec2 size(0);
  for (Node* item : items) {
    item->SetParent(*_horizontalItemsHolder, Keep::Local);
    // Items of 100 by 120 and 140 by 90 give 296 by 120: each adds its width and 28, and the
    // tallest sets the height.
    size = {size.x + item->Size().x + kPadding.x / 2, std::max(size.y, item->Size().y)};
  }
  _horizontalItemsHolder->SetActive(true).SetSize(size);
  Enclose(size);
}

// Measuring leaves the label at the tried width and no height, so a caller has to set its size
// afterwards, as Show and Clear do.
Tooltip::Fit Tooltip::Measure(float width) {
  _contentInstruction->GetNode().SetSize({width, 0});
  return {width, _contentInstruction->PreferredSize()};
}

// In the language of the moment: for each number of lines that the screen's width allows, the narrowest width
// that takes no more.
void Tooltip::FitOnFewerLines() {
  _fewerLinesDue = false;
  // On a screen 1080 wide this is 1080 - 2 * (20 + 56) = 928. It is never less than the width
  // first shown.
  const float widest =
      std::max(GetNode().LocalRect().Size().x - 2 * (kScreenMargin + kPadding.x), _fits.front().Width);
  const float fewest = Measure(widest).Content.y;
  while (_fits.back().Content.y > fewest) {
    float narrow = _fits.back().Width, wide = widest;
    // Halves the gap while wide still takes fewer lines than the last fit and narrow doesn't. From
    // 780 to 928 that is four halvings. Each fit added is therefore lower than the one before,
    // which ends the outer loop.
    while (wide - narrow > kWidthStep) {
      const float between = (narrow + wide) / 2;
      (Measure(between).Content.y < _fits.back().Content.y ? wide : narrow) = between;
    }
    _fits.push_back(Measure(wide));
  }
}

void Tooltip::ShowTooltip(PositionGetter atPositionGetter, bool showPointer, TooltipType type,
                          std::function<void()> onContinue, const std::string& customButtonTitle,
                          Vec2 targetSize) {
  GetNode().SetActive(true);
  // Forgets the nodes of the previous hint and makes a new placement due, so LeaveInSight has to
  // be called after Show, not before.
  LeaveInSight({});
  _targetSize = targetSize;
  _tooltipPositionGetter = std::move(atPositionGetter);
  _currentOnContinueButtonAction = std::move(onContinue);
  _continueButtonTitle->SetText(customButtonTitle.empty() ? Translate("Menu/Continue") : customButtonTitle);
  const bool takesButton = type != TooltipType::InstructionsOnTop && type != TooltipType::InstructionsRight;
  // Settled before the box is sized, since Enclosing adds room for the button only if it is
  // active.
  _continueButton->SetActive(takesButton && _currentOnContinueButtonAction);

  // This comparison and the table of sides below rest on the order of TooltipType; a new type
  // needs a look at both.
  _instructionHolder->SetActive(type <= TooltipType::InstructionsRight);
  _accoladeHolder->SetActive(type == TooltipType::Accolade);
  // Switched off first, so that two celebrations in a row each activate the holder anew.
  _accoladeCelebrationHolder->SetActive(false).SetActive(type == TooltipType::AccoladeCelebration);
  constexpr Side kSides[] = {Side::Above, Side::Below, Side::Right, Side::None, Side::None};
  _side = showPointer ? kSides[static_cast<int>(type)] : Side::None;

  _pointerDue = false;
  // An earlier sequence still running could turn the pointer on too soon for this box.
  _seq.Kill();
  _seq = Sequence(*this)
             .Append(TweenScale(_holder->SetLocalScale(0.5f), 1, kPopTime).SetEase(Ease::OutBack))
             .InsertCallback(kPointerTime, [this] { _pointerDue = true; });
}

// Content of 780 by 100 becomes 892 by 188, or 892 by 348 with a button no wider than the text.
Vec2 Tooltip::Enclosing(Vec2 content) const {
  if (_continueButton->IsActiveSelf())
    content = {std::max(content.x, _continueButton->Size().x), content.y + kButtonRoom};
  return content + 2.0f * kPadding;
}

void Tooltip::Enclose(Vec2 content) {
  _holder->SetSize(Enclosing(content));
  for (Node* node : {&_contentInstruction->GetNode(), _horizontalItemsHolder}) {
    node->SetAnchoredPosition({0, -kPadding.y});
  }
}

void Tooltip::LeaveInSight(std::vector<Handle<const Node>> nodes, std::vector<Handle<const Node>> rather) {
  _inSight = std::move(nodes);
  // The count is taken before the others are appended; Covered tells the two kinds apart by index
  // alone.
  _mustStayInSight = _inSight.size();
  _inSight.insert(_inSight.end(), rather.begin(), rather.end());
  _inSightRects.clear();
  _placeDue = true;
}

void Tooltip::Hide() {
  GetNode().SetActive(false);
  _tooltipPositionGetter = nullptr;
}

void Tooltip::OnContinueButtonPress() {
  // A copy, since the action usually shows the next hint.
  if (const auto action = _currentOnContinueButtonAction) action();
}

void Tooltip::OnLayout() {
  const std::optional<Vec3> target = _tooltipPositionGetter ? _tooltipPositionGetter() : std::nullopt;
  // When the target is gone the box stays where it last stood, until Hide or another Show.
  if (target) PlaceAt(GetNode().InverseTransformPoint(*target));
}

float Tooltip::Clearance(Side side) const {
  return (side == Side::Right ? _targetSize.x : _targetSize.y) / 2 + kPointerReach;
}

// Tests the side asked for and falls back to the opposite one untested, as PlaceAt clamps the
// result. Right falls back to above, then below. For a point at y 700 under a screen top of 960, a
// box 200 high needs 700 + 35 + 220 = 955 and stays above; at 710 it goes below.
Tooltip::Side Tooltip::SideWithRoom(Vec2 target) const {
  const Vec2 needed = _holder->Size() + kScreenMargin;
  const Rect& screen = GetNode().LocalRect();
  if (_side == Side::None ||
      (_side == Side::Right && target.x + Clearance(Side::Right) + needed.x <= screen.Max.x))
    return _side;
  if (_side == Side::Below)
    return target.y - Clearance(Side::Below) - needed.y >= screen.Min.y ? Side::Below : Side::Above;
  return target.y + Clearance(Side::Above) + needed.y <= screen.Max.y ? Side::Above : Side::Below;
}

Tooltip::Place Tooltip::NextTo(Vec2 target, Side side, Vec2 half) const {
  const float reach = std::max(half.x - kCornerRoom, 0.0f);
  Vec2 middle(target.x * _lean, target.y);
  if (side == Side::Right) {
    middle.x = target.x + Clearance(side) + half.x;
  } else if (side != Side::None) {
    // Moves the box sideways no further than the pointer needs. A box 892 wide has a reach of 376,
    // so for a target at x 400 its middle goes from 0 to 24.
    middle.x = std::clamp(middle.x, target.x - reach, target.x + reach);
    middle.y += (side == Side::Above ? 1.0f : -1.0f) * (Clearance(side) + half.y);
  }
  return {side, middle};
}

double Tooltip::Covered(Vec2 middle, Vec2 half, const Rect& target) const {
  constexpr double kTargetWeight = 100;
  // Any of what must stay in sight outweighs all of the rest.
  constexpr double kRatherWeight = 1e-6;
  double covered = kTargetWeight * OverlapArea(Around(middle, half), target);
  // With the shadow under the box, and a gap.
  const Rect box = Around(middle, half + kClearance);
  // 40,000 square units of a node that had rather stay in sight count as 0.04, less than a single
  // unit of one that must.
  for (std::size_t i = 0; i < _inSightRects.size(); ++i)
    covered += (i < _mustStayInSight ? 1 : kRatherWeight) * OverlapArea(box, _inSightRects[i]);
  return covered;
}

Tooltip::Place Tooltip::Clear(Vec2 target) {
  const Node& node = GetNode();
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  _seenRects.clear();
  for (const Handle<const Node>& handle : _inSight) {
    const Node* seen = handle.Get();
    // One that is away still holds its place, so that the rest keep their weights.
    _seenRects.push_back(seen && canvas && seen->IsActiveInHierarchy() ? RectOn(node, *canvas, *seen)
                                                                       : Rect{});
  }
  // The search is long and this runs at each layout, so the last answer stands while the target
  // and the rectangles are unchanged.
  if (!_placeDue && _seenRects == _inSightRects && target == _placedTarget) return _placed;
  std::swap(_seenRects, _inSightRects);
  _placedTarget = target;
  _placeDue = false;

  if (_fits.empty()) return _placed = Search(target, _holder->Size() / 2.0f).first;
  // The text as it was shown, else on fewer lines, else whichever covers less.
  std::pair<Place, double> least{{}, std::numeric_limits<double>::infinity()};
  std::size_t chosen = 0;
  // FitOnFewerLines adds to the list during the loop, which is why it goes by index and reads the
  // size each time.
  for (std::size_t i = 0; i < _fits.size(); ++i) {
    const auto found = Search(target, Enclosing(_fits[i].Content) / 2.0f);
    // Strictly less, so on a tie the earlier fit, nearer to the text as first shown, is kept.
    if (found.second < least.second) {
      least = found;
      chosen = i;
    }
    if (found.second == 0) break;
    if (i == 0 && _fewerLinesDue) FitOnFewerLines();
  }
  // Measuring may have left the label at another width, so the chosen one is set even if it is the
  // first.
  _contentInstruction->GetNode().SetSize({_fits[chosen].Width, _fits[chosen].Content.y});
  Enclose(_fits[chosen].Content);
  return _placed = least.first;
}

std::pair<Tooltip::Place, double> Tooltip::Search(Vec2 target, Vec2 half) const {
  // The places that the box's middle may take.
  const Rect& screen = GetNode().LocalRect();
  // For a box bigger than the screen Max falls below Min; the clamp further down allows for that.
  const Rect middles{screen.Min + half + kScreenMargin, screen.Max - half - kScreenMargin};
  // A point too, as a pixel.
  const Rect aim = Around(target, glm::max(_targetSize / 2.0f, Vec2(1)));
  std::pair<Place, double> least{{}, std::numeric_limits<double>::infinity()};
  const auto coversNothing = [&](Place place) {
    place.Middle = glm::clamp(place.Middle, middles.Min, glm::max(middles.Min, middles.Max));
    const double covered = Covered(place.Middle, half, aim);
    // Each place tried is recorded here, even one that fails, so the last resort also competes
    // with the places beside the target.
    if (covered < least.second) least = {place, covered};
    return covered == 0;
  };

  // Beside the target, pointing at it, on a side with room.
  const Side opposite = _side == Side::Above ? Side::Below : Side::Above;
  // A box meant to be above tries above, below, then right; one meant for the right tries right,
  // above, then below.
  const Side sides[] = {_side, _side == Side::Right ? Side::Above : opposite,
                        _side == Side::Right ? Side::Below : Side::Right};
  for (const Side side : sides) {
    const Place place = NextTo(target, side, half);
    // Only the direction away from the target is tested. The other is clamped into the screen when
    // the place is weighed.
    const bool fits = side == Side::Right
                          ? place.Middle.x <= middles.Max.x
                          : place.Middle.y >= middles.Min.y && place.Middle.y <= middles.Max.y;
    if (fits && coversNothing(place)) return least;
    if (_side == Side::None) break;
  }
  // Away from it, without the pointer: the nearest height at which it covers nothing.
  const float across[] = {NextTo(target, Side::None, half).Middle.x, target.x, middles.Min.x, middles.Max.x};
  // Goes outwards from the target's height by 10, upwards first, so the first free place is also
  // the nearest in height.
  for (float step = 0; step <= middles.Size().y; step += kSearchStep) {
    for (const float y : {target.y + step, target.y - step}) {
      if (y < middles.Min.y || y > middles.Max.y) continue;
      for (const float x : across) {
        if (coversNothing({Side::None, {x, y}})) return least;
      }
    }
  }
  // Nowhere: the place that covers least, across the whole width too.
  for (float y = middles.Min.y; y <= middles.Max.y; y += kSearchStep) {
    // The result is ignored, since the call itself keeps the best place.
    for (float x = middles.Min.x; x <= middles.Max.x; x += kAcrossStep) coversNothing({Side::None, {x, y}});
  }
  return least;
}

void Tooltip::PlaceAt(Vec2 target) {
  Place place;
  if (_inSight.empty()) {
    const Vec2 half = _holder->Size() / 2.0f;
    place = NextTo(target, SideWithRoom(target), half);
    const Rect& screen = GetNode().LocalRect();
    place.Middle = glm::min(glm::max(place.Middle, screen.Min + half + kScreenMargin),
                            screen.Max - half - kScreenMargin);
  } else {
    place = Clear(target);
  }
  _holder->SetLocalPosition({place.Middle, 0});

  const float reach = std::max(_holder->Size().x / 2.0f - kCornerRoom, 0.0f);
  // The margin can push the box off its target. With the middle held at 74 and a target at x 500,
  // the offset of 426 is cut to 376, short of the round corner.
  const float pointerX = std::clamp(target.x - place.Middle.x, -reach, reach);
  for (Node* pointer : {_pointer, _topPointer})
    pointer->SetAnchoredPosition({pointerX, pointer->AnchoredPosition().y});
  // The pointer is on the side facing the target: at the bottom of a box that stands above it. A
  // box moved away from its target shows none.
  _pointer->SetActive(_pointerDue && place.From == Side::Above);
  _topPointer->SetActive(_pointerDue && place.From == Side::Below);
  _leftPointer->SetActive(_pointerDue && place.From == Side::Right);
}

}  // namespace Vaskel
