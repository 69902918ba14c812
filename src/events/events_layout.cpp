/*
 * Joins the events to the game in separate steps: a manager component for each event on the given
 * root, then their menu parts, then templates, which only the daily challenge adds here.
 */
#include "events/events_layout.h"

#include "events/balloon_race/balloon_race_layout.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/daily_challenge/daily_challenge_layout.h"
#include "events/daily_challenge/daily_challenge_manager.h"
#include "events/island_quest/island_quest_layout.h"
#include "events/island_quest/island_quest_manager.h"
#include "events/seasonal_pass/seasonal_pass_layout.h"
#include "events/seasonal_pass/seasonal_pass_manager.h"
#include "events/seasonal_treasure/seasonal_treasure_layout.h"
#include "events/seasonal_treasure/seasonal_treasure_manager.h"
#include "events/streak/streak_feature_manager.h"
#include "events/streak/streak_layout.h"

namespace Systems {

void AddEventSystems(Object& root) {
    root.Add<StreakFeatureManager>();
    root.Add<DailyChallengeManager>();
    root.Add<IslandQuestManager>();
    root.Add<SeasonalPassManager>();
    root.Add<SeasonalTreasureManager>();
    // The rivals are assigned once Add has returned, so code that Add itself runs would not see
    // them yet.
    root.Add<BalloonRaceManager>().nPCsOfLeagues = RivalsOfEveryLeague();
}

void AddMenuEvents(const MenuUi& menu) {
    AddStreakPopups(menu);
    AddDailyChallenge(menu);
    AddIslandQuest(menu);
    AddBalloonRace(menu);
    AddSeasonalPass(menu);
    AddSeasonalTreasure(menu);
}

void AddEventTemplates() {
    AddDailyChallengeTemplates();
}

}  // namespace Systems
