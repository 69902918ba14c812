/*
 * Cuts the text of a source into tokens in one pass. Tokenise skips blanks and // comments, asks
 * Scan for the token at the front of the rest, and moves on by the length of that token's text. It
 * tracks the line number and the open brackets, and with ContinuesStatement decides from them
 * where a line break becomes a ";" token.
 */
#include "bake/models/language/tokens.h"

#include <fmt/format.h>

namespace Bake {
namespace {

using enum Token::Kind;

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != set.npos;
}

// Gives the token at the start of `rest`, quotes and all.
Token Scan(const Source& source, std::string_view rest, int line) {
    const auto run = [&](size_t from, auto belongs) {
        while (from < rest.size() && belongs(static_cast<unsigned char>(rest[from]))) from++;
        return from;
    };
    const auto token = [&](Token::Kind kind, size_t length) {
        return Token{kind, std::string(rest.substr(0, length)), line};
    };
    const auto isDigitAt = [&](size_t at) { return run(at, isdigit) > at; };

    if (const size_t whole = run(0, isdigit); whole > 0 || (rest[0] == '.' && isDigitAt(1))) {
        // A point joins the number only when a digit follows, so "1.5" is one token but "1." is 1
        // and then a symbol. The digit test comes first, so rest[whole] is read only when the text
        // goes on past it.
        return token(Number, isDigitAt(whole + 1) && rest[whole] == '.' ? run(whole + 1, isdigit) : whole);
    }
    if (const size_t end = run(0, [](int c) { return isalnum(c) || c == '_'; }); end > 0)
        return token(Name, end);
    if (rest[0] == '#') {
        if (run(1, isxdigit) != 7) source.Fail(line, "a colour is # and six hexadecimal digits");
        return token(Color, 7);
    }
    if (rest[0] == '"') {
        const size_t end = rest.find_first_of("\"\n", 1);
        if (end == rest.npos || rest[end] != '"') source.Fail(line, "the text has no closing quote");
        return token(String, end + 1);
    }
    if (IsOneOf(rest[0], "=!<>") && rest.substr(1).starts_with('=')) return token(Symbol, 2);
    if (!IsOneOf(rest[0], "()[]{},.:;=+-*/%&<>")) source.Fail(line, fmt::format("unexpected '{}'", rest[0]));
    return token(Symbol, 1);
}

// A line goes on when the last one ended in an operator, a comma or an opening bracket, or when
// the new one starts with one of ".+-&" or with `else`.
bool ContinuesStatement(const Token& before, const Token& after) {
    return (before.kind == Symbol && !IsOneOf(before.text[0], ")]}")) ||
           (after.kind == Symbol && IsOneOf(after.text[0], ".+-&")) || after.text == "else";
}

}  // namespace

std::vector<Token> Tokenise(const Source& source) {
    std::vector<Token> tokens;
    // The outermost level counts as a block. This first brace is never popped, so back() has
    // something to read even after a stray closing bracket.
    std::string brackets = "{";
    int line = 1;
    for (std::string_view rest = source.text; !rest.empty();) {
        if (rest.starts_with("//")) {
            // The newline itself stays, so the next branch counts it. At the end of the text find
            // gives npos, and min then takes all that is left.
            rest.remove_prefix(std::min(rest.size(), rest.find('\n')));
        } else if (IsOneOf(rest[0], " \t\r\n")) {
            line += rest[0] == '\n';
            rest.remove_prefix(1);
        } else {
            const Token token = Scan(source, rest, line);
            const bool startsLine = !tokens.empty() && tokens.back().line < line;
            // Inside ( or [ a line break means nothing; only directly within braces can it end a
            // statement.
            if (startsLine && brackets.back() == '{' && !ContinuesStatement(tokens.back(), token)) {
                tokens.push_back({Symbol, ";", tokens.back().line});
            }
            if (IsOneOf(rest[0], "([{")) brackets += rest[0];
            if (IsOneOf(rest[0], ")]}") && brackets.size() > 1) brackets.pop_back();
            rest.remove_prefix(token.text.size());
            tokens.push_back(token);
        }
    }
    tokens.push_back({End, "the end of the file", line});
    return tokens;
}

}  // namespace Bake
