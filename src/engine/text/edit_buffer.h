// The characters of a text being typed, and the caret among them.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class EditBuffer {
public:
    size_t limit = 0;  // In characters; 0 for none.

    std::string Value() const;
    size_t Length() const { return _characters.size(); }
    size_t Caret() const { return _caret; }

    // Leaves the caret at the end.
    void SetValue(std::string_view text);
    void MoveCaretTo(ptrdiff_t character);

    // Takes as much as the limit allows. Line breaks and tabs become blanks, other control codes are dropped.
    void Insert(std::string_view text);
    void EraseBeforeCaret();
    void EraseAfterCaret();

private:
    std::u32string _characters;
    size_t _caret = 0;
};

}  // namespace Engine
