// The words of a model file.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/source.h"

namespace Bake {

struct Token {
    enum class Kind { Number, Color, String, Name, Symbol, End };

    Kind kind;
    std::string text;
    int line;
};

// A line break that ends a statement becomes ";". The last token is End.
std::vector<Token> Tokenise(const Source& source);

}  // namespace Bake
