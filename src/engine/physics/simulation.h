// The Bullet world with every body in it: steps it and tells the colliders what they touched. Private to this
// folder.
#pragma once

#include "engine/physics/body.h"

namespace Engine {

class Simulation {
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;

public:
    btDiscreteDynamicsWorld world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    static Simulation& Get();

    void Add(Body& body);
    void Remove(Body& body);
    // Oldest first, brought up to date with what the game changed.
    const std::vector<Body*>& Bodies();

private:
    struct Contact {
        std::array<int, 4> key;  // The two bodies and, for a solid contact, their roles.
        Ref<Collider> a, b;
        bool isTrigger = false;

        bool operator<(const Contact& other) const { return key < other.key; }
    };

    Simulation();
    void Step();
    void Prefetch();
    void Show();
    std::vector<Contact> FindContacts();
    void Report(std::vector<Contact> contacts);

    std::vector<Body*> _bodies;
    std::vector<Contact> _contacts;  // Sorted.
    bool _moved = false;             // In the last step.
};

}  // namespace Engine
