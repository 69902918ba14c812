// What the sound and rig languages share: a statement is words, and ends at a line's end or a semicolon.
// A word that starts with # begins a comment.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Every mistake is a std::invalid_argument, worded for the author.
class Statement {
public:
    explicit Statement(std::string_view text);

    bool AtEnd() const { return _next == _words.size(); }
    std::string Word();
    float Number();
    bool Take(std::string_view word);  // Steps over the next word if it is this one.

    // Reads pairs such as "volume 0.5", in any order, for as long as they name one of the options.
    void Options(const std::map<std::string, float*>& options);

    static float ToNumber(const std::string& word);

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

struct StatementError : std::runtime_error {
    StatementError(int line, const std::string& what) : runtime_error(what), line(line) {}
    int line;
};

// Hands each statement to `read`, which must use all of its words. Throws StatementError.
void ReadStatements(std::string_view text, const std::function<void(Statement&)>& read);

template <class... Words>
void Require(bool condition, const Words&... complaint) {
    if (!condition) throw std::invalid_argument((std::string() + ... + complaint));
}

}  // namespace Engine
