// What the race's manager can tell; balloon_race_manager.cpp has what it does.
#include "core/common/collections.h"
#include "core/record/save_manager.h"
#include "engine/base/strings.h"
#include "events/balloon_race/balloon_race_manager.h"
#include "events/common/event_rules.h"
#include "platform/device/clock.h"

namespace Systems {
namespace {

// Returns a copy, never a reference: callers pass lists that live only for the call, such as the
// stages of a league that is itself a copy.
template <class Items, class Item = typename Items::value_type>
Item ItemOr(const Items& items, int index, Item missing = {}) {
    return HasIndex(items, index) ? items[index] : missing;
}

// Without loaded data, or past the last league, this is an empty league, so callers see no stages
// and no rewards.
BalloonRaceLeagueData League(int index) {
    const auto& race = BalloonRaceManager::balloonRaceData;
    return race ? ItemOr(race->leagues, index) : BalloonRaceLeagueData();
}

BalloonRaceStageData Stage(int index) {
    return ItemOr(League(Player().balloonRaceLeagueIndex).stages, index, {.target = 1, .stageDuration = 1});
}

std::optional<DateTime> StageEnd() {
    return DateTime::Parse(Player().balloonRaceStageEndDate);
}

}  // namespace

bool BalloonRaceManager::IsExpired() {
    // With 3 leagues the indexes run from 0 to 2, so index 3 means that all are done and the race
    // counts as expired.
    if (!balloonRaceData || GetCurrentLeagueIndex() >= std::ssize(balloonRaceData->leagues)) return true;
    const std::optional<DateTime> end = DateTime::Parse(balloonRaceData->endDate);
    return end && Clock::Now() > *end;
}

bool BalloonRaceManager::IsStageExpired() {
    const std::optional<DateTime> end = StageEnd();
    // A stage without a readable end date is over, whereas in IsExpired an unreadable end date
    // keeps the race open.
    return IsExpired() || !end || Clock::Now() > *end;
}

bool BalloonRaceManager::IsStageCompleted() {
    return IsStartsEvent() && GetPlayerMoveCount(kPlayerRacer) >= GetCurrentStageTarget();
}

// Can hold together with IsStageCompleted when a rival has reached the target too, so callers ask
// for the win first.
bool BalloonRaceManager::IsStageFailed() {
    return IsStartsEvent() && GetWonPlayerIndex() != kPlayerRacer;
}

bool BalloonRaceManager::IsBalloonRaceFinished() {
    return Player().balloonRaceFinished;
}

std::string BalloonRaceManager::GetStageDuration() {
    const std::optional<DateTime> end = StageEnd();
    if (!balloonRaceData || !end) return "";
    const TimeSpan left = *end - Clock::Now();
    // Up to a minute past the end still gives a countdown: 30 seconds over is passed on, 60
    // seconds over gives the empty text.
    return left <= TimeSpan::FromMinutes(-1) ? "" : EventCountdown(left);
}

int BalloonRaceManager::GetCurrentLeagueIndex() {
    return Player().balloonRaceLeagueIndex;
}

int BalloonRaceManager::GetCurrentStageLevel() {
    return Player().balloonRaceStageIndex;
}

std::vector<BalloonRaceStageData> BalloonRaceManager::GetLeagueStage(int leagueIndex) {
    return League(leagueIndex).stages;
}

int BalloonRaceManager::GetCurrentLeagueStageCount() {
    return int(GetLeagueStage(GetCurrentLeagueIndex()).size());
}

int BalloonRaceManager::GetStageTarget(int stageIndex) {
    return Stage(stageIndex).target;
}

int BalloonRaceManager::GetStageDuration(int stageIndex) {
    return Stage(stageIndex).stageDuration;
}

std::vector<BalloonRaceRewardData> BalloonRaceManager::GetCurrentStageRewards() {
    return Stage(GetCurrentStageLevel()).rewards;
}

std::vector<BalloonRaceRewardData> BalloonRaceManager::GetCurrentLeagueRewards() {
    return League(GetCurrentLeagueIndex()).rewards;
}

int BalloonRaceManager::GetCurrentLeagueCoinRewardAmount() {
    if (IsExpired()) return 0;
    for (const BalloonRaceRewardData& reward : GetCurrentLeagueRewards()) {
        // The first coin reward counts; later ones are not added to it.
        if (EqualsIgnoreCase(reward.type, "coin")) return reward.amount;
    }
    return 0;
}

std::string BalloonRaceManager::GetPlayerName(int racer) {
    return ItemOr(Player().balloonRacePlayerNames, racer);
}

int BalloonRaceManager::GetPlayerMoveCount(int racer) {
    return ItemOr(Player().balloonRacePlayerMoves, racer);
}

int BalloonRaceManager::GetPlayerPrevMoveCount(int racer) {
    return ItemOr(_playersPrevMoves, racer);
}

// The player's index means only that no rival has reached the target, not that the player has.
// Among several rivals there, the lowest index wins.
int BalloonRaceManager::GetWonPlayerIndex() {
    const int target = GetCurrentStageTarget();
    for (int racer = kPlayerRacer + 1; racer < TOTAL_PLAYER_COUNT; ++racer) {
        if (GetPlayerMoveCount(racer) >= target) return racer;
    }
    return kPlayerRacer;
}

int BalloonRaceManager::LeaderFrom(int firstRacer) {
    int leader = firstRacer;
    for (int racer = firstRacer + 1; racer < TOTAL_PLAYER_COUNT; ++racer) {
        // A tie keeps the lower index: counts of 3, 5, 5 from racer 0 give racer 1.
        if (GetPlayerMoveCount(racer) > GetPlayerMoveCount(leader)) leader = racer;
    }
    return leader;
}

}  // namespace Systems
