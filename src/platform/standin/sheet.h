// A plain sheet over the whole game, where a phone would show something of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/ports/device.h"
#include "engine/scene/component.h"

namespace pluck {

// What a sheet says is what the device's own box would.
using SheetContent = Notice;

// It keeps clear of the game's own look, so that nobody takes it for a part of the game. Like a phone's own,
// it covers the game, whose level waits under it.
class Sheet : public Component {
 public:
  using Answer = std::function<void(bool confirmed)>;

  Sheet(SheetContent content, Answer answer) : _content(std::move(content)), _answer(std::move(answer)) {}

  // `answer` is called once, as the sheet closes.
  static void Open(SheetContent content, Answer answer = {});
  // The back key cancels the top sheet, and reaches the game only when there is none.
  static void PressBack();

 private:
  void OnBuild() override;
  void Close(bool confirmed);

  SheetContent _content;
  Answer _answer;
};

}  // namespace pluck
