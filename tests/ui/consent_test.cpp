/*
 * Shows the consent popup on a test canvas in one language after another, and checks its texts,
 * its links and its button. The device language is set before the popup is created, and what the
 * popup does is read from the fake ports: the opened pages and the stored consent.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/canvas_test.h"
#include "support/gallery.h"
#include "ui/consent/gdpr_manager.h"

namespace Vaskel {
namespace {

class ConsentTest : public CanvasTest {
 protected:
  Handle<Node> Show(std::string language) {
    _ports.Device.Language = std::move(language);
    Node& node = Root()
                     .AddChild<GDPRManager>("Consent", {}, "https://a.test/terms", "https://a.test/privacy")
                     .GetNode();
    RunFrames(2);
    // Returned as a handle, which turns false once the popup is gone.
    return node;
  }
};

TEST_F(ConsentTest, EachLanguageHasItsOwnTextsAndTheyFit) {
  std::set<std::string> descriptions;
  for (const char* language :
       {"en", "fr", "de", "es", "it", "nl", "pt", "pl", "el", "hu", "bg", "ro", "cs", "hr"}) {
    const Handle<Node> popup = Show(language);
    const std::vector<Label*> labels = popup->GetComponentsInChildren<Label>();
    for (const Label* label : labels) EXPECT_FALSE(label->IsClipped()) << label->Text();
    // The second label holds the description. A set drops duplicates, so 14 entries mean that no
    // two languages share a text.
    descriptions.insert(labels[1]->PlainText());
    DrawIntoGallery(std::string("consent_") + language);
    popup->Destroy();
  }
  EXPECT_EQ(descriptions.size(), 14u);
  // Japanese is not among the languages above, so the popup falls back to English.
  EXPECT_EQ(
      Show("ja")->GetComponentsInChildren<Label>()[1]->PlainText(),
      "To continue playing, you need to confirm that you agree to our Terms of Service and have read our "
      "Privacy Policy");
}

TEST_F(ConsentTest, LinksOpenTheirPagesAndOnlyTheButtonAccepts) {
  const Handle<Node> popup = Show("en");
  // The taps form a grid from y = 0 down to -240, which covers the links wherever the line breaks
  // put them and stays above the button at -435.
  for (float y = 60; y > -200; y -= 30) {
    for (float x = -400; x < 400; x += 80) Tap({x, y - 60});
  }
  EXPECT_THAT(std::set(_ports.Device.Urls.begin(), _ports.Device.Urls.end()),
              testing::ElementsAre("https://a.test/privacy", "https://a.test/terms"));
  EXPECT_TRUE(GDPRManager::showingGDPR());
  EXPECT_FALSE(_ports.Settings.All().contains("gdprconsent"));

  Tap({0, -435});
  EXPECT_FALSE(popup);
  EXPECT_FALSE(GDPRManager::showingGDPR());
  EXPECT_EQ(_ports.Settings.All().at("gdprconsent"), SettingsStore::Value(1));
}

}  // namespace
}  // namespace Vaskel
