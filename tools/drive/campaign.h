// Plays on as a patient player who pays for nothing: through popups, tutorials, tasks and levels.
#pragma once

#include "drive/driver.h"

namespace Drive {

struct CampaignResult {
    int won = 0;
    int lost = 0;
    int built = 0;
};

// Until the saved level is that one and the menu is idle.
CampaignResult PlayCampaign(Driver& driver, int level);

}  // namespace Drive
