/*
 * Shows the consent popup and records the player's answer. OnCreate chooses the texts by the
 * device's language, OnStart then builds the canvas and fills in its labels, and accepting saves
 * the consent and destroys the node. The Showing flag is up from the build until then, for others
 * to ask through showingGDPR.
 */
#include "ui/consent/gdpr_manager.h"

#include "core/saved/saved_values.h"
#include "engine/base/app_local.h"
#include "engine/engine.h"
#include "engine/ports/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/consent/consent_texts.h"

namespace Vaskel {
namespace {

struct ConsentState {
  bool Showing = false;
};

Device& TheDevice() {
  return Engine::Current().GetPorts().Device;
}

// The place must occur in the text: if find returns npos, replace throws std::out_of_range.
std::string Replaced(std::string text, std::string_view place, std::string_view value) {
  return text.replace(text.find(place), place.size(), value);
}

}  // namespace

void OpenHyperlinks::OnCreate() {
  OnLinkClick.Subscribe(this, [](const std::string& address) {
    if (!address.empty()) TheDevice().OpenUrl(address);
  });
}

bool GDPRManager::showingGDPR() {
  return AppLocal<ConsentState>().Showing;
}

// The height is fixed and the width follows the screen's shape: 1000 by 2000 pixels give 230 + 400
// * 0.5 = 430 by 400.
Vec2 GDPRManager::ReferenceResolution(Vec2 screenSize) {
  constexpr float kMargin = 230, kHeight = 400;
  return {kMargin + kHeight * screenSize.x / screenSize.y, kHeight};
}

void GDPRManager::OnCreate() {
  _texts = &ConsentTextsFor(TheDevice().LanguageCode());
  Scenes::DontDestroyOnLoad(GetNode());
}

void GDPRManager::InstantiatePopup() {
  AppLocal<ConsentState>().Showing = true;
  const Node& canvas = BuildGDPRCanvas();
  const std::vector<Label*> labels = canvas.GetComponentsInChildren<Label>();
  labels.at(0)->SetText(_texts->Welcome);
  labels.at(1)->SetText(
      Replaced(Replaced(_texts->Description(), "{2}", _privacyPolicyAddress), "{1}", _termsOfServiceAddress));
  labels.at(2)->SetText(_texts->Accept);
  labels.at(3)->SetText(_texts->Accept);
  canvas.GetComponentInChildren<Button>()->OnClick.Subscribe(this, &GDPRManager::OnAccept);
}

void GDPRManager::OnAccept() {
  PlayerInt(SavedKeys::Consent, 0).Set(1);
  GetNode().Destroy();
  AppLocal<ConsentState>().Showing = false;
}

}  // namespace Vaskel
