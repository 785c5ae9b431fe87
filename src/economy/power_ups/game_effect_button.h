// A power-up's button: locked, empty, counted or unlimited. A press uses the effect, or offers more of it.
#pragma once

#include <vector>

#include "core/data/economy_item.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace pluck {
class Animation;
class Button;
class Image;
class Label;
class Shaker;
}  // namespace pluck

namespace Vaskel {

class AnimatedAmountText;
class GameEffectSO;

namespace kit {
class ButtonWidget;
}

// It scales with its node, which is best about 200 by 190. The button inside is named by the effect's Id.
class GameEffectButton : public Component {
 public:
  virtual void Setup(GameEffectSO& effect);
  virtual void RefreshState(const SourceInt& value);
  virtual void OnClick();
  void Unsubscribe();

  GameEffectSO* LinkedGameEffect() const { return _linkedGameEffect; }
  // From the level that unlocks the effect.
  bool GetIsAvailable() const;
  // Ends when the popup has closed.
  Task<> OnAddClick();
  void SetInteractive(bool isOn);
  // The tile and its badge, which reaches past the tile's corner: what shows of it.
  std::vector<Handle<const Node>> Seen() const { return {GetNode(), *_buttonsHolder}; }

 protected:
  static constexpr Seconds kRefusalTime = 0.35s;

  void OnBuild() override;
  virtual void DoExecuteAnimations();
  // Available, or the developers' switch makes everything so.
  bool IsUnlocked() const;
  void Refuse(Shaker& shaker) const;
  // Dresses a flying icon as the effect.
  void DressFlight(Node& flying) const;

  GameEffectSO* _linkedGameEffect = nullptr;
  Button* _button = nullptr;
  // `_button` as a tile, for a subclass that keeps this layout and adds to it.
  kit::ButtonWidget* _tile = nullptr;
  Image* _icon = nullptr;
  Image* _iconLocked = nullptr;
  Image* _bgLocked = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _buttonAdd = nullptr;
  AnimatedAmountText* _animatedAmount = nullptr;
  Shaker* _lockedUiShaker = nullptr;
  Shaker* _activeUiShaker = nullptr;

 private:
  void OnCountUpdated(const SourceInt& value) { RefreshState(value); }
  void ShowCount(const SourceInt& value);
  bool NeedsMore() const;
  void OnTrayAlmostFull(bool isAlmostFull);
  void DoSheenShine();

  Label* _unlockAt = nullptr;
  Node* _buttonCount = nullptr;
  Node* _buttonInfinity = nullptr;
  Animation* _sheenAnimation = nullptr;
  Task<> _repeatingSheen;
  bool _isBusy = false;
  Sequence _seq;
};

}  // namespace Vaskel
