// The ways in which a screen of the stack comes and goes.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "ui/stack/base_screen.h"

namespace pluck {
class Animator;
class Label;
}  // namespace pluck

namespace Vaskel {

// Base of the screens that a tween brings in and out. A new transition stops the one before.
class TweenTransitionScreen : public BaseScreen {
 protected:
  void PlayIn(const Tween& tween);
  void PlayOut(const Tween& tween);

 private:
  Tween _transitionTween;
};

class FadeScreen : public TweenTransitionScreen {
 public:
  explicit FadeScreen(Seconds fadeIn = 0.5s, Seconds fadeOut = 0.25s)
      : _fadeInDuration(fadeIn), _fadeOutDuration(fadeOut) {}

 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;

  Seconds _fadeInDuration, _fadeOutDuration;
};

// Fades in from whatever alpha it has, and lets its frame sink as it fades out.
class VaskelPopupScreen : public FadeScreen {
 public:
  using FadeScreen::FadeScreen;

  void SetFrameHolder(Node& frameHolder) { _frameHolder = &frameHolder; }

 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;

 private:
  Node* _frameHolder = nullptr;
  Tween _slide;
};

// Grows from nothing.
class SimpleTweenScreen : public TweenTransitionScreen {
 protected:
  virtual Node& ScaledNode() const { return GetNode(); }
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};

// A message whose box, the second child, grows over the first.
class Popup : public SimpleTweenScreen {
 public:
  std::string Message;
  Label* textMessage = nullptr;

 protected:
  Node& ScaledNode() const override { return GetNode().Child(1); }
  void OnShow() override;
};

// Every widget pops in at a moment of its own.
class TweenedScreen : public TweenTransitionScreen {
 protected:
  void OnAnimationIn() override;
  void OnAnimationOut() override;
};

// Plays a state of an animator each way.
class AnimatorScreen : public BaseScreen {
 public:
  Animator* animator = nullptr;
  std::string animationIn, animationOut;

 protected:
  void OnAnimationIn() override { Run(animationIn, &BaseScreen::OnAnimationInEnd); }
  void OnAnimationOut() override { Run(animationOut, &BaseScreen::OnAnimationOutEnd); }

 private:
  using Completion = void (BaseScreen::*)();
  void Run(const std::string& state, Completion completion);
  Task<> Routine(Completion completion);

  Task<> _routine;
};

}  // namespace Vaskel
