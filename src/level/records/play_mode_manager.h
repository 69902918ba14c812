// Where the levels come from: the level files or the league's rounds.
#pragma once

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

class PlayModeManager : public Component {
public:
    enum class PlayMode { None, Level, Round };

    static inline PlayMode PlayModeState = PlayMode::None;  // Until the configuration has arrived.
    static inline Event<PlayMode> OnPlayModeChanged;        // Before anything has changed.

    static bool IsRound() { return PlayModeState == PlayMode::Round; }
    static void UpdatePlayMode(PlayMode newMode);

private:
    void Awake() override;

    static void SelectPlayMode() { UpdatePlayMode(PlayMode::Level); }
    static void SelectLevelPlay();
    static void SelectRoundPlay();
    static void DeselectLevelPlay();
    static void DeselectRoundPlay();
};

}  // namespace Systems
