/*
 * Walks the syntax tree of one definition and returns the Value that it stands for. Expressions
 * return their value directly, while the statements of a block append to a shared list that Gather
 * joins at the end. Each use of a definition gets an Interpreter of its own, with fresh locals and
 * one more level of depth, so a definition cannot see the names of its user. A std::logic_error
 * thrown while a node is evaluated leaves as a SourceError with file and line.
 */
#include "bake/models/language/interpreter.h"

#include "engine/base/color.h"
#include "engine/base/strings.h"

namespace Bake {
namespace {

using Kind = Node::Kind;

// Evaluation starts at depth 0, so 40 uses may be nested and the next one fails. Without a limit,
// a definition that uses itself would overflow the stack.
constexpr int kDeepestUse = 40;

const Builtins& AllBuiltins() {
    static const Builtins builtins = [] {
        Builtins all;
        AddShapeBuiltins(all);
        AddPlacingBuiltins(all);
        AddValueBuiltins(all);
        return all;
    }();
    return builtins;
}

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    // std::invalid_argument is a std::logic_error, which is the kind that Blaming catches to add
    // the line.
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

Material ParseColor(const std::string& digits) {
    const Color color = Color::Hex(std::stoul(digits, nullptr, 16));
    return {{color.r, color.g, color.b}};
}

// One use of one definition.
class Interpreter {
public:
    Interpreter(const Library& library, Defined within, int depth)
        : _library(library), _within(within), _depth(depth) {}

    Value Evaluate(const Node& node) {
        return Blaming(node, [&]() -> Value {
            switch (node.kind) {
                case Kind::Number: return {std::stof(node.text)};
                case Kind::Color: return {ParseColor(node.text)};
                case Kind::String: return {node.text};
                case Kind::List: return {EvaluateAll(node.children)};
                case Kind::Block: return Block(node);
                case Kind::Name: return Name(node);
                case Kind::Call: return Call(node);
                default: Fail("only a piece takes arguments by name");
            }
        });
    }

private:
    template <class Work>
    std::invoke_result_t<Work> Blaming(const Node& node, Work work) {
        try {
            return work();
        } catch (const std::logic_error& error) {
            const std::string subject = node.kind == Kind::Call ? node.text + ": " : "";
            // The file is the one whose text is being evaluated: a bad argument is blamed on the
            // user's file, a bad default on the definition's. For `scale(a, 0)` the message reads
            // `scale: cannot scale by 0`.
            throw SourceError(_within.file->path, node.line, subject + error.what());
        }
    }

    Values EvaluateAll(const std::vector<Node>& nodes) {
        Values values;
        for (const Node& node : nodes) values.push_back(Evaluate(node));
        return values;
    }

    Value Name(const Node& node) {
        if (const auto local = _locals.find(node.text); local != _locals.end()) return local->second;
        // A bare name is a use without arguments, so a piece works here if all its parameters have
        // defaults.
        if (const auto defined = _library.Find(node.text, _within)) return Use(*defined, {});
        Fail("nothing is called '{}'", node.text);
    }

    Value Call(const Node& node) {
        const auto defined = _library.Find(node.text, _within);
        const auto builtin = AllBuiltins().find(node.text);
        const bool isBuiltin = builtin != AllBuiltins().end();
        // A toy called "box" must not hide the shape.
        if (defined && (!isBuiltin || (defined->definition->kind == Definition::Kind::Piece &&
                                       defined->file == _within.file))) {
            // The arguments go on unevaluated, because Use must still tell the named ones from the
            // others.
            return Use(*defined, node.children);
        }
        const Values values = EvaluateAll(node.children);
        if (auto result = Operate(node.text, values)) return *result;
        if (!isBuiltin) Fail("there is no such function or piece");
        Arguments arguments(values);
        Value result = builtin->second(arguments);
        // Checked after the call, since a builtin decides while it runs how many optional
        // arguments it takes.
        if (arguments.Left() > 0) Fail("too many arguments");
        return result;
    }

    Value Use(const Defined& defined, const std::vector<Node>& arguments) {
        static const std::vector<Node> kNone;
        const Definition& definition = *defined.definition;
        // A model is used without its settings: none of them becomes a local, and any argument is
        // one too many.
        const std::vector<Node>& parameters = definition.IsModel() ? kNone : definition.parameters;
        if (_depth == kDeepestUse) Fail("'{}' is made of itself", definition.name);
        if (arguments.size() > parameters.size()) Fail("too many arguments");

        Interpreter inner(_library, defined, _depth + 1);
        // A position counts the named arguments before it, and a parameter that is given twice
        // keeps the later value.
        for (size_t i = 0; i < arguments.size(); i++) {
            const bool isNamed = arguments[i].kind == Kind::Named;
            const std::string& name = (isNamed ? arguments[i] : parameters[i]).text;
            if (std::ranges::count(parameters, name, &Node::text) == 0)
                Fail("it has no parameter '{}'", name);
            // Evaluated by this interpreter and not by `inner`, because an argument may name the
            // user's locals.
            inner._locals[name] = Evaluate(isNamed ? arguments[i].children[0] : arguments[i]);
        }
        // Defaults are worked out inside the definition, in order, once the arguments are bound.
        // With `p(a, b = a * 2)`, the call `p(3)` binds a to 3 and then b to 6.
        for (const Node& parameter : parameters) {
            if (inner._locals.contains(parameter.text)) continue;
            if (parameter.children.empty()) Fail("'{}' needs its '{}'", definition.name, parameter.text);
            inner._locals[parameter.text] = inner.Evaluate(parameter.children[0]);
        }
        return inner.Evaluate(definition.body);
    }

    Value Block(const Node& block) {
        // Names that are set or changed inside the block go back to what they were when it ends.
        const auto outer = _locals;
        Values things;
        Run(block, things);
        _locals = outer;
        return Gather(things);
    }

    // Opens no scope of its own, so the bodies of `for` and `if` write to the locals of the block
    // around them. After `n = 0`, a loop over [1, 2] that runs `n = n + i` leaves n at 3.
    void Run(const Node& block, Values& things) {
        for (const Node& statement : block.children) Blaming(statement, [&] { Execute(statement, things); });
    }

    void Execute(const Node& statement, Values& things) {
        const auto child = [&](int index) { return Evaluate(statement.children[index]); };
        switch (statement.kind) {
            case Kind::Named: _locals[statement.text] = child(0); break;
            case Kind::If: Run(statement.children[child(0).As<float>() != 0 ? 1 : 2], things); break;
            case Kind::For:
                for (const Value list = child(0); const Value& item : list.As<Values>()) {
                    _locals[statement.text] = item;
                    Run(statement.children[1], things);
                }
                break;
            case Kind::Part: things.push_back({Parts{{child(0).As<Material>(), child(1).AsShape()}}}); break;
            case Kind::Paint:
                // The node holds colour, softness, region, but Paint takes the region before the
                // softness.
                PaintLast(things, {child(0).As<Material>(), child(2).AsShape(), child(1).As<float>()});
                break;
            default:
                // The check below drops what Gather returns and wants only its exception. Block
                // still gathers the whole list at the end.
                things.push_back(Evaluate(statement));
                // Checked now, so that the mistake is reported on this line.
                if (!things.back().If<Parts>() || !things.front().If<Parts>())
                    Gather({things.front(), things.back()});
        }
    }

    static void PaintLast(Values& things, const Paint& paint) {
        Parts* parts = things.empty() ? nullptr : std::get_if<Parts>(&things.back().held);
        if (!parts) Fail("paint goes on the coloured part before it, and there is none");
        // The last thing may be a whole piece, and then each of its parts gets the paint, after
        // the paints it already has.
        for (Part& part : *parts) part.paints.push_back(paint);
    }

    // Must outlive the interpreter and stay unchanged meanwhile, as `_within` points into its
    // files.
    const Library& _library;
    Defined _within;
    int _depth;
    std::map<std::string, Value> _locals;
};

}  // namespace

Value Evaluate(const Library& library, const Defined& within, const Node& expression) {
    return Interpreter(library, within, 0).Evaluate(expression);
}

}  // namespace Bake
