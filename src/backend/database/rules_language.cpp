/*
 * Compiles the text of an access rule into a tree and evaluates that tree against a scope of
 * snapshots and variables. The text is first cut into tokens, a recursive-descent parser then
 * builds the nodes, and the evaluator walks them for each question put to Allows. Mistakes in the
 * text surface while parsing, as std::invalid_argument with a position. Failures during
 * evaluation, such as a wrong type, are thrown as Failed and turned into a refusal by Allows.
 */
#include "backend/database/rules_language.h"

#include <regex>
#include <variant>

namespace Backend {
namespace {

// Why an evaluation fails; the rule then refuses.
struct Failed {};

// Only a place in a view: nothing is read until a method such as val() or exists() asks. The view
// is borrowed and must outlive the snapshot.
struct Snap {
    const TreeView* view;
    Path path;
};

// A value as expressions hold it: JSON (also the maps of auth), a snapshot, or a list of texts.
using Datum = std::variant<Value, Snap, std::vector<Value>>;

// Names and symbols carry their text, literals carry their value and an empty text. The offset in
// the rule is kept for error messages.
struct Token {
    enum Type { Name, Literal, Symbol, End } type;
    std::string text;
    Value value;
    size_t at;
};

constexpr int kMostRepetitions =
    1000;  // The most that a repetition's bound may say, as the hosted rules allow.

// The first match wins, so a symbol must stand before any shorter one that it starts with. With
// "==" ahead of "===", the text "a === b" would leave a lone "=", which is no symbol.
constexpr std::string_view kSymbols[] = {"===", "!==", "==", "!=", "<=", ">=", "&&", "||",
                                         "<",   ">",   "+",  "-",  "*",  "/",  "%",  "!",
                                         "?",   ":",   ".",  ",",  "(",  ")",  "[",  "]"};

// Being noreturn lets Primary end with a call to this instead of a return.
[[noreturn]] void Invalid(size_t at, const std::string& reason) {
    throw std::invalid_argument(fmt::format("at {}: {}", at, reason));
}

// Expects the position at the opening quote and leaves it just past the closing one.
Value ReadText(const std::string& text, size_t& at) {
    const char quote = text[at++];
    std::string content;
    while (at < text.size() && text[at] != quote) {
        // Skipping the backslash takes the next character as content, so 'it\'s' reads as it's and
        // does not end at the inner quote.
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        content += text[at++];
    }
    if (at++ >= text.size()) Invalid(at, "a text is not closed");
    return content;
}

// A regular expression is written /like this/i, and only as the argument of matches().
bool IsRegexPlace(const std::vector<Token>& tokens) {
    // Judged by the last two tokens alone; a slash anywhere else is read as a division.
    const size_t count = tokens.size();
    return count >= 2 && tokens[count - 1].text == "(" && tokens[count - 2].text == "matches";
}

Value ReadRegex(const std::string& text, size_t& at) {
    std::string pattern;
    for (++at; at < text.size() && text[at] != '/'; ++at) {
        // Unlike in a quoted text, the backslash is kept, because the expression needs it. Taking
        // it together with the next character keeps an escaped slash from ending the pattern.
        if (text[at] == '\\' && at + 1 < text.size()) pattern += text[at++];
        pattern += text[at];
    }
    if (at++ >= text.size()) Invalid(at, "a regular expression is not closed");
    // What follows an even number of backslashes is not escaped.
    static const std::string kUnescaped = R"((^|[^\\])(\\\\)*)";
    // The library counts the digits of a back-reference into a number that they may overflow.
    static const std::regex kLongBackReference(kUnescaped + R"(\\[0-9]{3})");
    if (std::regex_search(pattern, kLongBackReference)) Invalid(at, "a back-reference beyond the 99th group");
    // It counts a repetition's bounds into a number too, and a large bound makes an expression too large to
    // run.
    static const std::regex kRepetition(kUnescaped + R"(\{([0-9]*)(,([0-9]*))?)");
    for (auto match = std::sregex_iterator(pattern.begin(), pattern.end(), kRepetition);
         match != std::sregex_iterator(); ++match) {
        // Groups 1 and 2 belong to kUnescaped, so the lower bound is group 3 and the upper one
        // group 5. In "a{2,5000}" group 5 is "5000", which is refused; in "a{2,}" it is empty and
        // passes.
        for (const int bound : {3, 5}) {
            const std::string digits = (*match)[bound].str();
            // The length is tested first, since stoi throws on a number too long for an int.
            if (digits.size() > 4 || (!digits.empty() && std::stoi(digits) > kMostRepetitions))
                Invalid(at, "a repetition beyond 1000");
        }
    }
    std::string flags;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) flags += text[at++];
    if (flags != "" && flags != "i") Invalid(at, "the only flag is i");
    // Compiled here only as a test; matches() builds the expression again from its text. Allows
    // does not catch a regex_error, so a malformed pattern has to be refused while parsing.
    try {
        (void)std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        Invalid(at, "an invalid regular expression");
    }
    // A list of pairs that each begin with a text becomes a JSON object, whose two members
    // matches() reads back.
    return {{"regex", pattern}, {"flags", flags}};
}

std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = text[at];
        const size_t start = at;
        if (std::isspace(c)) {
            ++at;
        } else if (std::isalpha(c) || c == '_' || c == '$') {
            while (at < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_' || text[at] == '$'))
                ++at;
            tokens.push_back({Token::Name, text.substr(start, at - start), nullptr, start});
        } else if (std::isdigit(c)) {
            while (at < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.'))
                ++at;
            // Digits and dots are gathered loosely and the JSON parser decides, so "1.2.3" and
            // "007" are refused. A minus sign is a symbol of its own and not part of the number.
            Value number = Value::parse(text.substr(start, at - start), nullptr, false);
            if (number.is_discarded()) Invalid(start, "an invalid number");
            tokens.push_back({Token::Literal, "", std::move(number), start});
        } else if (c == '\'' || c == '"') {
            tokens.push_back({Token::Literal, "", ReadText(text, at), start});
        } else if (c == '/' && IsRegexPlace(tokens)) {
            tokens.push_back({Token::Literal, "", ReadRegex(text, at), start});
        } else {
            const auto symbol = std::ranges::find_if(kSymbols, [&](std::string_view s) {
                return std::string_view(text).substr(at).starts_with(s);
            });
            if (symbol == std::end(kSymbols)) Invalid(at, fmt::format("unexpected '{}'", text[at]));
            at += symbol->size();
            tokens.push_back({Token::Symbol, std::string(*symbol), nullptr, start});
        }
    }
    // The closing token lets the parser look at the current token without a bounds check: Primary
    // throws when it takes this one, and the other methods do not step over it.
    tokens.push_back({Token::End, "", nullptr, text.size()});
    return tokens;
}

// The parser cannot know whether a method will be called on a snapshot or a text, so it accepts a
// name from either list. A new method needs its name here as well as its code in the evaluator.
constexpr std::string_view kSnapshotMethods[] = {"val",         "child",    "parent",      "hasChild",
                                                 "hasChildren", "exists",   "getPriority", "isNumber",
                                                 "isString",    "isBoolean"};
constexpr std::string_view kTextMethods[] = {"contains",    "beginsWith",  "endsWith", "replace",
                                             "toLowerCase", "toUpperCase", "matches"};

}  // namespace

// The order of the parts is fixed by the type: left and right for Binary; condition, yes and no
// for Choice; object and key for Index; the object and then its arguments for Call. The parser and
// the evaluator must agree on it.
struct RuleExpression::Node {
    enum class Type { Literal, Variable, Member, Index, Call, Not, Negate, Binary, Choice, List } type;
    std::string name;  // Of a variable, a member, a method or an operator.
    Value literal;
    std::vector<std::unique_ptr<Node>> parts;
};

namespace {

using Node = RuleExpression::Node;
using NodePtr = std::unique_ptr<Node>;

NodePtr Make(Node::Type type, std::string name = {}, std::vector<NodePtr> parts = {}) {
    auto node = std::make_unique<Node>();
    node->type = type;
    node->name = std::move(name);
    node->parts = std::move(parts);
    return node;
}

// Builds the list by moving, because the elements of an initializer list are const and a
// unique_ptr cannot be copied. The parameters are references, so nothing is moved before all
// arguments are evaluated, and a call may safely parse further in its last one.
template <class... T>
std::vector<NodePtr> Parts(T&&... parts) {
    std::vector<NodePtr> list;
    (list.push_back(std::move(parts)), ...);
    return list;
}

// Operators by precedence, loosest first, all binding to the left.
const std::vector<std::vector<std::string_view>> kLevels = {
    {"||"}, {"&&"}, {"==", "!=", "===", "!=="}, {"<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};

// Each method consumes the tokens of one construct and calls the method for the next tighter one:
// Choice, Level, Unary, Postfix, Primary. Brackets and arguments lead back to Choice. The list of
// names is held by reference and must outlive the parser.
class Parser {
public:
    Parser(const std::string& text, const std::vector<std::string>& names, bool isWrite)
        : _tokens(Tokenize(text)), _names(names), _isWrite(isWrite) {}

    NodePtr Whole() {
        NodePtr node = Choice();
        // Choice stops at the first token it cannot use, so "true false" would otherwise pass as
        // "true".
        if (Peek().type != Token::End) Invalid(Peek().at, "unexpected '" + Peek().text + "'");
        return node;
    }

private:
    const Token& Peek() const { return _tokens[_next]; }
    bool IsSymbol(std::string_view symbol) const {
        return Peek().type == Token::Symbol && Peek().text == symbol;
    }
    // Moves on only when the symbol matches, which lets callers try one alternative after another.
    bool Take(std::string_view symbol) { return IsSymbol(symbol) ? (++_next, true) : false; }

    void Expect(std::string_view symbol) {
        if (!Take(symbol)) Invalid(Peek().at, fmt::format("expected '{}'", symbol));
    }

    NodePtr Choice() {
        NodePtr condition = Level(0);
        if (!Take("?")) return condition;
        NodePtr yes = Choice();
        Expect(":");
        // The last part is a whole Choice again, so a ? b : c ? d : e groups as a ? b : (c ? d :
        // e).
        return Make(Node::Type::Choice, "", Parts(std::move(condition), std::move(yes), Choice()));
    }

    // Each level takes its operands from the next one, which binds tighter. In "1 + 2 * 3" the
    // level of "+" gets 1 on its left and the finished product 2 * 3 on its right.
    NodePtr Level(size_t level) {
        if (level == kLevels.size()) return Unary();
        NodePtr left = Level(level + 1);
        while (Peek().type == Token::Symbol && std::ranges::count(kLevels[level], Peek().text)) {
            std::string op = _tokens[_next++].text;
            // What has been read so far becomes the left operand, so "10 - 3 - 2" is (10 - 3) - 2
            // = 5.
            left = Make(Node::Type::Binary, std::move(op), Parts(std::move(left), Level(level + 1)));
        }
        return left;
    }

    // A sign binds looser than a postfix and tighter than any binary operator: "!a.b == c" means
    // (!(a.b)) == c.
    NodePtr Unary() {
        if (Take("!")) return Make(Node::Type::Not, "", Parts(Unary()));
        if (Take("-")) return Make(Node::Type::Negate, "", Parts(Unary()));
        return Postfix(Primary());
    }

    // Wraps the node once for each suffix, so in "data.child('a').val()" the call of val holds the
    // call of child as its object.
    NodePtr Postfix(NodePtr node) {
        while (true) {
            if (Take("[")) {
                node = Make(Node::Type::Index, "", Parts(std::move(node), Choice()));
                Expect("]");
            } else if (Take(".")) {
                if (Peek().type != Token::Name) Invalid(Peek().at, "expected a name");
                std::string name = _tokens[_next++].text;
                if (!Take("(")) {
                    node = Make(Node::Type::Member, std::move(name), Parts(std::move(node)));
                    continue;
                }
                const bool isKnown =
                    std::ranges::count(kSnapshotMethods, name) || std::ranges::count(kTextMethods, name);
                // The name and the "(" have both been taken by now, so the name lies two tokens
                // back.
                if (!isKnown) Invalid(_tokens[_next - 2].at, "no such method: " + name);
                std::vector<NodePtr> parts = Parts(std::move(node));
                // An empty list is settled first, because the loop needs at least one argument. A
                // comma before the ")" is therefore an error.
                if (!Take(")")) {
                    do parts.push_back(Choice());
                    while (Take(","));
                    Expect(")");
                }
                node = Make(Node::Type::Call, std::move(name), std::move(parts));
            } else {
                return node;
            }
        }
    }

    NodePtr Primary() {
        // The reference stays valid while deeper calls advance, since the tokens do not change
        // after construction.
        const Token& token = _tokens[_next++];
        if (token.type == Token::Literal) {
            NodePtr node = Make(Node::Type::Literal);
            node->literal = token.value;
            return node;
        }
        if (token.type == Token::Name) {
            // The tokenizer hands these over as names; they become literals before any variable is
            // looked up.
            if (token.text == "true" || token.text == "false" || token.text == "null") {
                NodePtr node = Make(Node::Type::Literal);
                node->literal = token.text == "null" ? Value() : Value(token.text == "true");
                return node;
            }
            static constexpr std::string_view kVariables[] = {"auth", "now", "root", "data"};
            // An unknown name is refused when the rule is parsed, not when it is first asked.
            // newData is known only in a write rule.
            const bool isKnown = std::ranges::count(kVariables, token.text) ||
                                 std::ranges::count(_names, token.text) ||
                                 (_isWrite && token.text == "newData");
            if (!isKnown) {
                Invalid(token.at, "unknown variable " + token.text);
            }
            return Make(Node::Type::Variable, token.text);
        }
        if (token.text == "(") {
            NodePtr node = Choice();
            Expect(")");
            return node;
        }
        if (token.text == "[") {
            std::vector<NodePtr> items;
            if (!Take("]")) {
                do items.push_back(Choice());
                while (Take(","));
                Expect("]");
            }
            return Make(Node::Type::List, "", std::move(items));
        }
        Invalid(token.at,
                token.type == Token::End ? "the rule ends too soon" : "unexpected '" + token.text + "'");
    }

    std::vector<Token> _tokens;
    const std::vector<std::string>& _names;
    bool _isWrite;
    size_t _next = 0;
};

// Snapshots and lists are no values, so comparing data itself instead of data.val() fails. The
// result refers into the datum, which must outlive it.
const Value& AsValue(const Datum& datum) {
    if (!std::holds_alternative<Value>(datum)) throw Failed();
    return std::get<Value>(datum);
}

// There is no conversion to a truth value: 1, a text or null as a condition makes the rule refuse.
bool AsBool(const Datum& datum) {
    const Value& value = AsValue(datum);
    if (!value.is_boolean()) throw Failed();
    return value.get<bool>();
}

const std::string& AsText(const Datum& datum) {
    const Value& value = AsValue(datum);
    if (!value.is_string()) throw Failed();
    return value.get_ref<const std::string&>();
}

// Whole numbers stay whole, so that they compare exactly with stored ones.
Value Arithmetic(const std::string& op, const Value& a, const Value& b) {
    // Both sides must be texts to be joined; a text plus a number fails on the next line.
    if (op == "+" && a.is_string() && b.is_string()) return a.get<std::string>() + b.get<std::string>();
    if (!a.is_number() || !b.is_number()) throw Failed();
    // Division always goes on to the doubles below, so 7 / 2 is 3.5. So does a sum, difference or
    // product that overflows, since the builtins then return true: 9223372036854775807 + 1 becomes
    // about 9.22e18.
    if (a.is_number_integer() && b.is_number_integer() && op != "/") {
        const int64_t x = a.get<int64_t>(), y = b.get<int64_t>();
        int64_t result = 0;
        if (op == "+" && !__builtin_add_overflow(x, y, &result)) return result;
        if (op == "-" && !__builtin_sub_overflow(x, y, &result)) return result;
        if (op == "*" && !__builtin_mul_overflow(x, y, &result)) return result;
        // An integer remainder by zero is undefined in C++, so it has to fail before the division.
        if (op == "%" && y == 0) throw Failed();
        if (op == "%") return y == -1 ? 0 : x % y;  // The smallest number's remainder would trap.
    }
    const double x = a.get<double>(), y = b.get<double>();
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (op == "/") return x / y;
    return std::fmod(x, y);
}

// A text's length as the hosted rules count it: in UTF-16 units, so that a character beyond the first 65,536
// counts twice and any other once, however many bytes it takes here.
size_t Utf16Length(const std::string& text) {
    // The letters "A" and "é" and one emoji take 1 + 2 + 4 = 7 bytes here and count 1 + 1 + 2 = 4.
    size_t length = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++length;  // Each character starts with one byte that continues none.
        if (byte >= 0xF0) ++length;           // Four bytes: a pair of surrogates.
    }
    return length;
}

bool Compare(const std::string& op, const Value& a, const Value& b) {
    // Equality takes any two values, and a text is simply unequal to a number. The orderings below
    // need two numbers or two texts, so null < 5 fails and does not give false.
    if (op == "==" || op == "===") return a == b;
    if (op == "!=" || op == "!==") return a != b;
    const bool comparable = (a.is_number() && b.is_number()) || (a.is_string() && b.is_string());
    if (!comparable) throw Failed();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

class Evaluator {
public:
    explicit Evaluator(const RuleScope& scope) : _scope(scope) {}

    Datum Evaluate(const Node& node) const {
        switch (node.type) {
            case Node::Type::Literal: return node.literal;
            case Node::Type::Variable: return Variable(node.name);
            case Node::Type::Member: return MemberOf(Evaluate(*node.parts[0]), node.name);
            case Node::Type::Index:
                return IndexOf(AsValue(Evaluate(*node.parts[0])), AsValue(Evaluate(*node.parts[1])));
            case Node::Type::Call: return Call(node);
            case Node::Type::Not: return !AsBool(Evaluate(*node.parts[0]));
            // Negation is a subtraction from 0, and so fails on anything but a number.
            case Node::Type::Negate: return Arithmetic("-", 0, AsValue(Evaluate(*node.parts[0])));
            // Only the chosen branch is evaluated, so a failure in the other one does no harm.
            case Node::Type::Choice: return Evaluate(*node.parts[AsBool(Evaluate(*node.parts[0])) ? 1 : 2]);
            case Node::Type::List: {
                std::vector<Value> items;
                for (const auto& part : node.parts) items.push_back(AsValue(Evaluate(*part)));
                return items;
            }
            case Node::Type::Binary: break;
        }
        const std::string& op = node.name;
        if (op == "&&" || op == "||") {
            const bool left = AsBool(Evaluate(*node.parts[0]));
            // A true left side settles "||" and a false one settles "&&". The right side is then
            // not evaluated, so "!data.exists() || data.val() > 3" holds for a missing node
            // although null > 3 would fail. A failure on the left still refuses the whole rule.
            if (left == (op == "||")) return left;
            return AsBool(Evaluate(*node.parts[1]));
        }
        // Both results are kept in locals because a and b refer into them.
        const Datum left = Evaluate(*node.parts[0]), right = Evaluate(*node.parts[1]);
        const Value &a = AsValue(left), &b = AsValue(right);
        if (op == "+" || op == "-" || op == "*" || op == "/" || op == "%") return Arithmetic(op, a, b);
        return Compare(op, a, b);
    }

private:
    Datum Variable(const std::string& name) const {
        if (name == "auth") return _scope.auth;
        if (name == "now") return _scope.now;
        // The root is the first key of the path and not the level above it: for default/a/b it is
        // default. Like data, it shows the state before the write.
        if (name == "root") return Snap{_scope.before, {_scope.path.at(0)}};
        if (name == "data") return Snap{_scope.before, _scope.path};
        if (name == "newData") {
            // The scope of a read has no state afterwards, and the rule fails if it asks for one.
            if (!_scope.after) throw Failed();
            return Snap{_scope.after, _scope.path};
        }
        const auto variable = _scope.variables.find(name);
        // The parser has checked the name, but this scope may still lack a value for it.
        if (variable == _scope.variables.end()) throw Failed();
        return Value(variable->second);
    }

    static Datum MemberOf(const Datum& object, const std::string& name) {
        const Value& value = AsValue(object);
        if (value.is_object()) return Member(value, name);
        // Only a text has a computed length; on an object, "length" is looked up like any other
        // member.
        if (value.is_string() && name == "length") return Utf16Length(value.get_ref<const std::string&>());
        throw Failed();
    }

    static Datum IndexOf(const Value& object, const Value& key) {
        if (object.is_object() && key.is_string()) return Member(object, key.get<std::string>());
        if (object.is_array() && key.is_number_unsigned()) {
            const auto index = key.get<size_t>();
            // An index past the end gives null instead of failing: with two items, [2] is null.
            return index < object.size() ? object[index] : Value();
        }
        throw Failed();
    }

    Datum Call(const Node& node) const {
        const Datum object = Evaluate(*node.parts[0]);
        std::vector<Datum> arguments;
        // All arguments are evaluated before the method is chosen, so one that fails refuses the
        // rule even if the method would not use it.
        for (size_t i = 1; i < node.parts.size(); ++i) arguments.push_back(Evaluate(*node.parts[i]));
        const auto argument = [&](size_t i) -> const Datum& {
            // A missing argument fails here, when the method asks for it; surplus ones are
            // ignored.
            if (i >= arguments.size()) throw Failed();
            return arguments[i];
        };
        if (const auto* snap = std::get_if<Snap>(&object))
            return SnapshotMethod(*snap, node.name, argument, arguments.size());
        const std::string& text = AsText(object);
        const std::string& name = node.name;
        if (name == "toLowerCase" || name == "toUpperCase") {
            std::string changed = text;
            for (char& c : changed)
                c = static_cast<char>(name == "toLowerCase" ? std::tolower(c) : std::toupper(c));
            return changed;
        }
        if (name == "matches") {
            const Value& regex = AsValue(argument(0));
            if (!regex.is_object()) throw Failed();
            auto options = std::regex::ECMAScript;
            if (regex["flags"] == "i") options |= std::regex::icase;
            // The search finds a match anywhere in the text, so a pattern for the whole of it
            // needs ^ and $.
            return std::regex_search(text, std::regex(regex["regex"].get<std::string>(), options));
        }
        const std::string& other = AsText(argument(0));
        if (name == "contains") return text.find(other) != std::string::npos;
        if (name == "beginsWith") return text.starts_with(other);
        if (name == "endsWith") return text.ends_with(other);
        if (name == "replace") {
            const std::string& with = AsText(argument(1));
            std::string replaced;
            for (size_t at = 0;;) {
                // An empty search text counts as not found, which returns the text unchanged; it
                // would otherwise match at every step without moving on.
                const size_t found = other.empty() ? std::string::npos : text.find(other, at);
                // When nothing more is found, the length is huge and substr stops at the end,
                // which copies the rest. Replacing X by - in "aXbX" gathers "a-", then "a-b-",
                // then an empty rest. Inserted text is not searched again.
                replaced += text.substr(at, found - at);
                if (found == std::string::npos) return replaced;
                replaced += with;
                at = found + other.size();
            }
        }
        throw Failed();
    }

    template <class Argument>
    static Datum SnapshotMethod(const Snap& snap, const std::string& name, const Argument& argument,
                                size_t count) {
        const auto child = [&](const Datum& path) { return Snap{snap.view, Below(snap.path, AsText(path))}; };
        if (name == "child") return child(argument(0));
        if (name == "parent") {
            // A path of one key is the root, and asking for its parent fails.
            if (snap.path.size() < 2) throw Failed();
            return Snap{snap.view, {snap.path.begin(), snap.path.end() - 1}};
        }
        if (name == "getPriority") return Value();
        if (name == "hasChild") return snap.view->Exists(child(argument(0)).path);
        if (name == "exists") return snap.view->Exists(snap.path);
        // The value is read only now, because the methods above need no more than the path or its
        // existence.
        const Value value = snap.view->Read(snap.path);
        if (name == "val") return value;
        if (name == "isNumber") return value.is_number();
        if (name == "isString") return value.is_string();
        if (name == "isBoolean") return value.is_boolean();
        // hasChildren
        if (!value.is_object()) return false;
        if (count == 0) return true;
        const auto* names = std::get_if<std::vector<Value>>(&argument(0));
        if (!names) throw Failed();
        // Every name must be a direct key: an object with a and b fails for ['a', 'c']. An empty
        // list is satisfied, and a name that is no text gives false instead of a failure.
        return std::ranges::all_of(*names, [&](const Value& key) {
            return key.is_string() && value.contains(key.get<std::string>());
        });
    }

    const RuleScope& _scope;
};

}  // namespace

RuleExpression RuleExpression::Parse(const std::string& text, const std::vector<std::string>& names,
                                     bool isWrite) {
    RuleExpression expression;
    // The parser lives only for this statement; the tree keeps its own copies of names and
    // literals and needs neither argument afterwards.
    expression._root = Parser(text, names, isWrite).Whole();
    return expression;
}

// These are defined here, where Node is complete, because destroying or replacing the owned tree
// needs its full type.
RuleExpression::RuleExpression() = default;
RuleExpression::~RuleExpression() = default;
RuleExpression::RuleExpression(RuleExpression&&) noexcept = default;
RuleExpression& RuleExpression::operator=(RuleExpression&&) noexcept = default;

bool RuleExpression::Allows(const RuleScope& scope) const {
    // An expression that was never parsed, or that was moved from, has no tree and refuses.
    if (!_root) return false;
    try {
        const Datum result = Evaluator(scope).Evaluate(*_root);
        // The conversion stays inside the try, so a rule that ends in a number or a snapshot
        // refuses too.
        return AsBool(result);
    } catch (const Failed&) {
        return false;
    } catch (const Refusal&) {
        return false;  // A child path with a key that cannot be.
    }
}

}  // namespace Backend
