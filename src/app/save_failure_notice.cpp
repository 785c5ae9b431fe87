#include "app/save_failure_notice.h"

#include "engine/engine.h"
#include "engine/ui/overlay_canvas.h"
#include "ui/kit/kit.h"

namespace pluck {

using namespace Vaskel;

void SaveFailureNotice::AddTo(Node& root) {
  Node& overlay = root.AddChild("SaveFailureOverlay");
  AddOverlayCanvas(overlay, kOverlayOrder).AddChild<SaveFailureNotice>("SaveFailureNotice", Fill());
}

void SaveFailureNotice::OnBuild() {
  Image& card = kit::Card(GetNode(), Band(Anchor::Top, -380, 290, 40));
  _band = &card.GetNode();
  kit::Picture(card, At(Anchor::Left, {110, 0}, {130, 130}), "glyphs/info", kit::Colors::Alarm);
  Node& words = kit::Group(card, "Words", Fill(Insets{200, 26, 40, 30}));
  kit::Term(words, Band(Anchor::Top, -35, 70), kit::Style::Heading.Colored(kit::Colors::BadInk),
            "SaveFailure/Title");
  kit::Term(words, Band(Anchor::Bottom, 80, 160), kit::Style::Note, "SaveFailure/Body");
  Follow();
}

void SaveFailureNotice::OnCreate() {
  Engine::Current().OnSaveFailingChanged.Subscribe(this, &SaveFailureNotice::Follow);
  Follow();
}

void SaveFailureNotice::Follow() {
  _band->SetActive(Engine::Current().IsSaveFailing());
}

}  // namespace pluck
