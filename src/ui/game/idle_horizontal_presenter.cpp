/*
 * Slides the active pages past one at a time, in a loop. Setup collects them, LineUpPages measures
 * the width a frame later and sets _currentIndex, and until that is set OnUpdate does nothing. A
 * single page is put at 0 and stays there.
 */
#include "ui/game/idle_horizontal_presenter.h"

#include "engine/tween/tweens.h"

namespace Vaskel {
namespace {

void PlaceAt(Node& page, float x) {
  const Vec3 position = page.LocalPosition();
  page.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void IdleHorizontalPresenter::Setup() {
  // A line-up still waiting from an earlier Setup would otherwise go on to place the new list.
  _lineUp.Cancel();
  _currentIndex.reset();
  _activeHolders.clear();
  for (Node* page : _holders) {
    KillTweens(*page);
    if (page->IsActiveSelf()) _activeHolders.push_back(page);
  }
  if (_activeHolders.size() == 1) PlaceAt(*_activeHolders.front(), 0);
  if (_activeHolders.size() > 1) _lineUp = LineUpPages();
}

Task<> IdleHorizontalPresenter::LineUpPages() {
  // The popup round it may still be changing its size.
  co_await NextFrame();
  _width = GetNode().Size().x;
  _currentIndex = 0;
  float x = 0;
  for (Node* page : _activeHolders) {
    PlaceAt(*page, x);
    x += _width;
  }
}

void IdleHorizontalPresenter::OnUpdate() {
  if (!_currentIndex) return;
  if (_delayLeft > 0s) {
    _delayLeft -= Time::Delta();
    return;
  }
  _delayLeft = _delay;
  Slide(*_activeHolders[*_currentIndex], -_width);
  _currentIndex = (*_currentIndex + 1) % _activeHolders.size();
  Node& next = *_activeHolders[*_currentIndex];
  // Brings the page back from where it last slid out, such as -600 at a width of 600, so that it
  // enters from the right.
  PlaceAt(next, _width);
  Slide(next, 0);
}

void IdleHorizontalPresenter::Slide(Node& page, float to) const {
  TweenLocalMoveX(page, to, _rotateDuration).SetEase(Ease::InOutBack);
}

}  // namespace Vaskel
