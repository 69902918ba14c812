// Where the levels come from: the level files or the league's rounds.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

class PlayModeManager : public Component {
public:
    enum class PlayMode { None, Level, Round };

    // PENDING(LevelAddressableLoader): choose the mode when remote configuration completes
    static inline PlayMode PlayModeState = PlayMode::None;
};

}  // namespace Systems
