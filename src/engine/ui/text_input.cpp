/*
 * Turns key presses and typed text into one filtered UTF-8 string, and keeps a label, a caret and
 * a placeholder in step with it. Submit opens the editing by subscribing to the input, and
 * EndEditing undoes just that. In between, typing and Backspace both go through SetText, which
 * filters the whole string again, stores it, redraws and then tells the listeners. Show does the
 * redrawing for each change of text or of editing state, and restarts the caret's blinking.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/ports/device.h"
#include "engine/ports/ports.h"

namespace pluck {
namespace {

constexpr Seconds kBlinkPeriod = 1s;
constexpr float kCaretGap = 5;

// In UTF-8 such a byte has the bits 10xxxxxx, so exactly one leading 1.
bool IsContinuation(char byte) {
  return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

// The bytes of the printable character at the front, or 0 when there is none.
std::size_t CharacterLength(std::string_view text) {
  // front() needs at least one byte, so callers check for empty text first.
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return lead >= ' ' && lead != 0x7F ? 1 : 0;
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // One leading 1 is a stray continuation byte, and a length beyond the text is a character that
  // was cut off.
  if (length < 2 || length > 4 || length > text.size()) return 0;
  // Keeps the lead byte's payload: five bits for a length of 2, four for 3 and three for 4.
  char32_t code = lead & (0x7Fu >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!IsContinuation(byte)) return 0;
    code = code << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
  }
  // Anything smaller is an overlong form. Two bytes could start at 0x80, but 0x80 to 0x9F are
  // control characters too.
  const char32_t least = length == 2 ? 0xA0 : (length == 3 ? 0x800 : 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= least && code <= 0x10FFFF && !surrogate ? length : 0;
}

// A bad byte is skipped alone, so reading picks up again at the next good character. Only kept
// characters use up the limit.
std::string Printable(std::string_view text, std::size_t limit) {
  std::string kept;
  while (!text.empty() && limit > 0) {
    const std::size_t length = CharacterLength(text);
    kept += text.substr(0, length);
    if (length > 0) --limit;
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return kept;
}

// Drops the continuation bytes and then the byte before them: for C3 A9 first A9, then C3. Empty
// text stays empty.
std::string_view WithoutLastCharacter(std::string_view text) {
  while (!text.empty() && IsContinuation(text.back())) text.remove_suffix(1);
  return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

// Centred text grows both ways, so a width of 80 ends 40 to the right of the centre. The width is
// capped at the rectangle's, which keeps the caret by its edge when the text is longer.
float EndOfText(const Label& label) {
  const Rect& rect = label.GetNode().LocalRect();
  const float width = label.Text().empty() ? 0 : std::min(label.PreferredSize().x, rect.Size().x);
  switch (label.Style().Align) {
    case TextAlign::Left: return rect.Min.x + width;
    case TextAlign::Center: return rect.Center().x + width / 2;
    case TextAlign::Right: break;
  }
  return rect.Max.x;
}

}  // namespace

void TextInput::SetParts(Label& label, Node& caret, Node* placeholder) {
  _label = label;
  _caret = caret;
  _placeholder = placeholder;
  // What the player types has to appear as it is, not be read as markup.
  label.SetRichText(false);
  Show();
}

void TextInput::SetText(std::string_view text) {
  std::string kept = Printable(text, CharacterLimit);
  // Typing at the limit, or Backspace on empty text, ends here without a signal.
  if (kept == _text) return;
  _text = kept;
  Show();
  // Passes the local copy, so a listener that calls SetText doesn't change the string under the
  // listeners after it.
  OnValueChanged.Invoke(kept);
}

void TextInput::Submit() {
  // A second tap while editing must not subscribe again, or each typed text would be added twice.
  if (!Answers() || _editing) return;
  _editing = true;
  Input& input = Input::Current();
  input.OnKey.Subscribe(this, &TextInput::OnKey);
  // The old text comes first, so at the limit it is the new characters that are dropped.
  input.OnText.Subscribe(this, [this](const std::string& typed) { SetText(_text + typed); });
  input.OnFingerDown.Subscribe(this, [this](const Finger& finger) {
    if (At(finger.Position) != this) EndEditing();
  });
  Ports::Current().Device.ShowKeyboard(true);
  Show();
}

void TextInput::EndEditing() {
  // The flag falls before any listener runs, so a nested or repeated call, such as the one from
  // OnDisable, does nothing.
  if (!std::exchange(_editing, false)) return;
  Input& input = Input::Current();
  input.OnKey.UnsubscribeAll(this);
  input.OnText.UnsubscribeAll(this);
  input.OnFingerDown.UnsubscribeAll(this);
  Ports::Current().Device.ShowKeyboard(false);
  Show();
  OnEndEdit.Invoke(std::string(_text));
}

void TextInput::OnUpdate() {
  if (!_editing) return;
  _sinceChange += Time::UnscaledDelta();
  // Lit for the first half of each period: 2.3 s after a change leaves 0.3 and shows the caret,
  // 2.7 s leaves 0.7 and hides it.
  if (_caret) _caret->SetActive(std::fmod(_sinceChange / kBlinkPeriod, 1.0f) < 0.5f);
  if (!IsInteractable()) EndEditing();
}

// Any key passed here other than Backspace ends the editing, but only Enter submits.
void TextInput::OnKey(Key key) {
  if (key == Key::Backspace) {
    SetText(WithoutLastCharacter(_text));
    return;
  }
  EndEditing();
  if (key == Key::Enter) OnSubmit.Invoke(std::string(_text));
}

void TextInput::Show() {
  _sinceChange = {};
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
  // SetText may be called before SetParts, and then the text is just stored.
  if (!_label || !_caret) return;
  // Has to come before the caret is placed, because EndOfText measures the label's current text.
  _label->SetText(_text);
  _caret->SetActive(_editing).SetLocalPosition(
      {EndOfText(*_label) + kCaretGap, _caret->LocalPosition().y, 0});
}

}  // namespace pluck
