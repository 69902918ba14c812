// Fetches the game's tuning once a run and hands each value to the feature that holds it.
#pragma once

#include "core/common/systems.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace Systems {

class RemoteConfigDataManager {
public:
    enum class Fetch { Ask, Skip };

    // Raised once, whatever became of the fetch, when the holders have their values.
    static inline Event<> OnFetchComplete;
    static bool IsFetchComplete() { return _isComplete; }

    static Task<> SetupRemoteConfig(Fetch fetch = Fetch::Ask);

private:
    static inline bool _isComplete = false;
};

}  // namespace Systems
