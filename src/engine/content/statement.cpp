/*
 * Cuts text into statements and lets a caller read each one word by word. ReadStatements removes
 * comments, splits lines at semicolons and passes every statement that has words to the callback.
 * Mistakes are thrown as std::invalid_argument by whoever notices them, and ReadStatements
 * rethrows them as StatementError with the line number, counted from 1.
 */
#include "engine/content/statement.h"

#include "engine/base/strings.h"

namespace Engine {

Statement::Statement(std::string_view text) {
    for (const std::string& word : Split(text, ' ')) {
        // Several spaces in a row split into empty words, which are dropped here.
        if (!Trim(word).empty()) _words.emplace_back(Trim(word));
    }
}

std::string Statement::Word() {
    Require(!AtEnd(), "the statement ends too soon");
    return _words[_next++];
}

float Statement::Number() {
    return ToNumber(Word());
}

bool Statement::Take(std::string_view word) {
    if (AtEnd() || _words[_next] != word) return false;
    ++_next;
    return true;
}

// Stops at the first word that is no option and leaves it for the caller. An option given twice
// keeps its last value.
void Statement::Options(const std::map<std::string, float*>& options) {
    while (!AtEnd() && options.contains(_words[_next])) {
        // The name must be taken in a statement of its own: in an assignment the right side is
        // evaluated first, so a single line would read "volume" as the number.
        float* option = options.at(Word());
        *option = Number();
    }
}

float Statement::ToNumber(const std::string& word) {
    const auto number = ParseNumber(word);
    Require(number.has_value(), "'", word, "' is no number");
    return static_cast<float>(*number);
}

void ReadStatements(std::string_view text, const std::function<void(Statement&)>& read) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        // The added space lets a # at the very start of the line count as a comment too, and makes
        // the position found that of the # in the line itself. In "volume 0.5 # loud" it is 11,
        // which leaves "volume 0.5 ". A # inside a word stays, and without a comment the whole
        // line is kept. Cutting before the split also discards semicolons within comments.
        for (const std::string& words : Split(line.substr(0, (' ' + line).find(" #")), ';')) {
            Statement statement(words);
            if (statement.AtEnd()) continue;
            try {
                read(statement);
                // Thrown inside the try, so that leftover words are reported with their line like
                // any other mistake.
                if (!statement.AtEnd()) throw std::invalid_argument("unexpected '" + statement.Word() + "'");
            } catch (const std::invalid_argument& mistake) {
                throw StatementError(number, mistake.what());
            }
        }
    }
}

}  // namespace Engine
