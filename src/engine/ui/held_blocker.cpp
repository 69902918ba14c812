/*
 * Counts the holds on a blocker and, after each change, shows its object if any are left and hides
 * it if not.
 */
#include "engine/ui/held_blocker.h"

#include "engine/object/object.h"

namespace Engine {

BlockerHold::BlockerHold(HeldBlocker& blocker) : _blocker(blocker) {
    blocker.Change(1);
}

BlockerHold::BlockerHold(const BlockerHold& other) : _blocker(other._blocker) {
    if (_blocker) _blocker->Change(1);
}

// Taken by value, so a copied hold is counted before the old one goes: assigning a hold to itself
// counts 1, 2, 1 and never hides the blocker.
BlockerHold& BlockerHold::operator=(BlockerHold other) noexcept {
    Release();
    _blocker = std::exchange(other._blocker, nullptr);
    return *this;
}

void BlockerHold::Release() {
    // Emptied first, so that a second Release, or the destructor after one, takes nothing off.
    if (const Ref<HeldBlocker> blocker = std::exchange(_blocker, nullptr)) blocker->Change(-1);
}

void HeldBlocker::Change(int holds) {
    _holds += holds;
    object.SetActive(_holds > 0);
}

}  // namespace Engine
