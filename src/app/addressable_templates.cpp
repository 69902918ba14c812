#include "app/start_up.h"
#include "platform/content/addressables.h"

namespace Systems {

// Each feature has a function that calls Addressables::AddTemplate for its own.
void AddAddressableTemplates() {
    // Level

    // Boosters

    // Economy

    // Meta

    // Events
}

}  // namespace Systems
