// One line of text that the player types.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace pluck {

// A tap begins the editing. Enter, a touch elsewhere or shutting the widget off ends it.
class TextInput : public Selectable {
 public:
  // `caret` is a child of the label's node. The placeholder shows while there is no text and no editing.
  void SetParts(Label& label, Node& caret, Node* placeholder = nullptr);

  const std::string& Text() const { return _text; }
  // Control characters, malformed UTF-8 and whatever passes the limit are dropped.
  void SetText(std::string_view text);

  bool IsEditing() const { return _editing; }
  void Submit() override;
  void EndEditing();

  // In characters.
  std::size_t CharacterLimit = 64;

  // OnSubmit is raised by Enter alone, after OnEndEdit.
  Signal<const std::string&> OnValueChanged, OnEndEdit, OnSubmit;

 protected:
  void OnDisable() override { EndEditing(); }

 private:
  void OnUpdate() override;
  void OnKey(Key key);
  void Show();

  std::string _text;
  bool _editing = false;
  Seconds _sinceChange{};
  Handle<Label> _label;
  Handle<Node> _caret, _placeholder;
};

}  // namespace pluck
