// The shape with which an object is hit, pushed and found. It follows the object's place and scale; disabling
// it lets the object fly on through everything.
//
//     toy.Add<Collider>(HullShape{mesh});
//     toy.Add<Rigidbody>();
//     chest.Add<Collider>(SphereShape{1.5f}).isTrigger = true;
#pragma once

#include <memory>
#include <variant>

#include "engine/object/component.h"

namespace Engine {

struct Mesh;
class Body;
class Rigidbody;

struct BoxShape {
    Vec3 size{1};
    Vec3 centre{0};
};

struct SphereShape {
    float radius = 0.5f;
    Vec3 centre{0};
};

struct HullShape {
    const Mesh* mesh = nullptr;
    Vec3 ballast{0};  // Moves the centre of mass, so that this side tends to end up below.
};

using Shape = std::variant<BoxShape, SphereShape, HullShape>;

class Collider : public Component {
public:
    bool isTrigger = false;  // Reports what enters it and stops nothing.
    float friction = 0.7f;   // Those of two touching colliders are multiplied, as is their bounciness.
    float bounciness = 0.3f;

    // Raised after a physics step on both colliders, with the other one; one of the two must be moving
    // freely.
    Event<Ref<Collider>> OnCollisionEnter;
    Event<Ref<Collider>> OnTriggerEnter;
    Event<Ref<Collider>> OnTriggerExit;  // Not when one of them was switched off, hidden or destroyed.

    explicit Collider(Shape shape = BoxShape{});
    ~Collider() override;

    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);

    void Awake() override;

private:
    friend class Rigidbody;

    Shape _shape;
    std::unique_ptr<Body> _body;
};

}  // namespace Engine
