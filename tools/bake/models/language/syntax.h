// A model file as a tree. docs/content.md describes the language.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/source.h"

namespace Bake {

struct Node {
    enum class Kind {
        Number,
        Color,
        String,
        Name,
        List,
        Call,   // Operators too, and `a.f(b)`, which is `f(a, b)`.
        Named,  // `text = child`: an argument, a parameter (perhaps without a child), or a local name.
        Block,
        Part,   // Colour, shape.
        Paint,  // Colour, softness, region.
        For,    // `text` is the variable. List, block.
        If,     // Condition, block, block.
    };

    Kind kind;
    int line;
    std::string text;
    std::vector<Node> children;
};

struct Definition {
    enum class Kind { Value, Piece, Toy, Mesh, Picture };

    Kind kind;
    std::string name;
    std::vector<Node> parameters;  // For a model, its settings.
    Node body;

    bool IsModel() const { return kind != Kind::Value && kind != Kind::Piece; }
};

struct ModelFile {
    std::string path;
    std::vector<Node> imports;
    std::vector<Definition> definitions;
};

ModelFile ParseModelFile(const Source& source);

}  // namespace Bake
