// The functions that make and change shapes.
#include "bake/models/language/value.h"
#include "bake/models/shapes/outlines.h"
#include "bake/models/shapes/solids.h"

namespace Bake {
namespace {

// Nothing is left sharp unless it asks to be.
constexpr float kUsualRounding = 0.15f;

// Reads pairs until the arguments run out, but asks for the first three without looking at what is
// left, since a contour needs three corners.
Contour Corners(Arguments& in) {
    Contour corners;
    while (corners.size() < 3 || in.Left() > 0) corners.push_back(in.Pair());
    return corners;
}

// A side of a lathe that is drawn from the axis back to the axis, and its mirror image.
Contour BothSides(Contour side) {
    // Walks back over the original points only, as `i` starts from the size before anything is
    // added. Points on the axis are their own image and are skipped: (0, 1), (2, 0), (0, -1) gains
    // just (-2, 0), which closes the loop.
    for (size_t i = side.size(); i-- > 0;) {
        if (side[i].x != 0) side.emplace_back(-side[i].x, side[i].y);
    }
    return side;
}

Shape MakeBox(Arguments& in) {
    const Vec3 size{in.Size(), in.Size(), in.Size()};
    // Negating twice turns the longest into the shortest side. A box of 4, 2, 1 gets a rounding of
    // 0.15 unless another is given.
    return Box(size, in.Number(-Longest(-size) * kUsualRounding));
}

// One of the radii may be 0, which gives a point, but not both. The usual rounding follows the
// wider radius or the height, whichever is less: radii 4 and 0 with height 2 give 0.3.
Shape MakeCone(float bottom, float top, Arguments& in) {
    if (std::min(bottom, top) < 0 || bottom + top <= 0)
        throw std::invalid_argument("a radius must be more than 0");
    // Read in a statement of its own, because the rounding comes after it in the arguments and its
    // default depends on it.
    const float height = in.Size();
    return Cone(bottom, top, height, in.Number(std::min(std::max(bottom, top), height) * kUsualRounding));
}

Shape MakeCylinder(Arguments& in) {
    const float radius = in.Size();
    // Height and rounding are still unread, and MakeCone takes them.
    return MakeCone(radius, radius, in);
}

Shape MakeCapsule(Arguments& in) {
    const Vec3 from = in.Triple(), to = in.Triple();
    const float radius = in.Size();
    // The second end is as thick as the first unless it has a radius of its own.
    return Capsule({from, radius}, {to, in.Number(radius)});
}

// Each point is four numbers, a position and then a radius, and at least two points are asked for.
Shape MakeTube(Arguments& in) {
    std::vector<Vec4> points;
    while (points.size() < 2 || in.Left() > 0) points.push_back(Vec4{in.Triple(), in.Number()});
    return Tube(points);
}

// Takes any number of shapes and then the softness, so the first number marks the end of the
// shapes.
Shape MakeBlend(Arguments& in) {
    std::vector<Shape> shapes{in.Solid()};
    while (!in.NextIsNumber()) shapes.push_back(in.Solid());
    const float softness = in.Number();
    Shape blended = shapes[0];
    // Folded from the left: three shapes become the blend of the first two, blended with the
    // third.
    for (size_t i = 1; i < shapes.size(); i++) blended = Blend(blended, shapes[i], softness);
    return blended;
}

Shape MakeSkin(Arguments& in) {
    const Shape body = in.Solid(), region = in.Solid();
    const float height = in.Number(0.03f);
    // Inflating first makes the layer stand `height` above the body, and the region then limits
    // it. The edge's softness grows with the height: 0.03 gives 0.045.
    return Clip(Inflated(body, height), region, height * 1.5f);
}

Shape MakeLathe(Arguments& in) {
    const Shape outline = in.Solid();
    const int sides = RoundToInt(in.Number(0));
    // 0 is the default and is passed on as it is; 1, 2 and negative numbers are refused.
    if (sides != 0 && sides < 3) throw std::invalid_argument("a lathe has three sides or more");
    return Lathed(outline, sides);
}

void AddMakers(Builtins& builtins) {
    const auto add = [&](const char* name, std::function<Shape(Arguments&)> make) {
        // `make` is captured by value, as the builtin is called long after this function has
        // returned.
        builtins[name] = [make](Arguments& in) { return Value{make(in)}; };
    };
    add("sphere", [](auto& in) { return Sphere(in.Size()); });
    add("ellipsoid", [](auto& in) { return Ellipsoid({in.Size(), in.Size(), in.Size()}); });
    add("box", MakeBox);
    add("cylinder", MakeCylinder);
    add("cone", [](auto& in) {
        const Vec2 radii = in.Pair();
        return MakeCone(radii.x, radii.y, in);
    });
    add("capsule", MakeCapsule);
    add("tube", MakeTube);
    add("torus", [](auto& in) {
        const float radius = in.Size();
        return Torus(radius, in.Size());
    });
    add("arc", [](auto& in) {
        // The braces fix the order in which the two sizes are read. As plain function arguments
        // they could be read in any order, which is why other makers store a value first too.
        const Vec2 radii{in.Size(), in.Size()};
        return Arc(radii.x, radii.y, in.Size());
    });
    constexpr const char* kHalves[3][2]{{"left_of", "right_of"}, {"below", "above"}, {"behind", "before"}};
    // The axes are x, y and z in turn. The first name of a pair takes the side of -1, the second
    // that of 1, so `before` is towards greater z.
    for (int axis = 0; axis < 3; axis++) {
        add(kHalves[axis][0], [=](auto& in) { return HalfSpace(axis, -1, in.Number()); });
        add(kHalves[axis][1], [=](auto& in) { return HalfSpace(axis, 1, in.Number()); });
    }

    add("circle", [](auto& in) { return Circle(in.Size()); });
    add("rect", [](auto& in) {
        const Vec2 size{in.Size(), in.Size()};
        // Unlike a box, a rectangle keeps sharp corners when no rounding is given.
        return Rectangle(size, in.Number(0));
    });
    add("polygon", [](auto& in) { return Polygon({Corners(in)}); });
    add("curve", [](auto& in) { return Curve(Corners(in)); });
    add("mirrored_polygon", [](auto& in) { return Polygon({BothSides(Corners(in))}); });
    add("mirrored_curve", [](auto& in) { return Curve(BothSides(Corners(in))); });
    add("spikes", [](auto& in) {
        const int count = in.Count();
        const Vec2 radii = in.Pair();
        return Star(count, radii.x, radii.y);
    });
    add("text", [](Arguments& in) {
        const auto text = in.Next().As<std::string>();
        return Lettering(text, in.Size());
    });

    add("blend", MakeBlend);
    add("skin", MakeSkin);
    add("lathe", MakeLathe);
    add("extrude", [](auto& in) {
        const Shape outline = in.Solid();
        const float depth = in.Size();
        // The usual rounding looks at the depth alone, not at the outline: a depth of 2 gives 0.3.
        return Extruded(outline, depth, in.Number(depth * kUsualRounding));
    });
    for (const auto& [name, make] :
         {std::pair{"puff", &Puffed}, {"chisel", &Chiselled}, {"soften", &Tabulated}}) {
        add(name, [make](auto& in) {
            const Shape outline = in.Solid();
            return make(outline, in.Size());
        });
    }
}

// These work on coloured parts as well as on a shape.
void AddChangers(Builtins& builtins) {
    for (const auto& [name, combine] : {std::pair{"cut", &Cut}, {"clip", &Clip}}) {
        builtins[name] = [combine](Arguments& in) {
            const Value& thing = in.Next();
            // The arguments are read here, outside the inner function, because Reshape calls that
            // once for each part and they can be read only once.
            const Shape other = in.Solid();
            const float softness = in.Number(0);
            return Reshape(thing, [&](const Shape& shape) { return combine(shape, other, softness); });
        };
    }
    for (const auto& [name, change] :
         {std::pair{"inflate", &Inflated}, {"hollow", &Hollowed}, {"bend", &Bent}, {"twist", &Twisted}}) {
        builtins[name] = [change](Arguments& in) {
            const Value& thing = in.Next();
            const float amount = in.Number();
            // No change is asked for, so the thing is returned as it came and `change` does not
            // have to cope with 0.
            if (amount == 0) return thing;
            return Reshape(thing, [&](const Shape& shape) { return change(shape, amount); });
        };
    }
    builtins["ribs"] = [](Arguments& in) {
        const Value& thing = in.Next();
        const int count = in.Count();
        // `depth` is read once, when the inner function is made, and then serves all parts.
        return Reshape(
            thing, [count, depth = in.Size()](const Shape& shape) { return Ribbed(shape, count, depth); });
    };
    builtins["bumpy"] = [](Arguments& in) {
        const Value& thing = in.Next();
        const float spacing = in.Size();
        return Reshape(thing, [spacing, height = in.Number()](const Shape& shape) {
            return Bumpy(shape, spacing, height);
        });
    };
}

}  // namespace

// Applies the change to a lone shape or to each part's shape. Parts are copied first, so the
// caller's value stays as it was, and their materials and paints are kept: a paint's region does
// not bend or grow with the shape.
Value Reshape(const Value& thing, const std::function<Shape(const Shape&)>& change) {
    if (!thing.If<Parts>()) return {change(thing.As<Shape>())};
    Parts parts = thing.As<Parts>();
    for (Part& part : parts) part.shape = change(part.shape);
    return {parts};
}

void AddShapeBuiltins(Builtins& builtins) {
    AddMakers(builtins);
    AddChangers(builtins);
}

}  // namespace Bake
