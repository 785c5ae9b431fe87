// The stack of screens: which is on top, which stay in sight below it, and when they come and go.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "ui/stack/base_screen.h"

namespace Vaskel {

// Changes are asked for at any time and applied by one pass at the end of the frame. Game code doesn't use
// this directly: it opens screens through UIManager, and a screen closes itself.
class ScreenManager : public Component {
 public:
  using LayerPriority = Vaskel::LayerPriority;

  struct ScreenNavigationData {
    Handle<BaseScreen> screen;
    std::any data;
  };

  // Pushes. Unless forced, nothing happens while a change is pending or the screen is the last one already.
  // An unknown name or a null screen throws std::out_of_range.
  BaseScreen& ShowScreen(BaseScreen* screen, std::any data = {}, bool force = false);
  BaseScreen& ShowScreen(std::string_view screenName, std::any data = {}, bool force = false);
  BaseScreen& Show(BaseScreen* screen, std::any data = {}) { return ShowScreen(screen, std::move(data)); }
  BaseScreen& Show(std::string_view screenName, std::any data = {}) {
    return ShowScreen(screenName, std::move(data));
  }
  // A forced push that leaves the screen on the stack only once.
  void BringToTop(BaseScreen& screen);
  void ShowDefault(bool force);
  // Pushes a copy, which is destroyed once it has been removed.
  template <class T>
  T* ShowPopup(std::string_view screenName) {
    return dynamic_cast<T*>(&ShowCopy(screenName));
  }

  // Removes the top screen, unless it is in transition with no other change pending.
  void Hide();
  // Removes that screen wherever it stands, even in transition. A forced push may follow in the same frame.
  void Remove(BaseScreen& screen);
  void HideAll();
  void HideAllAndShow(BaseScreen& screen);
  void HideAllAndShow(std::string_view screenName);

  // The screens below the manager when it is created are registered by themselves.
  void Register(BaseScreen& screen);
  BaseScreen& GetScreen(std::string_view screenName) const;
  // Null while a change waits for a transition.
  BaseScreen* Current() const { return _current.Get(); }
  // The top screen is last.
  const std::vector<ScreenNavigationData>& Breadcrumbs() const { return _screenQueue; }
  bool IsChangePending() const { return _screenQueueDirty; }

  static void InsertionSort(std::vector<ScreenNavigationData>& list);
  static int CompareBaseScreens(const ScreenNavigationData& x, const ScreenNavigationData& y);
  static void Debug(std::string_view text);

  Node* screensContainer = nullptr;
  Handle<BaseScreen> defaultScreen;
  // For a keyboard or a controller: some widget is always selected.
  bool alwaysOnSelection = false;
  // No widget is ever selected.
  bool touchMode = true;
  // The back key presses the cancel button without selecting it first.
  bool instantCancelButton = true;

  Signal<BaseScreen&> onScreenShow, onScreenHide;

 protected:
  void OnCreate() override;

 private:
  void OnLateUpdate() override;

  BaseScreen& Find(std::string_view screenName, std::string_view operation) const;
  // False when it had none.
  bool EraseEntries(const BaseScreen& screen);
  BaseScreen& ShowCopy(std::string_view screenName);
  void ApplyRemovals();
  void TakeOff(BaseScreen& screen);
  // False while the new top is still in transition.
  bool ActivateTop();
  void KeepSelection();
  void OnKey(Key key);

  Handle<BaseScreen> _current;
  std::map<std::string, Handle<BaseScreen>, std::less<>> _screensList;
  std::vector<ScreenNavigationData> _screenQueue;
  Handle<Selectable> _lastSelection;
  bool _screenQueueDirty = false;
  Handle<BaseScreen> _screenToKill, _screenToKeepOnTop, _screenToShowInTheEnd;
  std::vector<Handle<BaseScreen>> _screensToRemove;
};

}  // namespace Vaskel
