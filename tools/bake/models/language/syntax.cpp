/*
 * Parses the tokens of one source by recursive descent, from whole definitions down to single
 * values. The methods share one position: each starts at the next unread token and leaves the
 * position just behind what it has read. Operators, a leading minus, indexing and the dot all
 * become Call nodes, so the interpreter needs no cases for them. The first mistake ends the parse
 * through Source::Fail.
 */
#include "bake/models/language/syntax.h"

#include <fmt/format.h>

#include "bake/models/language/tokens.h"

namespace Bake {
namespace {

using enum Node::Kind;

// From the loosest to the tightest.
const std::vector<std::vector<std::string_view>> kOperators{
    {"==", "!=", "<", ">", "<=", ">="}, {"+", "-"}, {"*", "/", "%", "&"}};

class Parser {
public:
    explicit Parser(const Source& source) : _source(source), _tokens(Tokenise(source)) {}

    ModelFile File() {
        ModelFile file{_source.path};
        while (Peek().kind != Token::Kind::End) {
            if (Accept(";")) continue;
            if (Accept("import")) {
                file.imports.push_back(Primary());
            } else if (Accept("defaults")) {
                // Replaces earlier defaults and holds for the models that follow in this file;
                // those above keep what they had.
                _defaults = Parameters();
            } else {
                file.definitions.push_back(Define());
            }
        }
        return file;
    }

private:
    // Looking past the end gives the last token again, so looking ahead needs no check.
    const Token& Peek(size_t ahead = 0) const { return _tokens[std::min(_next + ahead, _tokens.size() - 1)]; }

    [[noreturn]] void FailExpecting(std::string_view wanted) const {
        _source.Fail(Peek().line, fmt::format("expected {} but found '{}'", wanted, Peek().text));
    }

    // Moves on only when the text matches. String tokens still have their quotes here, so a quoted
    // word is not taken for a keyword.
    bool Accept(std::string_view text) {
        const bool matches = Peek().text == text;
        _next += matches;
        return matches;
    }

    void Expect(std::string_view text) {
        if (!Accept(text)) FailExpecting(fmt::format("'{}'", text));
    }

    std::string Word() {
        if (Peek().kind != Token::Kind::Name) FailExpecting("a name");
        return _tokens[_next++].text;
    }

    Node Start(Node::Kind kind) const { return {kind, Peek().line}; }

    Definition Define() {
        // The `=` is looked for before any keyword, so `toy = 3` defines a value called toy.
        // Otherwise DefinitionKind consumes the keyword, and the name comes next.
        Definition definition{.kind = Peek(1).text == "=" ? Definition::Kind::Value : DefinitionKind()};
        definition.name = Word();
        if (definition.IsModel()) definition.parameters = _defaults;
        // A model's own settings come after the file's defaults.
        if (Peek().text == "(") std::ranges::move(Parameters(), std::back_inserter(definition.parameters));
        // A body in braces may leave out the `=`.
        if (Peek().text != "{") Expect("=");
        definition.body = Expression();
        return definition;
    }

    Definition::Kind DefinitionKind() {
        if (Accept("piece")) return Definition::Kind::Piece;
        if (Accept("toy")) return Definition::Kind::Toy;
        if (Accept("mesh")) return Definition::Kind::Mesh;
        if (Accept("picture")) return Definition::Kind::Picture;
        FailExpecting("toy, picture, mesh, piece, defaults, import or `name = value`");
    }

    // Reads up to and including the closing symbol. The list may be empty, and a comma may stand
    // before the end: `[1, 2,]` has two items.
    void Items(std::vector<Node>& items, std::string_view closing, Node (Parser::*item)()) {
        while (!Accept(closing)) {
            items.push_back((this->*item)());
            if (Peek().text != closing && !Accept(",")) FailExpecting(fmt::format("',' or '{}'", closing));
        }
    }

    std::vector<Node> Parameters() {
        std::vector<Node> parameters;
        Expect("(");
        Items(parameters, ")", &Parser::Binding);
        return parameters;
    }

    Node Binding() {
        Node node = Start(Named);
        node.text = Word();
        // Without a child it is a parameter that the user must supply.
        if (Accept("=")) node.children.push_back(Expression());
        return node;
    }

    Node Argument() { return Peek(1).text == "=" ? Binding() : Expression(); }

    Node Braces() {
        Node block = Start(Block);
        Expect("{");
        while (!Accept("}")) {
            if (Accept(";")) continue;
            block.children.push_back(Statement());
            if (Peek().text != "}" && !Accept(";")) FailExpecting("the end of the line");
        }
        return block;
    }

    Node Statement() {
        // Comes before the keywords, so even a word such as `paint` can be the name of a local.
        if (Peek(1).text == "=") return Binding();
        const int line = Peek().line;
        if (Accept("for")) {
            const std::string variable = Word();
            Expect("in");
            return {For, line, variable, {Expression(), Braces()}};
        }
        // A missing `else` becomes an empty block, so that an If has three children either way.
        // `else` must be followed by braces, so `else if` is not accepted.
        if (Accept("if"))
            return {If, line, "", {Expression(), Braces(), Accept("else") ? Braces() : Start(Block)}};
        if (Accept("paint")) {
            // The softness is optional and is filled in as 0, which keeps the region at index 2.
            Node paint{Paint, line, "", {Expression(), Accept(",") ? Expression() : Node{Number, line, "0"}}};
            Expect(":");
            paint.children.push_back(Expression());
            return paint;
        }
        // Whether this is a colour or a thing by itself shows only at the colon behind it.
        Node first = Expression();
        return Accept(":") ? Node{Part, line, "", {first, Expression()}} : first;
    }

    Node Expression() { return Operation(0); }

    // Each level reads its operands from the next tighter one, and the loop groups from the left:
    // `7 - 2 - 1` becomes (7 - 2) - 1, which is 4.
    Node Operation(size_t level) {
        if (level == kOperators.size()) return Operand();
        Node left = Operation(level + 1);
        while (std::ranges::count(kOperators[level], Peek().text) > 0) {
            const Token& symbol = _tokens[_next++];
            left = {Call, symbol.line, symbol.text, {std::move(left), Operation(level + 1)}};
        }
        return left;
    }

    Node Operand() {
        // A minus becomes a multiplication by -1. It covers the dots and brackets behind it, so
        // `-a.f(b)` is -1 times f(a, b).
        if (const int line = Peek().line; Accept("-"))
            return {Call, line, "*", {{Number, line, "-1"}, Operand()}};
        Node operand = Primary();
        // Each round wraps what has been read so far as the first argument of the next call:
        // `a.at(2, 3).ring(4)` becomes ring(at(a, 2, 3), 4). The parentheses may be left out when
        // nothing else is passed.
        while (Peek().text == "." || Peek().text == "[") {
            Node call = Start(Call);
            call.children.push_back(std::move(operand));
            if (Accept("[")) {
                call.text = "[]";
                Items(call.children, "]", &Parser::Expression);
            } else {
                Expect(".");
                call.text = Word();
                if (Accept("(")) Items(call.children, ")", &Parser::Argument);
            }
            operand = std::move(call);
        }
        return operand;
    }

    Node Primary() {
        if (Peek().text == "{") return Braces();
        if (Accept("(")) {
            Node inner = Expression();
            Expect(")");
            return inner;
        }
        if (Node list = Start(List); Accept("[")) {
            Items(list.children, "]", &Parser::Expression);
            return list;
        }
        // These refer to the token itself, so they stay valid when `_next` moves on.
        const auto& [kind, text, line] = Peek();
        if (kind == Token::Kind::Symbol || kind == Token::Kind::End) FailExpecting("a value");
        _next++;
        if (kind == Token::Kind::Number) return {Number, line, text};
        if (kind == Token::Kind::Color) return {Color, line, text.substr(1)};
        if (kind == Token::Kind::String) return {String, line, text.substr(1, text.size() - 2)};
        // The parentheses matter even when empty: a Name may be a local, whereas a Call is looked
        // up only among definitions, operators and builtins.
        if (!Accept("(")) return {Name, line, text};
        Node call{Call, line, text};
        Items(call.children, ")", &Parser::Argument);
        return call;
    }

    const Source& _source;
    std::vector<Token> _tokens;
    size_t _next = 0;
    // Settings that Define copies into each model.
    std::vector<Node> _defaults;
};

}  // namespace

ModelFile ParseModelFile(const Source& source) {
    return Parser(source).File();
}

}  // namespace Bake
