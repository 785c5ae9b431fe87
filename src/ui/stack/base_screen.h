// A screen as the stack sees it: shown or hidden, in transition or settled, taking touches or not.
#pragma once

#include <any>
#include <functional>

#include "core/namespaces.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/selectable.h"
#include "ui/stack/unique_id.h"

namespace pluck {
class CanvasGroup;
}

namespace Vaskel {

class ScreenManager;

// A screen of a lower layer waits below those of a higher one.
enum class LayerPriority { Low = -100, Normal = 0, Popup = 100, High = 200, Alert = 300 };

// It appears and disappears at once; transitions.h has the animated kinds.
class BaseScreen : public Component {
 public:
  void Initialize(ScreenManager& manager, bool isCopy);
  // The screen has come to the top.
  void OnActivated();
  // It has left the top. Unless it hides, it stays in sight without touches.
  void OnDeactivated(bool hide, bool destroy);
  void InteractionsEnabled(bool enabled);
  // At once, or when the running transition has ended.
  void SetInteractionsWhenSettled(bool enabled);
  void OnAnimationInEnd();
  void OnAnimationOutEnd();

  // Shown, or on its way in.
  bool IsVisible() const { return _isVisible; }
  bool IsTransitioning() const;

  void SetSelected(Selectable* widget) const;
  void SelectOrInvokeButton(Selectable& widget) const;
  static Selectable* FindFirstEnabledSelectable(const Node& root);
  static void Debug(std::string_view text);

  virtual int CompareTo(const BaseScreen& other) const;
  virtual void SetTransitionData(const std::any& data) { _transitionData = data; }

  const int ID = UniqueID<BaseScreen>::NextUID();
  bool generateNavigation = true;
  // What the back key presses.
  Handle<Selectable> cancelSelection;
  // Hides the screen that was on top before it.
  bool hideCurrent = true;
  // Goes out in front of the screen that takes its place.
  bool keepOnTopWhenHiding = true;
  LayerPriority layerPriority = LayerPriority::Normal;
  Handle<Selectable> defaultSelection;
  // Selected again when the screen returns to the top.
  Handle<Selectable> selectedObject;
  // Makes another like it, for ScreenManager::ShowPopup.
  std::function<BaseScreen&(Node& parent)> buildCopy;

  // When the show animation begins, when the hide animation has ended, and each time it comes to the top.
  Signal<BaseScreen&> onShow, onHide, onActivated;

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnAnimationIn() { OnAnimationInEnd(); }
  virtual void OnAnimationOut() { OnAnimationOutEnd(); }

  CanvasGroup* _canvasGroup = nullptr;
  std::any _transitionData;

 private:
  Task<> InteractionRoutine(bool enabled);
  Task<> SelectionRoutine();

  ScreenManager* _screenManager = nullptr;
  Task<> _interactionRoutine;
  bool _isInit = false;
  bool _isDuplicate = false;
  bool _canBeDestroyed = false;
  bool _isTransitioningIn = false;
  bool _isTransitioningOut = false;
  bool _isVisible = false;
};

}  // namespace Vaskel
