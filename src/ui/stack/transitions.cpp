/*
 * Builds the tweens and the animator routine that move a screen in or out, and tells BaseScreen
 * when each has finished. A tweened screen hands one tween to PlayIn or PlayOut, whose completion
 * reports the end. Other tweens started beside it are decoration, and the screen doesn't wait for
 * them.
 */
#include "ui/stack/transitions.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Vaskel {
namespace {

constexpr float kFrameSink = -50;
constexpr Seconds kGrowTime = 0.5s, kShrinkTime = 0.3s;
constexpr Seconds kScatterTime = 0.5s;
constexpr float kShortestPop = 0.1f, kLongestPop = 0.4f, kLatestPop = 0.3f;

}  // namespace

// The earlier tween is killed first, so that an interrupted exit doesn't go on writing the same
// alpha or scale as the new entrance.
void TweenTransitionScreen::PlayIn(const Tween& tween) {
  _transitionTween.Kill();
  _transitionTween = tween.OnComplete([this] { OnAnimationInEnd(); });
}

void TweenTransitionScreen::PlayOut(const Tween& tween) {
  _transitionTween.Kill();
  _transitionTween = tween.OnComplete([this] { OnAnimationOutEnd(); });
}

void FadeScreen::OnAnimationIn() {
  _canvasGroup->SetAlpha(0);
  PlayIn(TweenAlpha(*_canvasGroup, 1, _fadeInDuration).SetEase(Ease::InCubic));
}

void FadeScreen::OnAnimationOut() {
  PlayOut(TweenAlpha(*_canvasGroup, 0, _fadeOutDuration).SetEase(Ease::InCubic));
}

void VaskelPopupScreen::OnAnimationIn() {
  // Goes straight to PlayIn, because FadeScreen::OnAnimationIn would reset the alpha to 0.
  PlayIn(TweenAlpha(*_canvasGroup, 1, _fadeInDuration));
  _slide.Kill();
  // Brings the frame back to 0 without a slide, since an earlier exit may have left it at -50.
  if (_frameHolder) _slide = TweenLocalMoveY(*_frameHolder, 0, 0s);
}

void VaskelPopupScreen::OnAnimationOut() {
  _slide.Kill();
  if (_frameHolder)
    _slide = TweenLocalMoveY(*_frameHolder, kFrameSink, _fadeOutDuration).SetEase(Ease::InBack);
  FadeScreen::OnAnimationOut();
}

void SimpleTweenScreen::OnAnimationIn() {
  PlayIn(TweenScale(ScaledNode().SetLocalScale(0), 1, kGrowTime).SetEase(Ease::OutBack));
}

void SimpleTweenScreen::OnAnimationOut() {
  PlayOut(TweenScale(ScaledNode(), 0, kShrinkTime).SetEase(Ease::OutCubic));
}

void Popup::OnShow() {
  if (textMessage) textMessage->SetText(Message);
}

void TweenedScreen::OnAnimationIn() {
  _canvasGroup->SetAlpha(1);
  GetNode().Visit([this](Node& node) {
    // The root keeps its scale; only active nodes below it pop.
    if (&node == &GetNode() || !node.IsActiveInHierarchy()) return;
    const Seconds time(CosmeticRandom().Range(kShortestPop, kLongestPop));
    TweenScale(node.SetLocalScale(0), 1, time)
        .SetEase(Ease::OutBack)
        .SetDelay(Seconds(CosmeticRandom().Range(0.0f, kLatestPop)));
  });
  // The end is timed by an empty interval of 0.5s and not by the pops, which may take up to 0.3 +
  // 0.4 = 0.7s.
  PlayIn(Sequence(*this).AppendInterval(kScatterTime));
}

void TweenedScreen::OnAnimationOut() {
  _canvasGroup->SetAlpha(1);
  PlayOut(TweenAlpha(*_canvasGroup, 0, kScatterTime).SetEase(Ease::OutCubic));
}

void AnimatorScreen::Run(const std::string& state, Completion completion) {
  // Without this, a routine still waiting would later report the end of a transition that has been
  // replaced.
  _routine.Cancel();
  animator->Play(state);
  _routine = Routine(completion);
}

Task<> AnimatorScreen::Routine(Completion completion) {
  // The length is read a frame after Play, once the animator has had time to enter the new state.
  co_await NextFrame();
  co_await Delay(animator->CurrentStateLength());
  (this->*completion)();
}

}  // namespace Vaskel
