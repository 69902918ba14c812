// Notices in the menu that a league has begun or is over, and shows it.
#pragma once

#include "core/common/systems.h"
#include "engine/object/template.h"

namespace Systems {

class LeagueActivateManager : public Component {
public:
    static inline Event<> OnLeagueStarted;
    static inline Event<> OnLeagueEnded;

    Template leagueStartPopup;
    Template leagueEndPopup;
    Template finalMap;  // Stands on the map while a league runs.
    Ref<Object> mapHolder;

    bool TryActivationTransition();
    static bool CheckLeagueStarting();
    static bool CheckLeagueEnding();
    void EndLeague();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Systems
