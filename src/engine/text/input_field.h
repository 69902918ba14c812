// A text that the player edits while its object is selected. What is typed is always shown literally.
#pragma once

#include <functional>

#include "engine/input/input.h"
#include "engine/text/edit_buffer.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"

namespace Engine {

class InputField final : public Control {
public:
    // The caret is a child of the label's object, anchored in its middle.
    InputField(Text& label, Text& placeholder, Object& caret);

    Ref<Text> label;
    Ref<Text> placeholder;  // Shown while the field is empty.
    std::function<std::string()> readClipboard;

    Event<std::string> onValueChanged;
    // On Enter or Escape, and when a press elsewhere takes the focus, before that press clicks anything.
    // Hiding the field ends the editing without it.
    Event<std::string> onEndEdit;

    std::string GetText() const { return _buffer.Value(); }
    void SetText(std::string_view text);
    InputField& SetCharacterLimit(size_t limit);
    InputField& SetPassword(bool password);

    bool IsFocused() const { return _focused; }
    void Focus() { Selection::Select(object); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsSelection() const override { return true; }
    void OnClick(const Touch& touch) override;
    void OnSelect() override { SetFocused(true); }
    void OnDeselect() override;
    void OnKey(const InputEvent& event) override;

private:
    void SetFocused(bool focused);
    Input::TypedText AsTyped() const;
    void Edit(const InputEvent& event);
    void Show();

    Ref<Object> _caret;
    EditBuffer _buffer;
    bool _password = false;
    bool _focused = false;
    double _lastEditTime = 0;
};

}  // namespace Engine
