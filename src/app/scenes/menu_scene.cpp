#include "app/scenes/scenes.h"
#include "boosters/tutorials/menu/menu_tutorial.h"
#include "economy/economy_layout.h"
#include "events/events_layout.h"
#include "meta/chests/chests_layout.h"
#include "meta/feedback/feedback.h"
#include "meta/maps/maps_layout.h"
#include "meta/menu/menu_ui.h"
#include "meta/offer/special_offer_popup.h"
#include "meta/prize_bar/prize_bar_layout.h"
#include "meta/settings/settings_layout.h"
#include "social/boards/leaderboard_layout.h"
#include "social/league/league_layout.h"
#include "social/teams/teams_layout.h"

namespace Systems {

// The side buttons stand in the order of these lines.
void BuildMenuScene(Object& scene) {
    const MenuUi menu = AddMenuUi(scene);

    // Boosters
    AddMenuTutorials(menu);

    // Meta
    AddMaps(menu);
    AddChests(menu);
    AddPrizeBar(menu);
    AddSpecialOffer(menu);
    AddSettings(menu);
    AddFeedback(menu);

    // Economy
    AddMenuEconomy(menu);

    // Events
    AddMenuEvents(menu);

    // Social
    AddLeaderboardPage(menu);
    AddLeague(menu);
    AddTeamsPage(menu);
}

}  // namespace Systems
