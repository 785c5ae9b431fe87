/*
 * Shows one stage of the road as a row that can be reused for another stage. OnBuild makes the
 * parts once and keeps pointers to them, and UpdateContent then only switches and refills them.
 * Whatever depends on the stage must therefore be set on each update, or the look of the previous
 * stage stays.
 */
#include "features/road/screens/cell_road_vertical_info.h"

#include "features/road/road_config.h"
#include "features/road/road_look.h"
#include "features/road/screens/empty_context.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// From the cell's bottom left.
constexpr Vec2 kNumberCenter{84, 86};
constexpr float kNumberSize = 116;

}  // namespace

void CellRoadVerticalInfo::OnBuild() {
  // The context keeps a bare pointer, so the row must live as long as the context uses it. Until
  // the row gets its data, the context skips it.
  _context.Cells.push_back(this);
  BuildLane();
  BuildCard();
}

void CellRoadVerticalInfo::BuildLane() {
  // Centred halfway to the next number, 190 higher. The gap between the two discs is 190 - 116 =
  // 74, and the extra 8 tucks the tape 4 under each.
  const Placement lane =
      At(Anchor::BottomLeft, kNumberCenter + Vec2(0, kHeight / 2), {40, kHeight - kNumberSize + 8});
  Image& tape = RoadLook::Picture(*this, lane, ThemeKey::road_event_tape);
  tape.Fitting = Image::Fit::Stretch;
  _lane = &tape.GetNode();
  _progressSlider = &kit::Picture(tape, Fill(Insets::Sides(7, 0)), "white", kit::Gold.Bright);
  _progressSlider->Fitting = Image::Fit::Stretch;
  _progressSlider->Filling = Image::FillMethod::FromBottom;

  // Made after the lane, so that the disc covers the lane's lower end.
  Node& number = kit::Group(*this, "Number", At(Anchor::BottomLeft, kNumberCenter, Vec2(kNumberSize)));
  _numberBgNotReached = &RoadLook::Picture(number, Fill(), ThemeKey::road_event_dot_notactive).GetNode();
  _numberCurrent = &kit::Picture(number, Fill(), kit::Gold.Of("ui/round")).GetNode();
  kit::Pulse(*_numberCurrent, 1.1f);
  _numberCompleted = &kit::Picture(number, Fill(), kit::Green.Of("ui/round")).GetNode();
  const Placement text = Fill({14, 10, 14, 18});
  // This label hides together with its disc. The other one serves both the current and the
  // completed disc, so it sits in the group, is made last to lie over them, and needs its own
  // switch.
  _numberTextNotReached =
      &ThemeTextColor(kit::Text(*_numberBgNotReached, text, kit::Style::Heading.Sized(54)),
                      ThemeKey::road_text_color_saturated, ThemeSource::Road);
  _numberTextReached = &kit::Text(number, text, kit::Style::Number);
}

void CellRoadVerticalInfo::BuildCard() {
  // The disc ends at 84 + 58 = 142, so the inset of 170 leaves 28 before the card.
  _card = &kit::Picture(*this, Fill({.Left = 170, .Top = 22, .Right = 12}), "ui/row");
  _rewardImage = &kit::Picture(*_card, At(Anchor::Left, {100, 6}, {132, 132}), {});
  _rewardAmount = &kit::Text(*_card, Fill({190, 20, 130, 32}), kit::Style::Heading.Aligned(TextAlign::Left));
  const Placement mark = At(Anchor::Right, {-76, 6}, {84, 84});
  _lock = &kit::Picture(*_card, mark, "icons/padlock").GetNode();
  _check = &kit::Picture(*_card, mark, "icons/check").GetNode();
}

void CellRoadVerticalInfo::UpdateContent(const RoadStageItemScrollWrapper& itemData) {
  // Stored before the sorting, which reads the stage index back through Data().
  _data = itemData;
  _context.OrderByStage();

  const std::string number = std::to_string(itemData.Index + 1);
  _numberTextNotReached->SetText(number);
  _numberTextReached->SetText(number);
  _numberTextReached->GetNode().SetActive(!itemData.IsNotReached);
  _numberBgNotReached->SetActive(itemData.IsNotReached);
  _numberCurrent->SetActive(itemData.IsCurrent);
  _numberCompleted->SetActive(itemData.IsCompleted);
  _lane->SetActive(!itemData.IsLast);
  _progressSlider->FillAmount = itemData.Progress;

  // Completed outranks current if both are set.
  _card->SetSprite(itemData.IsCompleted ? "ui/row_green" : itemData.IsCurrent ? "ui/row_gold" : "ui/row");
  _rewardImage->SetSprite(itemData.Data->RewardIcon());
  _rewardAmount->SetText(itemData.Data->Reward.GetPresentationAmount());
  _lock->SetActive(itemData.IsNotReached);
  _check->SetActive(itemData.IsCompleted);
}

}  // namespace Vaskel
