/*
 * Keeps the player's run through the quest in the record that Run() returns. Game state changes
 * drive it: in default games a win lengthens the streak and a loss fails the run, and the win that
 * reaches the target pays the prize. A run also fails when its phase, one day from the start, has
 * expired, which is checked on scene loads and in UpdateValues. A started run stays started after
 * it fails or completes, until RestartIslandQuest clears it.
 */
#include "events/island_quest/island_quest_manager.h"

#include "core/common/time_utility.h"
#include "core/record/save_manager.h"
#include "engine/base/random.h"
#include "events/common/event_rules.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr int kFewestShownSurvivors = 8;  // The share of the prize is divided by no fewer.
constexpr int kFewestDropped = 2;
constexpr int kMostDropped = 5;
constexpr int kFallChance = 30;  // Per cent, for each rival after the first.

IslandQuestDataState& Run() {
    return Player().islandQuestData;
}

DateTime PhaseEnd() {
    return TimeUtility::StringToDateTime(Run().phaseEndDate);
}

}  // namespace

void IslandQuestManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, OnGameStateChanged);
    Scenes::OnSceneLoaded.Subscribe(*this, [](const std::string&) { CheckPhaseStatus(); });
}

void IslandQuestManager::UpdateValues() {
    UpdatePrevStreak();
    CheckPhaseStatus();
}

void IslandQuestManager::OnGameStateChanged(GameState state) {
    IsGameTypeDefault = GameManager::GameType == GameType::Default;
    if (state == GameState::Win) _isFailedByLoss = false;
    if (state == GameState::Lose) {
        // Worked out before LoseIslandQuest below marks the run as failed; after that, this test
        // could not be true. Only a loss that ends a live run sets the flag.
        _isFailedByLoss =
            IsGameTypeDefault && IsIslandQuestStarts() && !IsIslandQuestFailed() && !IsIslandQuestCompleted();
    }
    if (!IsIslandQuestStarts() || !IsGameTypeDefault) return;
    if (state == GameState::Lose) LoseIslandQuest();
    if (state == GameState::Win) GainStreak();
}

bool IslandQuestManager::IsIslandQuestStarts() {
    return Run().isStarted;
}

bool IslandQuestManager::IsIslandQuestFailed() {
    return Run().isFailed;
}

// Completion is not stored but follows from the streak, so resetting the streak also undoes it.
bool IslandQuestManager::IsIslandQuestCompleted() {
    return Run().streak >= TARGET_ISLAND_QUEST_STREAK;
}

int IslandQuestManager::GetCurrentStreak() {
    return Run().streak;
}

int IslandQuestManager::GetAlivePlayerCount() {
    return Run().alivePlayerCount;
}

int IslandQuestManager::GetPlayerIconIndex() {
    return Player().userInfo.badgeID;
}

int IslandQuestManager::GetGrandPrize() {
    if (!islandQuestData) return 0;
    for (const IslandQuestRewardData& reward : islandQuestData->rewards) {
        // The first coin reward counts, in upper or lower case. Without one, or without event
        // data, the prize is 0.
        if (ToLower(reward.type) == "coin") return reward.amount;
    }
    return 0;
}

bool IslandQuestManager::IsExpired() {
    // Missing event data counts as expired, but an end date that cannot be parsed counts as not
    // expired.
    if (!islandQuestData) return true;
    const std::optional<DateTime> end = DateTime::Parse(islandQuestData->endDate);
    return end && Clock::Now() > *end;
}

bool IslandQuestManager::IsPhaseExpired() {
    return Clock::Now() > PhaseEnd();
}

DateTime IslandQuestManager::GetTimeToLost() {
    // The record holds the moment of the loss; the cooldown, in minutes, is added only on reading.
    return TimeUtility::StringToDateTime(Run().eventTimeToLost).AddMinutes(COOLDOWN);
}

DateTime IslandQuestManager::GetTimeToFinished() {
    return TimeUtility::StringToDateTime(Run().eventTimeToFinished);
}

bool IslandQuestManager::IsFinishedToday() {
    // Compares calendar dates, not a span of 24 hours: a finish at 23:50 no longer counts ten
    // minutes later.
    return !Run().eventTimeToFinished.empty() && GetTimeToFinished().Date() == Clock::Now().Date();
}

std::string IslandQuestManager::GetDuration() {
    if (!islandQuestData || IsPhaseExpired() || IsIslandQuestFailed() || !DateTime::Parse(Run().phaseEndDate))
        return "START";
    return EventCountdown(PhaseEnd() - Clock::Now());
}

std::string IslandQuestManager::GetTimeToLostDuration() {
    return FormatTimeSpan(GetTimeToLost() - Clock::Now());
}

std::string IslandQuestManager::FormatTimeSpan(TimeSpan span) {
    // A time already past shows as 00:00 instead of negative numbers.
    span = std::max(span, TimeSpan());
    return fmt::format("{0:02}:{1:02}", span.Minutes(), span.Seconds());
}

bool IslandQuestManager::StartIslandQuest() {
    // A failed or completed run is still marked as started, so it has to go through
    // RestartIslandQuest before a new one can begin.
    if (IsIslandQuestStarts()) return false;
    PrevStreak = 0;
    Run() = {.isStarted = true,
             .isFailed = false,
             .streak = 0,
             .alivePlayerCount = MAX_PLAYER_COUNT,
             .phaseEndDate = TimeUtility::DateTimeToString(Clock::Now().AddDays(1)),
             .eventTimeToFinished = "",
             .eventTimeToLost = ""};
    return true;
}

// Returns to the state before a start without starting. The finish and loss times are kept, so the
// cooldown and the finished-today check still work; StartIslandQuest blanks them.
bool IslandQuestManager::RestartIslandQuest() {
    PrevStreak = 0;
    IslandQuestDataState& run = Run();
    run.streak = 0;
    run.isStarted = false;
    run.isFailed = false;
    run.alivePlayerCount = MAX_PLAYER_COUNT;
    run.phaseEndDate.clear();
    return true;
}

bool IslandQuestManager::GainStreak() {
    if (!IsIslandQuestStarts() || IsIslandQuestCompleted() || IsIslandQuestFailed()) return false;
    ++Run().streak;
    // True only on the win that reaches the target. Later wins return at the top, so the prize is
    // paid once per run.
    if (IsIslandQuestCompleted()) {
        Run().eventTimeToFinished = TimeUtility::DateTimeToString(Clock::Now());
        ClaimRewards();
    }
    return true;
}

void IslandQuestManager::LoseIslandQuest() {
    if (!IsIslandQuestStarts() || IsIslandQuestCompleted()) return;
    Run().isFailed = true;
    IslandQuestFailed();
}

void IslandQuestManager::CheckPhaseStatus() {
    // Testing for failure here keeps repeated checks of an expired phase from raising
    // IslandQuestFailed again.
    if (IsIslandQuestStarts() && !IsIslandQuestFailed() && !IsIslandQuestCompleted() && IsPhaseExpired())
        LoseIslandQuest();
}

void IslandQuestManager::ClaimRewards() {
    if (islandQuestData) PayEventRewards(islandQuestData->rewards);
}

void IslandQuestManager::PlayerFell() {
    // Range leaves out its upper bound, hence the + 1. One visible fall takes 2 to 5 players off
    // the count, which never goes below 1.
    const int dropped = Random.Range(kFewestDropped, kMostDropped + 1);
    Run().alivePlayerCount = std::clamp(Run().alivePlayerCount - dropped, 1, MAX_PLAYER_COUNT);
}

std::vector<bool> IslandQuestManager::DropRivals(int rivals) {
    std::vector<bool> fallen;
    bool hasOneFallen = false;
    for (int rival = 0; rival < rivals; ++rival) {
        // Nobody has fallen before the first rival, so the first always falls; each later one has
        // the 30 per cent chance. With falls worth 3 and 5, a count of 50 becomes 42. No rivals
        // give an empty list and leave the count alone.
        const bool falls = Random.Range(0, 100) < kFallChance || !hasOneFallen;
        if (falls) PlayerFell();
        hasOneFallen = hasOneFallen || falls;
        fallen.push_back(falls);
    }
    return fallen;
}

int IslandQuestManager::GetAlivePlayerCountEnd() {
    // Writes the raised count back to the record, so this is more than a getter: a stored 5
    // becomes 8 for later readers too.
    Run().alivePlayerCount = std::clamp(Run().alivePlayerCount, kFewestShownSurvivors, MAX_PLAYER_COUNT);
    return Run().alivePlayerCount;
}

void IslandQuestManager::UpdateEventTimeToLost() {
    Run().eventTimeToLost = TimeUtility::DateTimeToString(Clock::Now());
}

void IslandQuestManager::SaveToStreak() {
    // Reading the flag also clears it, so one loss can be undone once. The streak needs no repair,
    // as losing leaves it untouched. Expiry of the phase does not set the flag.
    if (std::exchange(_isFailedByLoss, false)) Run().isFailed = false;
}

}  // namespace Systems
