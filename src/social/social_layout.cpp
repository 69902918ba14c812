/*
 * Creates one child object named "Social" and adds the four managers to it: player boards, team
 * boards, teams, then league.
 */
#include "social/social_layout.h"

#include "social/boards/leaderboard_manager.h"
#include "social/boards/team_leaderboard_manager.h"
#include "social/league/league_leaderboard_manager.h"
#include "social/teams/teams_manager.h"

namespace Systems {

void AddSocialSystems(Object& systems) {
    Object& social = systems.AddChild("Social");
    social.Add<LeaderboardManager>();
    social.Add<TeamLeaderboardManager>();
    social.Add<TeamsManager>();
    social.Add<LeagueLeaderboardManager>();
}

}  // namespace Systems
