#include "onboarding/overlay/tooltip.h"

#include <algorithm>

#include "core/tools/extentions.h"
#include "engine/tween/tweens.h"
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

}  // namespace

void Tooltip::Show(const std::string& text, PositionGetter atPositionGetter, bool showPointer,
                   TooltipType type, std::function<void()> onContinueButton,
                   const std::string& customButtonTitle, Vec2 targetSize) {
  ShowTooltip(std::move(atPositionGetter), showPointer, type, std::move(onContinueButton), customButtonTitle,
              targetSize);
  _lean = 0;
  _horizontalItemsHolder->SetActive(false);
  for (Label* label : {_contentInstruction, _contentAccolade, _contentAccoladeCelebration})
    label->SetText(text);

  const float width = type == TooltipType::InstructionsRight ? kSideTextWidth : kTextWidth;
  Node& content = _contentInstruction->GetNode().SetActive(true).SetSize({width, 0});
  const Vec2 size = _contentInstruction->PreferredSize();
  content.SetSize({width, size.y});
  Enclose(size);
}

void Tooltip::Show(const std::vector<Node*>& items, Vec3 atPosition, bool showPointer, TooltipType type,
                   std::function<void()> onContinue, const std::string& customButtonTitle, Vec2 targetSize) {
  ShowTooltip(FixedAt(atPosition), showPointer, type, std::move(onContinue), customButtonTitle, targetSize);
  _lean = items.size() <= kFewItems ? 1.0f / 3 : 0;
  _contentInstruction->GetNode().SetActive(false);

  for (Node& old : _horizontalItemsHolder->Children()) old.SetActive(false);
  Extentions::DestroyChildren(*_horizontalItemsHolder);
  Vec2 size(0);
  for (Node* item : items) {
    item->SetParent(*_horizontalItemsHolder, Keep::Local);
    size = {size.x + item->Size().x + kPadding.x / 2, std::max(size.y, item->Size().y)};
  }
  _horizontalItemsHolder->SetActive(true).SetSize(size);
  Enclose(size);
}

void Tooltip::ShowTooltip(PositionGetter atPositionGetter, bool showPointer, TooltipType type,
                          std::function<void()> onContinue, const std::string& customButtonTitle,
                          Vec2 targetSize) {
  GetNode().SetActive(true);
  _targetSize = targetSize;
  _tooltipPositionGetter = std::move(atPositionGetter);
  _currentOnContinueButtonAction = std::move(onContinue);
  _continueButtonTitle->SetText(customButtonTitle.empty() ? Translate("Menu/Continue") : customButtonTitle);
  const bool takesButton = type != TooltipType::InstructionsOnTop && type != TooltipType::InstructionsRight;
  _continueButton->SetActive(takesButton && _currentOnContinueButtonAction);

  _instructionHolder->SetActive(type <= TooltipType::InstructionsRight);
  _accoladeHolder->SetActive(type == TooltipType::Accolade);
  _accoladeCelebrationHolder->SetActive(false).SetActive(type == TooltipType::AccoladeCelebration);
  constexpr Side kSides[] = {Side::Above, Side::Below, Side::Right, Side::None, Side::None};
  _side = showPointer ? kSides[static_cast<int>(type)] : Side::None;

  _pointerDue = false;
  _seq.Kill();
  _seq = Sequence(*this)
             .Append(TweenScale(_holder->SetLocalScale(0.5f), 1, kPopTime).SetEase(Ease::OutBack))
             .InsertCallback(kPointerTime, [this] { _pointerDue = true; });
}

void Tooltip::Enclose(Vec2 content) {
  if (_continueButton->IsActiveSelf())
    content = {std::max(content.x, _continueButton->Size().x), content.y + kButtonRoom};
  _holder->SetSize(content + 2.0f * kPadding);
  for (Node* node : {&_contentInstruction->GetNode(), _horizontalItemsHolder}) {
    node->SetAnchoredPosition({0, -kPadding.y});
  }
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
  if (target) PlaceAt(GetNode().InverseTransformPoint(*target));
}

float Tooltip::Clearance(Side side) const {
  return (side == Side::Right ? _targetSize.x : _targetSize.y) / 2 + kPointerReach;
}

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

void Tooltip::PlaceAt(Vec2 target) {
  const Side side = SideWithRoom(target);
  const Vec2 half = _holder->Size() / 2.0f;
  const float reach = std::max(half.x - kCornerRoom, 0.0f);

  Vec2 middle(target.x * _lean, target.y);
  if (side == Side::Right) {
    middle.x = target.x + Clearance(side) + half.x;
  } else if (side != Side::None) {
    middle.x = std::clamp(middle.x, target.x - reach, target.x + reach);
    middle.y += (side == Side::Above ? 1.0f : -1.0f) * (Clearance(side) + half.y);
  }
  const Rect& screen = GetNode().LocalRect();
  middle = glm::min(glm::max(middle, screen.Min + half + kScreenMargin), screen.Max - half - kScreenMargin);
  _holder->SetLocalPosition({middle, 0});

  const float pointerX = std::clamp(target.x - middle.x, -reach, reach);
  for (Node* pointer : {_pointer, _topPointer})
    pointer->SetAnchoredPosition({pointerX, pointer->AnchoredPosition().y});
  _pointer->SetActive(_pointerDue && side == Side::Above);
  _topPointer->SetActive(_pointerDue && side == Side::Below);
  _leftPointer->SetActive(_pointerDue && side == Side::Right);
}

}  // namespace Vaskel
