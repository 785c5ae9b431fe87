// Covers the screen with the consent popup as its scene begins. The shipped scenes don't hold one.
#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/ui/link_area.h"

namespace Vaskel {

struct ConsentTexts;

// Beside a label: a tapped link opens in the browser.
class OpenHyperlinks : public LinkArea {
 protected:
  void OnCreate() override;
};

// On a node of its own, which goes when the player accepts.
class GDPRManager : public Component {
 public:
  GDPRManager(std::string termsOfServiceAddress, std::string privacyPolicyAddress)
      : _termsOfServiceAddress(std::move(termsOfServiceAddress)),
        _privacyPolicyAddress(std::move(privacyPolicyAddress)) {}

  static bool showingGDPR();
  // The size for which the popup is laid out, on a screen of that many pixels.
  static Vec2 ReferenceResolution(Vec2 screenSize);

 protected:
  void OnCreate() override;
  void OnStart() override { InstantiatePopup(); }

 private:
  void InstantiatePopup();
  // Its labels are the title, the description, and the accept text twice. Its first button accepts.
  Node& BuildGDPRCanvas();
  void OnAccept();

  std::string _termsOfServiceAddress, _privacyPolicyAddress;
  const ConsentTexts* _texts = nullptr;
};

}  // namespace Vaskel
