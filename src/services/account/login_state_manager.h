// Adopts the server copy that another backend user left under the social account, and restarts into it.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_state.h"

namespace Systems {

class LoginStateManager : public MonoSingleton<LoginStateManager> {
public:
    static inline Event<bool> OnFBloginInfoChanged;
    static inline bool isNewAppLogin = false;  // A record was adopted in this run.

    // Does nothing unless a record was adopted.
    static void RestartApplicationAfterLogin();
    // Gives the sign-in up: unlinks, keeps the local record and says so.
    static void RollBack();

private:
    void Awake() override;

    Task<> AdoptServerCopy();
    void OnMetaMapDownloaded(const PlayerDataState& newState);
};

}  // namespace Systems
