// The social login, which ends in a link to the player's backend user.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

class FacebookAuth : public MonoSingleton<FacebookAuth> {
public:
    static inline Event<bool> OnFBloginInfoChanged;

    Task<> Facebook_Login();

private:
    void Awake() override { SetUpClient(); }

    Task<> SetUpClient();
    void OnHideGameView(bool isGameShown);
};

}  // namespace Systems
