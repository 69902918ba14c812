/*
 * Edits the text as whole code points, not UTF-8 bytes, and keeps the caret between 0 and their
 * count.
 */
#include "engine/text/edit_buffer.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace Engine {

std::string EditBuffer::Value() const {
    return EncodeUtf8(_characters);
}

void EditBuffer::SetValue(std::string_view text) {
    _characters.clear();
    _caret = 0;
    Insert(text);
}

void EditBuffer::MoveCaretTo(ptrdiff_t character) {
    _caret = std::clamp<ptrdiff_t>(character, 0, _characters.size());
}

void EditBuffer::Insert(std::string_view text) {
    for (char32_t code : DecodeUtf8(text)) {
        if (limit > 0 && _characters.size() >= limit) break;
        if (code == U'\n' || code == U'\t') code = U' ';
        if (code >= U' ' && code != U'\x7F') _characters.insert(_caret++, 1, code);
    }
}

void EditBuffer::EraseBeforeCaret() {
    if (_caret > 0) _characters.erase(--_caret, 1);
}

void EditBuffer::EraseAfterCaret() {
    // With the caret at the end this erases nothing: a position equal to the length is allowed,
    // and only one beyond it throws.
    _characters.erase(_caret, 1);
}

}  // namespace Engine
