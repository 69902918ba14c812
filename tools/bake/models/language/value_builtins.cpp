// The operators, and the functions of numbers and colours.
#include "bake/models/language/value.h"

namespace Bake {
namespace {

// Comparisons and "&" give 1 for true and 0 for false. Operate also uses the keys as its list of
// known symbols, so an operator on shapes needs an entry here too.
const std::map<std::string_view, float (*)(float, float)> kArithmetic{
    {"+", [](float a, float b) { return a + b; }},
    {"-", [](float a, float b) { return a - b; }},
    {"*", [](float a, float b) { return a * b; }},
    {"/", [](float a, float b) { return a / b; }},
    {"%", [](float a, float b) { return std::fmod(a, b); }},
    {"<", [](float a, float b) -> float { return a < b; }},
    {">", [](float a, float b) -> float { return a > b; }},
    {"<=", [](float a, float b) -> float { return a <= b; }},
    {">=", [](float a, float b) -> float { return a >= b; }},
    {"==", [](float a, float b) -> float { return a == b; }},
    {"!=", [](float a, float b) -> float { return a != b; }},
    {"&", [](float a, float b) -> float { return a != 0 && b != 0; }}};

// Stops infinities and NaN where they arise: 1 / 0 and sqrt(-1) both throw here instead of
// travelling on into a shape.
Value Finite(float number) {
    if (!std::isfinite(number)) throw std::invalid_argument("the result is not a number");
    return {number};
}

// Lists are worked on item by item.
Value Calculate(float (*operation)(float, float), const Value& a, const Value& b) {
    // A single value is paired with each item, so [1, 2] * 10 gives [10, 20], while two lists pair
    // up by position. Nested lists recurse until both sides are plain values, which As then
    // requires to be numbers.
    const Values* left = a.If<Values>();
    const Values* right = b.If<Values>();
    if (!left && !right) return Finite(operation(a.As<float>(), b.As<float>()));
    if (left && right && left->size() != right->size())
        throw std::invalid_argument("the lists differ in length");
    Values items;
    for (size_t i = 0; i < (left ? left : right)->size(); i++) {
        items.push_back(Calculate(operation, left ? (*left)[i] : a, right ? (*right)[i] : b));
    }
    return {items};
}

Value Item(const Values& operands) {
    const Values& items = operands[0].As<Values>();
    // An index past the end wraps round: in a list of 3, index 4 gives item 1. Negative ones must
    // be refused before the %, where they would turn into huge unsigned numbers. A missing index
    // becomes -1 and is refused the same way.
    const int index = operands.size() == 2 ? RoundToInt(operands[1].As<float>()) : -1;
    if (items.empty() || index < 0) throw std::invalid_argument("the list has no such item");
    return items[index % items.size()];
}

// The same from 0 to 1 for the same seed, on every machine.
float Noise(float seed) {
    // Seeds are told apart in steps of a thousandth. The + 1 keeps seed 0 from giving zero bits,
    // which the mixing below would leave at zero. Unsigned overflow wraps by definition, so the
    // result does not depend on the machine.
    auto bits = static_cast<uint32_t>(RoundToInt(seed * 1000) + 1) * 0x9E3779B1u;
    for (const uint32_t prime : {0x85EBCA6Bu, 0xC2B2AE35u}) bits = (bits ^ bits >> 15) * prime;
    // The upper 24 bits fit a float exactly, so the result stays below 1.
    return (bits >> 8) / float(1 << 24);
}

// Changes are collected first and written at the end, so red to blue and blue to red in one call
// swap the two instead of merging them. The pointers lead into the local copy of the parts, whose
// lists must not grow or shrink in between. Each pair has to match something, or the call fails.
Value Recolor(Arguments& in) {
    Parts parts = in.Next().As<Parts>();
    std::vector<std::pair<Material*, Material>> changes;
    do {
        const Material from = in.Color(), to = in.Color();
        const size_t before = changes.size();
        for (Part& part : parts) {
            if (part.material == from) changes.emplace_back(&part.material, to);
            for (Paint& paint : part.paints) {
                if (paint.material == from) changes.emplace_back(&paint.material, to);
            }
        }
        if (changes.size() == before) throw std::invalid_argument("nothing has the colour to be replaced");
    } while (in.Left() > 0);
    for (const auto& [material, to] : changes) *material = to;
    return {parts};
}

void AddColorBuiltins(Builtins& builtins) {
    // Takes the colour from the arguments before `change` reads the rest. The clamp afterwards
    // lets a change overshoot, such as a mix by more than 1, without leaving the range 0 to 1.
    const auto add = [&](const char* name, std::function<void(Material&, Arguments&)> change) {
        builtins[name] = [change](Arguments& in) {
            Material material = in.Color();
            change(material, in);
            material.color = glm::clamp(material.color, 0.0f, 1.0f);
            return Value{material};
        };
    };
    add("light", [](Material& m, Arguments& in) { m.color = Lerp(m.color, Vec3(1), in.Number(0.3f)); });
    // Deeper as well as darker: a toy never turns grey.
    add("dark", [](Material& m, Arguments& in) {
        // With the default 0.2 a channel of 0.5 becomes 0.5^1.2 * 0.84, about 0.37, while 1
        // becomes 0.84. The power lowers weak channels more than strong ones, which deepens the
        // colour. The clamp keeps the last factor at 0.2 or more.
        const float amount = Clamp01(in.Number(0.2f));
        m.color = glm::pow(m.color, Vec3(1 + amount)) * (1 - amount * 0.8f);
    });
    add("mix", [](Material& m, Arguments& in) {
        const Vec3 other = in.Color().color;
        m.color = Lerp(m.color, other, in.Number(0.5f));
    });
    for (const auto& [name, finish] : {std::pair{"gloss", Finish::Gloss},
                                       {"matte", Finish::Matte},
                                       {"metal", Finish::Metal},
                                       {"glow", Finish::Glow}}) {
        add(name, [finish](Material& m, Arguments&) { m.finish = finish; });
    }
    builtins["recolor"] = Recolor;
}

}  // namespace

// The left operand picks the meaning. Every symbol in the table reads two operands, so the caller
// must pass both.
std::optional<Value> Operate(std::string_view symbol, const Values& operands) {
    if (symbol == "[]") return Item(operands);
    const auto arithmetic = kArithmetic.find(symbol);
    if (arithmetic == kArithmetic.end()) return std::nullopt;

    const Value &a = operands[0], &b = operands[1];
    // Reshape works on each part of `a`, while `b` serves only as a shape. Other symbols fall
    // through to Calculate, where a shape beside a number fails as not being a number.
    if (a.If<Shape>() || a.If<Parts>()) {
        if (symbol == "+") return Gather(operands);
        if (symbol == "-") return Reshape(a, [&](const Shape& shape) { return Cut(shape, b.AsShape(), 0); });
        if (symbol == "&") return Reshape(a, [&](const Shape& shape) { return Clip(shape, b.AsShape(), 0); });
    }
    return Calculate(arithmetic->second, a, b);
}

void AddValueBuiltins(Builtins& builtins) {
    const auto add = [&](const char* name, float (*function)(Arguments&)) {
        builtins[name] = [function](Arguments& in) { return Finite(function(in)); };
    };
    // Angles are in degrees: sin(90) is 1.
    add("sin", [](Arguments& in) { return std::sin(glm::radians(in.Number())); });
    add("cos", [](Arguments& in) { return std::cos(glm::radians(in.Number())); });
    add("sqrt", [](Arguments& in) { return std::sqrt(in.Number()); });
    add("abs", [](Arguments& in) { return std::abs(in.Number()); });
    add("floor", [](Arguments& in) { return std::floor(in.Number()); });
    // C++ does not fix which Number() runs first; for min and max the order makes no difference.
    add("min", [](Arguments& in) { return std::min(in.Number(), in.Number()); });
    add("max", [](Arguments& in) { return std::max(in.Number(), in.Number()); });
    add("random", [](Arguments& in) { return Noise(in.Number()); });
    // Counts from 0, so range(3) gives 0, 1, 2. Count refuses anything below 1, so the list is
    // never empty.
    builtins["range"] = [](Arguments& in) {
        Values numbers;
        for (int i = 0, count = in.Count(); i < count; i++) numbers.push_back({float(i)});
        return Value{numbers};
    };
    AddColorBuiltins(builtins);
}

}  // namespace Bake
