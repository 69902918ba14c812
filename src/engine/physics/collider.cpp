/*
 * Binds a Body to the life of its Collider: made with it, added on Awake, and removed before it is
 * freed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace Engine {

Collider::Collider(Shape shape) : _shape(shape), _body(std::make_unique<Body>(*this)) {}

Collider::~Collider() {
    Simulation::Get().Remove(*_body);
}

void Collider::SetShape(Shape shape) {
    _shape = shape;
    _body->Reshape();
}

void Collider::Awake() {
    Simulation::Get().Add(*_body);
}

}  // namespace Engine
