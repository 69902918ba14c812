#include "engine/content/arrival.h"

// The desktop's files are all beside the program from the start, so none is ever on its way.
namespace Engine::Arrival {

bool IsHere(const Asset&) {
    return true;
}

void Ask(const Asset&) {}

bool IsAwaited(const Asset&) {
    return false;
}

bool IsAnyAwaited() {
    return false;
}

float ShareArrived() {
    return 1;
}

void NoteWaited() {}

bool TakeWaited() {
    return false;
}

}  // namespace Engine::Arrival
