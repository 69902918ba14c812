/*
 * Handles text as bytes where ASCII is enough and as code points where characters matter. The
 * parsers trim first and accept a number only if it uses up all that is left. Counting and cutting
 * go through DecodeUtf8, which takes one character at a time off a shrinking view, and cutting
 * encodes the result again.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace Engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" is refused by the end check;
    // empty or overflowing text is refused by the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#ifndef __cpp_lib_to_chars
// The web page's C++ library reads no floating-point numbers with from_chars yet. strtod reads the same ones
// in the C locale once the sign, spaces and hexadecimal that from_chars refuses are refused here too.
template <>
std::optional<double> ParseWhole<double>(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        text.find_first_of("xX") != text.npos) {
        return std::nullopt;
    }
    // strtod needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod does not clear errno on success, so an old ERANGE would refuse a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}
#endif

// The text must not be empty. At least one byte is taken each time, which is what ends the loop in
// DecodeUtf8.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start an overlong
    // form, and those above 0xF4 lead past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The shift comes before the mask, leaving 5, 4 or 3 bits of the lead. For E2 82 AC that is 2,
    // then 0x82, then 0x20AC.
    char32_t character = lead & 0x3F >> following;
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 41 gives
        // U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest value that needs each length, by following bytes; E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= kSmallest[following] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : kReplacementCharacter;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Reaching start == size still adds a piece, so "a," gives "a" and "", and empty text gives
    // one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found everywhere, and the loop would not end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" does not match its
    // own output.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead byte holds the highest bits and the loop adds six at a time: 0x20AC gives E2,
        // 82, AC.
        text.push_back(static_cast<char>(kLeadBits[following] | character >> 6 * following));
        for (int i = following - 1; i >= 0; --i) {
            text.push_back(static_cast<char>(0x80 | (character >> 6 * i & 0x3F)));
        }
    }
    return text;
}

size_t CharacterCount(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, size_t count) {
    // Cutting between code points never splits a multi-byte character. A count beyond the end
    // keeps the whole text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

}  // namespace Engine
