#include "events/balloon_race/balloon_race_data.h"

#include <cmath>

namespace Systems {
namespace {

constexpr int kLeagues = 35;
constexpr int kMostSteps = 20;
constexpr double kMinutesALevel = 6;     // A level with its menus, and a try that failed now and then.
constexpr double kTopLeagueBreak = 0.5;  // Against the breaks in the first league.

// A rival plays as people do: a few levels in a sitting, and then a break. In the first league the quickest
// has three wins after about an hour, so that one sitting of the player's can win the first stage.
struct Habit {
    double firstWinMinute;
    int winsASitting;
    double breakMinutes;
};
constexpr Habit kHabits[TOTAL_PLAYER_COUNT - 1] = {{18, 2, 120}, {40, 3, 300}, {25, 1, 90}, {60, 2, 200}};

BalloonRaceNPCContent TimelineOf(const Habit& habit, double breakShare) {
    BalloonRaceNPCContent timeline;
    for (int wins = 0; wins < kMostSteps; ++wins) {
        const int breaks = wins / habit.winsASitting;
        timeline.indexOfTimeContents.push_back({wins + 1, habit.firstWinMinute + wins * kMinutesALevel +
                                                              breaks * habit.breakMinutes * breakShare});
    }
    return timeline;
}

}  // namespace

int BalloonRaceNPCContent::GetMoveIndex(double minutes) const {
    int steps = 0;
    for (const IndexOfTimeContent& point : indexOfTimeContents) {
        if (point.minute > minutes) break;
        steps = point.index;
    }
    return steps;
}

std::vector<NPCContent> RivalsOfEveryLeague() {
    std::vector<NPCContent> leagues;
    for (int league = 0; league < kLeagues; ++league) {
        const double breakShare = std::lerp(1.0, kTopLeagueBreak, league / (kLeagues - 1.0));
        NPCContent& rivals = leagues.emplace_back(NPCContent{league, {}});
        // The habits change lanes from league to league.
        for (size_t lane = 0; lane < std::size(kHabits); ++lane) {
            rivals.npcs.push_back(TimelineOf(kHabits[(lane + league) % std::size(kHabits)], breakShare));
        }
    }
    return leagues;
}

}  // namespace Systems
