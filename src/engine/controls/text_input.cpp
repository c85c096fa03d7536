/*
 * Edits a line or block of text at its end only, with what the input system delivers to the
 * focused field. Typing and Backspace build a whole new text and pass it to SetText, so the filter
 * and the limit in SetTextWithoutNotify hold for every source. The caret blinks in a routine that
 * Focus starts and OnFocusLost stops.
 */
#include "engine/controls/text_input.h"

#include "core/async/waits.h"
#include "core/text/string_functions.h"
#include "engine/input/input.h"
#include "engine/templates/binder.h"
#include "engine/text/fonts.h"
#include "engine/text/text.h"

namespace velmora::engine {
namespace {

constexpr float BLINK_SECONDS = 0.5f;

}  // namespace

void TextInput::Bind(Binder& b) {
  Control::Bind(b);
  b("label", label);
  b.Optional("placeholder", placeholder);
  b.Optional("caret", caret);
  b("text", text);
  b("characterLimit", characterLimit);
  b("multiline", multiline);
  b("onValueChanged", onValueChanged);
  b("onSubmit", onSubmit);
  b("onEndEdit", onEndEdit);
}

void TextInput::OnInjected() {
  Control::OnInjected();
  // What is typed is shown as it is, not read as markup.
  label->SetRichText(false);
  SetTextWithoutNotify(text);
  if (caret) caret->SetActive(false);
}

void TextInput::SetText(std::string_view value) {
  const std::string before = text;
  SetTextWithoutNotify(value);
  if (text != before) onValueChanged(std::string(text));
}

void TextInput::SetTextWithoutNotify(std::string_view value) {
  // Built apart, because value may be a view of text itself.
  std::string kept;
  int count = 0;
  // The limit counts characters, not bytes, and those dropped below do not count. Zero or less
  // means no limit.
  for (size_t offset = 0; offset < value.size() && (characterLimit <= 0 || count < characterLimit);) {
    const size_t start = offset;
    const char32_t character = NextUtf8Character(value, offset).value;
    // Drops control characters and U+FFFD, the replacement character that stands for undecodable
    // bytes.
    const bool isPrintable = character >= ' ' && character != 0x7F && character != 0xFFFD;
    if (!isPrintable && !(multiline && character == '\n')) continue;
    kept += value.substr(start, offset - start);
    ++count;
  }
  text = std::move(kept);
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
}

void TextInput::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  GetInput().SetFocus(this);
  if (caret) blinking = StartRoutine(BlinkCaret());
}

void TextInput::Unfocus() {
  if (IsFocused()) GetInput().SetFocus(nullptr);
}

bool TextInput::IsFocused() const { return GetInput().HasFocus(this); }

void TextInput::OnTyped(std::string_view typed) {
  if (IsInteractable()) SetText(text + std::string(typed));
}

void TextInput::OnKey(Key key) {
  if (!IsInteractable()) return;
  if (key == Key::Backspace) {
    // UTF-8 characters differ in length, so the start of the last one is found by walking from the
    // front: "aé" has 3 bytes, last ends at 1 and "a" remains. Empty text stays empty.
    size_t last = 0;
    for (size_t offset = 0; offset < text.size(); NextUtf8Character(text, offset)) last = offset;
    SetText(text.substr(0, last));
  } else if (multiline) {
    OnTyped("\n");
  } else {
    // Listeners run while the field still has the focus, and get a copy that a SetText of theirs
    // cannot change.
    onSubmit(std::string(text));
    Unfocus();
  }
}

void TextInput::OnFocusLost() {
  blinking.Stop();
  if (caret) caret->SetActive(false);
  onEndEdit(std::string(text));
}

// Needs a caret, which Focus checks before starting it, and has no end of its own.
Task<> TextInput::BlinkCaret() {
  caret->SetActive(true);
  for (float seconds = 0;; seconds += UnscaledDeltaTime()) {
    // Placed again in each frame, as the text may have changed.
    caret->SetWorldPosition(label->Object().ToWorld(label->EndPosition()));
    // Shown at 0.3 seconds, hidden at 0.7 and shown again at 1.1.
    caret->SetAlpha(std::fmod(seconds, 2 * BLINK_SECONDS) < BLINK_SECONDS ? 1 : 0);
    co_await NextFrame();
  }
}

}  // namespace velmora::engine
