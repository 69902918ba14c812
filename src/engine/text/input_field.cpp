/*
 * Edits a text typed by the player: a buffer holds the characters and the caret, and Show copies
 * its state to the label, the placeholder and the input system. Keys reach the buffer through
 * Edit, and listeners are told only when the text comes out different. Being selected starts the
 * editing and being deselected ends it.
 */
#include "engine/text/input_field.h"

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/text/paragraph.h"

namespace Engine {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr Vec2 kCaretSize{0.09f, 1.1f};  // In ems.

}  // namespace

InputField::InputField(Text& shown, Text& hint, Object& caret)
    : label(shown.Literal()), placeholder(hint), _caret(caret) {
    caret.SetActive(false);
}

void InputField::SetText(std::string_view text) {
    const std::string before = GetText();
    _buffer.SetValue(text);
    Show();
    // Compared after the buffer has taken the text, so listeners hear of what it kept, and setting
    // the same text again is silent.
    if (GetText() != before) onValueChanged(GetText());
}

InputField& InputField::SetCharacterLimit(size_t limit) {
    _buffer.limit = limit;
    // Puts the present text through the buffer again under the new limit.
    SetText(GetText());
    return *this;
}

InputField& InputField::SetPassword(bool password) {
    _password = password;
    Show();
    return *this;
}

void InputField::Show() {
    // One dot for each character, so that a caret position in the buffer is also an index into the
    // label's carets.
    label->SetText(_password ? EncodeUtf8(std::u32string(_buffer.Length(), U'•')) : GetText());
    placeholder->object.SetActive(_buffer.Length() == 0);
    _lastEditTime = Time::UnscaledNow();
    if (_focused) Input::SetTyped(AsTyped());
}

void InputField::Update() {
    if (!_focused) return;
    const TextLayout& layout = label->Arranged();
    // An empty text still has one caret, so size() - 1 cannot wrap round.
    _caret->SetAnchoredPosition(layout.carets[std::min(_buffer.Caret(), layout.carets.size() - 1)]);
    _caret->SetSize(kCaretSize * layout.size);
    // Shown for the first half of each period: 0.3 s after an edit it is visible, at 0.7 s it is
    // hidden.
    _caret->SetActive(glm::fract((Time::UnscaledNow() - _lastEditTime) / kBlinkSeconds) < 0.5);
}

void InputField::SetFocused(bool focused) {
    _focused = focused;
    Input::SetTyping(focused);
    if (_caret) _caret->SetActive(false);
    _lastEditTime = Time::UnscaledNow();
    if (focused) Input::SetTyped(AsTyped());
}

Input::TypedText InputField::AsTyped() const {
    return {GetText(), _buffer.Caret(), _password};
}

void InputField::OnDeselect() {
    if (!_focused) return;
    SetFocused(false);
    onEndEdit(GetText());
}

// A layout function may give the focus before the field is awake to hear of it.
void InputField::OnEnable() {
    if (Selection::Current() == &object) SetFocused(true);
}

void InputField::OnDisable() {
    if (!_focused) return;
    // Comes before Clear, so that an OnDeselect which follows from it returns early and onEndEdit
    // stays silent.
    SetFocused(false);
    Selection::Clear();
}

void InputField::OnClick(const Touch& touch) {
    // Carets are measured from the centre of the label's box, so the touch is brought to the same
    // origin.
    const Vec2 point =
        Vec2(label->object.ToLocal(Vec3(touch.position, 0))) - label->object.LocalRect().Centre();
    // The nearest line first, then the nearest gap on it.
    const auto distance = [&](Vec2 gap) {
        return std::pair(std::abs(gap.y - point.y), std::abs(gap.x - point.x));
    };
    const std::vector<Vec2>& carets = label->Arranged().carets;
    _buffer.MoveCaretTo(std::ranges::min_element(carets, {}, distance) - carets.begin());
    Show();
}

void InputField::OnKey(const InputEvent& event) {
    if (event.key == Key::Enter || event.key == Key::Escape) return Selection::Clear();
    const std::string before = GetText();
    Edit(event);
    Show();
    if (GetText() != before) onValueChanged(GetText());
}

void InputField::Edit(const InputEvent& event) {
    // Signed, so that Left at the very start asks for -1 and not for a huge position.
    const ptrdiff_t caret = _buffer.Caret();
    switch (event.key) {
        case Key::Backspace: return _buffer.EraseBeforeCaret();
        case Key::Delete: return _buffer.EraseAfterCaret();
        case Key::Left: return _buffer.MoveCaretTo(caret - 1);
        case Key::Right: return _buffer.MoveCaretTo(caret + 1);
        case Key::Home: return _buffer.MoveCaretTo(0);
        case Key::End: return _buffer.MoveCaretTo(_buffer.Length());
        case Key::V:
            if (event.control && readClipboard) _buffer.Insert(readClipboard());
            return;
        default:
            if (!event.replaces) return _buffer.Insert(event.text);
            _buffer.SetValue(event.text);
            // The caret counts within the new text, so it is moved after the value is set.
            return _buffer.MoveCaretTo(event.caret);
    }
}

}  // namespace Engine
