/*
 * Opens sheets over the game, finds the one that the back key means, and closes them. `Open`
 * covers the engine and `Close` uncovers it, so the two must stay paired.
 */
#include "platform/standin/sheet.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/overlay_canvas.h"

namespace pluck {

void Sheet::Open(SheetContent content, Answer answer) {
  Engine::Current().Cover();
  Node& root = World::Current().Root().AddChild("SheetOverlay");
  AddOverlayCanvas(root, kSystemOverlayOrder)
      .AddChild<Sheet>("Sheet", Fill(), std::move(content), std::move(answer));
}

void Sheet::PressBack() {
  Sheet* top = nullptr;
  for (const Node& root : World::Current().Root().Children()) {
    // The search goes on to the last match, which is the sheet opened last.
    if (root.Name() == "SheetOverlay" && !root.IsDestroyPending()) top = root.GetComponentInChildren<Sheet>();
  }
  if (top) {
    top->Close(false);
  } else {
    Input::Current().Push(Key::Back);
  }
}

void Sheet::Close(bool confirmed) {
  Node& root = *GetNode().Parent()->Parent();
  // A second press before the node is gone would otherwise uncover the engine twice and answer
  // twice.
  if (root.IsDestroyPending()) return;
  root.Destroy();
  Engine::Current().Uncover();
  if (_answer) _answer(confirmed);
}

}  // namespace pluck
