/*
 * Hands out lives as a slot and a generation. Ending one raises the slot's generation, which makes
 * each copy of that life read as dead, and frees the slot for reuse.
 */
#include "engine/async/owner.h"

#include <stdexcept>
#include <vector>

#include "engine/async/job.h"

namespace Engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Never destroyed, since owners in static storage end in no known order.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Life Life::Begin() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        // Generations start at 1, as 0 marks a life that never began. The push may move the array,
        // so the pointer is fetched anew.
        slots.generations.push_back(1);
        _generations = slots.generations.data();
    }
    Life life;
    life._index = slots.free.back();
    life._generation = _generations[life._index];
    slots.free.pop_back();
    return life;
}

void Life::End() {
    // Raised first, so the owner already reads as gone while its jobs are stopped. The slot is
    // freed last, so no new owner can take it meanwhile.
    ++_generations[_index];
    Detail::Job::StopAllOf(*this, Detail::Job::Which::All);
    AllSlots().free.push_back(_index);
}

void Owner::StopAllRoutines() const {
    Detail::Job::StopAllOf(_life, Detail::Job::Which::Routines);
}

void Owner::EndLife() {
    // The destructor calls this again after an early end; a second End would free the slot twice.
    if (_life.IsAlive()) _life.End();
}

const Owner& App() {
    static const Owner& app = *new Owner;
    return app;
}

void Detail::ThrowNullRef() {
    throw std::logic_error("Followed a reference that is empty or whose target is destroyed");
}

}  // namespace Engine
