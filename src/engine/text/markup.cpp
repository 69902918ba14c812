/*
 * Turns a string into a list of styled characters, one for each code point or picture. ParseMarkup
 * offers whatever stands between angle brackets to Parser::Apply, which changes the current colour
 * or size, or appends a line break or a picture. ParseLiteral skips all that and gives each
 * character the default style.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/base/strings.h"

namespace Engine {
namespace {

constexpr char32_t kPictureCode = U'\uFFFC';

std::optional<Color> ParseColor(std::string_view value) {
    if (value == "red") return Color::Hex(0xF0403C);
    if (value == "green") return Color::Hex(0x55C23A);
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    const char* end = value.data() + value.size();
    // All six digits must be read: "#80392f" gives 0x80392F, while "#80392g" stops at the g and is
    // refused.
    if (std::from_chars(value.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgb);
}

std::optional<float> ParseScale(std::string_view value) {
    // "70%" gives 0.7; "70", "0%" and "-5%" are refused, and their tags are then shown as text.
    if (!value.ends_with('%')) return std::nullopt;
    const auto percent = ParseInteger(value.substr(0, value.size() - 1));
    if (!percent || *percent <= 0) return std::nullopt;
    return *percent / 100.0f;
}

template <class T>
bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
}

// True even with nothing open, so a stray closing tag vanishes instead of being shown.
template <class T>
bool Close(std::vector<T>& open) {
    if (!open.empty()) open.pop_back();
    return true;
}

// Colours and sizes have separate stacks, so their tags may overlap. An inner size replaces the
// outer one: 50% inside 70% is 0.5, not 0.35.
struct Parser {
    StyledText result;
    std::vector<Color> colors;
    std::vector<float> scales;

    void Append(char32_t code, Sprite sprite = {}) {
        result.push_back({code, scales.empty() ? 1 : scales.back(),
                          colors.empty() ? std::nullopt : std::optional(colors.back()), sprite});
    }

    // False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag, which does
        // no harm to the tags that take none.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
        if (tag.starts_with("size=")) return Open(scales, ParseScale(value));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag == "br") {
            Append(U'\n');
            return true;
        }
        if (!tag.starts_with("sprite=") || !Sprite::Exists(value)) return false;
        Append(kPictureCode, value);
        return true;
    }
};

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    Parser parser;
    for (size_t i = 0; i < codes.size(); ++i) {
        const size_t close = codes[i] == U'<' ? codes.find(U'>', i) : codes.npos;
        if (close != codes.npos && parser.Apply(EncodeUtf8(codes.substr(i + 1, close - i - 1)))) {
            i = close;
        } else {
            // Only this one character is taken as text, and the search resumes right after it: in
            // "<<br>" the first bracket is shown and the break is still obeyed.
            parser.Append(codes[i]);
        }
    }
    // A member of a local is not moved by a plain return, so the move is spelt out.
    return std::move(parser.result);
}

StyledText ParseLiteral(std::string_view text) {
    StyledText result;
    for (char32_t code : DecodeUtf8(text)) result.push_back({.code = code});
    return result;
}

}  // namespace Engine
