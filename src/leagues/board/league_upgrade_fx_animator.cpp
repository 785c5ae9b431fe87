/*
 * Plays the promotion over its screen as one tween sequence, and holds the caller of ShowUpgradeFx
 * until `_canContinue` is set. The old cup arrives, trembles and collapses; at that peak the
 * celebration is switched on, and the new cup grows before the button appears. Pressing the button
 * only ends the wait: the overlay stays up until Hide is called.
 */
#include "leagues/board/league_upgrade_fx_animator.h"

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/tween/tweens.h"
#include "leagues/ladder/league_controller.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Vec2 kCupPlace{0, 90};
// The peak comes after 0.4 + 0.9 + 0.15 = 1.45 s, and the button follows 0.8 s later, at 2.25 s.
constexpr Seconds kArriveTime = 0.4s, kTrembleTime = 0.9s, kCollapseTime = 0.15s;
constexpr Seconds kBurstTime = 0.8s;
constexpr float kSwollenScale = 1.3f;
constexpr Vec3 kTremble{0, 0, 12};
constexpr int kTrembleVibrato = 16;

}  // namespace

void LeagueUpgradeFXAnimator::OnBuild() {
  kit::Dimmer(*this).SetAlpha(0.95f);
  _previousLeagueIcon = &kit::Picture(*this, Centered(kCupPlace, {380, 380}), {});

  _celebration = &kit::Group(*this, "Celebration");
  kit::Rays(*_celebration, Centered(kCupPlace, {1250, 1250}));
  _currentLeagueIcon = &kit::Picture(*_celebration, Centered(kCupPlace, {560, 560}), {});
  kit::Sparkles(*_celebration, Centered(kCupPlace, {700, 700}));
  kit::PopIn(kit::Term(*_celebration, Centered({0, 560}, {960, 170}), kit::Style::Hero,
                       ScriptTerms::Leagues::League_rank_up)
                 .GetNode());
  const kit::RibbonParts ribbon = kit::Ribbon(*_celebration, Centered({0, -310}, {820, 170}), {});
  kit::PopIn(ribbon.Cloth.GetNode());
  _leagueName = &ribbon.Title;
  _stars = &kit::StarBurst(*this, Centered(kCupPlace, {1100, 1100}));
  _confetti = &kit::Confetti(*this);

  auto& next = kit::PushButton(*this, "OnSkipPress", Centered({0, -620}, {560, 170}), kit::Green,
                               ScriptTerms::Menu::Continue);
  next.OnClick.Subscribe(this, &LeagueUpgradeFXAnimator::OnSkipPress);
  _continueButton = &next.GetNode();
  kit::PopIn(*_continueButton);
}

Task<> LeagueUpgradeFXAnimator::ShowUpgradeFx() {
  const auto& engine = Get<LeagueController>();
  // The pointer is used unchecked, so there must be a current league. It should already be the new
  // one, as the old cup is taken from the previous league's data.
  const LeagueConfig& reached = *engine.GetCurrentLeagueConfig();
  _canContinue = false;
  _previousLeagueIcon->SetSprite(
      engine.GetLeagueConfig(engine.PreviousLeagueProgressData().LeagueIndex).Icon);
  _currentLeagueIcon->SetSprite(reached.Icon);
  _leagueName->SetTerm(reached.Name);
  // Runs before the node is activated, so that the overlay doesn't appear with the end state of an
  // earlier run.
  Animate();
  GetNode().SetActive(true);
  PlaySound(&SoundCatalogue::SuccessShow);
  co_await WaitUntil([this] { return _canContinue; });
}

void LeagueUpgradeFXAnimator::Animate() {
  Node& oldCup = _previousLeagueIcon->GetNode().SetLocalScale(0).SetLocalRotation(kNoRotation);
  Node& newCup = _currentLeagueIcon->GetNode().SetLocalScale(0);
  _celebration->SetActive(false);
  _continueButton->SetActive(false);
  // An earlier sequence must stop here, or its tweens and callbacks would mix with those of the
  // new one on the same cups.
  _sequence.Kill();
  // Appended steps follow one another, while the joined punch rotation runs beside the swelling
  // for the same 0.9 s. The new cup starts growing only after the peak's callback has made its
  // group visible.
  _sequence = Sequence(*this)
                  .Append(TweenScale(oldCup, 1, kArriveTime).SetEase(Ease::OutBack))
                  .Append(TweenScale(oldCup, kSwollenScale, kTrembleTime).SetEase(Ease::InQuad))
                  .Join(TweenPunchRotation(oldCup, kTremble, kTrembleTime, kTrembleVibrato))
                  .Append(TweenScale(oldCup, 0, kCollapseTime).SetEase(Ease::InBack))
                  .AppendCallback([this] { OnUpgradeVisualPeak(); })
                  .Append(TweenScale(newCup, 1, kBurstTime).SetEase(Ease::OutElastic))
                  .AppendCallback([this] { _continueButton->SetActive(true); });
}

void LeagueUpgradeFXAnimator::OnUpgradeVisualPeak() {
  PlaySound(&SoundCatalogue::RankUpSuccess);
  _celebration->SetActive(true);
  // The particles hang beside the celebration group and not in it, so they are played separately.
  _stars->Play();
  _confetti->Play();
}

void LeagueUpgradeFXAnimator::Hide() {
  // Releases a ShowUpgradeFx that is still waiting. Killing the sequence then keeps the peak's
  // sound and effects from firing on a hidden overlay.
  _canContinue = true;
  _sequence.Kill();
  GetNode().SetActive(false);
}

}  // namespace Vaskel
