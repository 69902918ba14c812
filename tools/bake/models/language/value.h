// What an expression gives, and the arguments of a built-in function. Mistakes are thrown as
// std::invalid_argument; the interpreter adds the file and the line.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "bake/models/part.h"

namespace Bake {

struct Value;
using Values = std::vector<Value>;

struct Value {
    std::variant<float, std::string, Material, Shape, Parts, Values> held;

    template <class T>
    const T* If() const {
        return std::get_if<T>(&held);
    }

    template <class T>
    const T& As() const {
        if (const T* value = If<T>()) return *value;
        throw std::invalid_argument(
            fmt::format("expected {} but found {}", Value{T{}}.Describe(), Describe()));
    }

    std::string_view Describe() const {
        constexpr std::string_view kNames[]{"a number", "a text",         "a colour",
                                            "a shape",  "coloured parts", "a list"};
        return kNames[held.index()];
    }

    // Coloured parts serve as the shape that they make together.
    Shape AsShape() const {
        const Parts* parts = If<Parts>();
        return parts && !parts->empty() ? Union(*parts) : As<Shape>();
    }
};

// Taken from first to last. A list counts as its items, so `at(p)` and `at(1, 2, 3)` are the same.
class Arguments {
public:
    explicit Arguments(const Values& values) { Append(values); }

    size_t Left() const { return _values.size() - _next; }
    bool NextIsNumber() const { return Left() > 0 && _values[_next].If<float>(); }

    const Value& Next() {
        if (Left() == 0) throw std::invalid_argument("too few arguments");
        return _values[_next++];
    }

    float Number() { return Next().As<float>(); }
    float Number(float otherwise) { return Left() > 0 ? Number() : otherwise; }
    Vec2 Pair() { return Vec2{Number(), Number()}; }
    Vec3 Triple() { return Vec3{Number(), Number(), Number()}; }
    Shape Solid() { return Next().AsShape(); }
    Material Color() { return Next().As<Material>(); }

    float Size() {
        const float size = Number();
        if (!(size > 0)) throw std::invalid_argument("a size must be more than 0");
        return size;
    }

    int Count() {
        constexpr int kMost = 2000;
        const int count = RoundToInt(Number());
        if (count < 1 || count > kMost) throw std::invalid_argument(fmt::format("a count is 1 to {}", kMost));
        return count;
    }

private:
    void Append(const Values& values) {
        for (const Value& value : values) {
            if (const Values* items = value.If<Values>()) {
                Append(*items);
            } else {
                _values.push_back(value);
            }
        }
    }

    Values _values;
    size_t _next = 0;
};

using Builtins = std::map<std::string, std::function<Value(Arguments&)>, std::less<>>;

void AddShapeBuiltins(Builtins& builtins);
void AddPlacingBuiltins(Builtins& builtins);
void AddValueBuiltins(Builtins& builtins);

// Nothing when the symbol is no operator.
std::optional<Value> Operate(std::string_view symbol, const Values& operands);

// Changes a shape, or the shape of each of some parts.
Value Reshape(const Value& thing, const std::function<Shape(const Shape&)>& change);

// Shapes become one shape, parts one list of parts.
Value Gather(const Values& things);

}  // namespace Bake
