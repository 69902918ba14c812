#include "engine/physics/simulation.h"

#include <chrono>

#include "engine/object/frame.h"
#include "engine/physics/hull.h"

namespace Engine {
namespace {

constexpr float kTouchDistance = 0.02f;
constexpr int kSolverIterations = 8;
constexpr float kSlowestBounce = 3;
// Bullet files each box a little larger than it is, so that a box that stirs need not be filed again; a
// falling heap moves farther than Bullet's margin in every step, and there the larger boxes only meet more
// pairs that do not touch.
constexpr float kFilingMargin = 0.01f;

void Tell(Event<Ref<Collider>> Collider::*event, Ref<Collider> a, Ref<Collider> b) {
    if (a && b) (a.Get()->*event)(b);
    if (a && b) (b.Get()->*event)(a);
}

bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < kTouchDistance) return true;
    }
    return false;
}

}  // namespace

// Never destroyed, so that it outlasts every collider.
Simulation& Simulation::Get() {
    static Simulation& simulation = *new Simulation;
    return simulation;
}

Simulation::Simulation() {
    world.setGravity({0, 0, 0});  // Each body adds its own.
    world.setForceUpdateAllAabbs(false);
    gDbvtMargin = kFilingMargin;
    btContactSolverInfo& solver = world.getSolverInfo();
    solver.m_numIterations = kSolverIterations;
    solver.m_restitutionVelocityThreshold = kSlowestBounce;
    solver.m_splitImpulsePenetrationThreshold = 0;  // Overlaps are undone without adding speed.
    Frame::At(Phase::Physics, [] { Get().Step(); });
    Frame::At(Phase::AfterPhysics, [] { Get().Show(); });
}

void Simulation::Add(Body& body) {
    _bodies.push_back(&body);
}

void Simulation::Remove(Body& body) {
    body.Leave();
    std::erase(_bodies, &body);
}

const std::vector<Body*>& Simulation::Bodies() {
    for (Body* body : _bodies) body->TakeChanges();
    return _bodies;
}

void Simulation::Step() {
    if (!Physics::autoSimulation) return;
    const auto start = std::chrono::steady_clock::now();
    if (_moved) Prefetch();
    for (Body* body : Bodies()) body->BeforeStep();
    const bool moves = std::ranges::any_of(_bodies, &Body::IsMoving);
    if (moves) world.stepSimulation(Time::kFixedStep, 0);
    _moved = moves;
    std::vector<Contact> contacts = moves ? FindContacts() : std::vector<Contact>();
    for (Body* body : _bodies) body->AfterStep();
    if (moves) Report(std::move(contacts));
    if (moves && Physics::stepMilliseconds) {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        Physics::stepMilliseconds->push_back(spent.count());
    }
}

// A step that follows a drawn frame finds little of the heap in the caches, and reaches each body, contact
// and pair through a pointer, one wait after another. Asked for all at once, they arrive side by side: a
// falling heap's step takes a tenth less. A prefetch beyond the end of a shape smaller than a hull does no
// harm.
void Simulation::Prefetch() {
    constexpr size_t kCacheLine = 64;
    const auto fetch = [](const void* start, size_t size) {
        for (size_t at = 0; at < size; at += kCacheLine)
            __builtin_prefetch(static_cast<const char*>(start) + at);
    };
    for (Body* body : _bodies) {
        fetch(body, sizeof(Body));
        fetch(&body->collider, sizeof(Collider));
        fetch(&body->collider.object, sizeof(Object));
        fetch(body->Native().getCollisionShape(), sizeof(Hull));
    }
    btPersistentManifold** manifolds = _dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) fetch(manifolds[i], sizeof(btPersistentManifold));
    const btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        if (pairs[i].m_algorithm)
            fetch(pairs[i].m_algorithm, 2 * kCacheLine);  // A contact search's own state.
    }
}

void Simulation::Show() {
    if (!Physics::autoSimulation) return;
    for (Body* body : Bodies()) body->Show(Time::FixedStepFraction());
}

std::vector<Simulation::Contact> Simulation::FindContacts() {
    std::vector<Contact> contacts;
    contacts.reserve(_contacts.size());
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        Body* a = &Body::Of(manifold.getBody0());
        Body* b = &Body::Of(manifold.getBody1());
        if (!Touches(manifold) || &a->collider.object == &b->collider.object) continue;
        if (a->id > b->id) std::swap(a, b);
        if (a->GetRole().isTrigger || b->GetRole().isTrigger) {
            contacts.push_back({{a->id, b->id}, a->collider, b->collider, true});
        } else {
            a->isSupported = b->isSupported = true;
            contacts.push_back({{a->id, b->id, a->roleCount, b->roleCount}, a->collider, b->collider});
        }
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::key).begin(), contacts.end());
    return contacts;
}

void Simulation::Report(std::vector<Contact> contacts) {
    std::vector<Contact> begun, ended;
    std::set_difference(contacts.begin(), contacts.end(), _contacts.begin(), _contacts.end(),
                        std::back_inserter(begun));
    std::set_difference(_contacts.begin(), _contacts.end(), contacts.begin(), contacts.end(),
                        std::back_inserter(ended));
    _contacts = std::move(contacts);

    for (const auto& [key, a, b, isTrigger] : ended) {
        if (isTrigger && a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled()) {
            Tell(&Collider::OnTriggerExit, a, b);
        }
    }
    for (const auto& [key, a, b, isTrigger] : begun) {
        Tell(isTrigger ? &Collider::OnTriggerEnter : &Collider::OnCollisionEnter, a, b);
    }
}

}  // namespace Engine
