// The daily challenge's menu button, its calendar and the popups before its levels.
#pragma once

namespace Systems {

struct MenuUi;

void AddDailyChallenge(const MenuUi& menu);
// The popups that a challenge level opens when it is given up or restarted.
void AddDailyChallengeTemplates();

}  // namespace Systems
