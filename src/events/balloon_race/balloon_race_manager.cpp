/*
 * Runs a stage from its start to its closing, with the lasting state in the player's record. A won
 * level adds a pending move, UserMove turns it into a step, and the rivals then catch up with the
 * clock. Whoever reaches the target leaves a result in _waitingResult, which AnnounceResult raises
 * later; StageOver then moves the indexes on and closes the stage. The counts last shown, the
 * first-open flag and the waiting result are static members outside the record.
 */
#include "events/balloon_race/balloon_race_manager.h"

#include "core/common/collections.h"
#include "core/common/time_utility.h"
#include "core/record/save_manager.h"
#include "events/common/event_rules.h"
#include "level/state/game_manager.h"
#include "meta/start/menu_starter_animation_data.h"
#include "platform/device/clock.h"
#include "services/analytics/analytics_manager.h"

namespace Systems {
namespace {

DateTime StageStart() {
    return TimeUtility::StringToDateTime(Player().balloonRaceStageStartDate);
}

}  // namespace

void BalloonRaceManager::Awake() {
    UserInfo::PlayerNameChanged.Subscribe(*this, [](const std::string& name) {
        if (!Player().balloonRacePlayerNames.empty()) Player().balloonRacePlayerNames[kPlayerRacer] = name;
    });
    // The win has just noted a balloon to fly in, as it does for every level won while a stage runs.
    GameManager::OnGameStateChanged.Subscribe(*this, [](GameState state) {
        // A decided stage still counts as running here, so wins after the decision are noted too;
        // UserMove takes them off again without a step.
        if (state == GameState::Win && GameManager::GameType == GameType::Default && IsStartsEvent())
            ++Player().balloonRacePendingMoves;
    });
}

// A win whose balloon never flew in, because the game was closed first, still counts.
void BalloonRaceManager::MovePendingBalloons() {
    if (MenuStarterAnimationData::Pending(AnimationType::Balloon) > 0) return;
    // Counts on a copy, because UserMove lowers the record's number itself. Looping on the record
    // would turn 3 pending wins into 2 moves.
    for (int left = Player().balloonRacePendingMoves; left > 0; --left) UserMove();
}

void BalloonRaceManager::UpdateValues() {
    // Goes first, so that the player's balloon has no climb left to show even when the rivals'
    // update returns early.
    PlayersMovesCompleted();
    NewNPCPlayersMove();
}

void BalloonRaceManager::PlayersMovesCompleted() {
    for (int racer = 0; racer < TOTAL_PLAYER_COUNT; ++racer)
        _playersPrevMoves[racer] = GetPlayerMoveCount(racer);
}

void BalloonRaceManager::StartBalloonRace() {
    AnalyticsManager::StartBalloonRace(GetCurrentLeagueIndex());
    _isFirstOpen = true;
    Player().balloonRaceStageStartDate = TimeUtility::DateTimeToString(Clock::Now());
    Player().balloonRaceFinished = false;
    ResetStage();
}

void BalloonRaceManager::ResetStage() {
    UpdateLastCheckDate();
    Player().balloonRacePlayerMoves.assign(TOTAL_PLAYER_COUNT, 0);
    _playersPrevMoves = {};
    // Uses the current stage's hours, so StageOver has to move the index on before the next stage
    // starts.
    Player().balloonRaceStageEndDate =
        TimeUtility::DateTimeToString(Clock::Now().AddHours(GetStageDuration(GetCurrentStageLevel())));
    DrawNames();
}

// The player's name goes in first and each drawn name is left out of the next pool, so no name
// appears twice. When the pool runs dry, the remaining rivals keep an empty name.
void BalloonRaceManager::DrawNames() {
    std::vector<std::string>& names = Player().balloonRacePlayerNames;
    names.assign(TOTAL_PLAYER_COUNT, "");
    names[kPlayerRacer] = UserInfo::GetPlayerName();
    for (int racer = kPlayerRacer + 1; racer < TOTAL_PLAYER_COUNT; ++racer) {
        std::vector<std::string> pool = balloonRaceNPCNames;
        std::erase_if(pool, [&](const std::string& name) { return Contains(names, name); });
        if (!pool.empty()) names[racer] = Random.Pick(pool);
    }
}

void BalloonRaceManager::UserMove() {
    // Taken off before the checks, so that a win which can't count any more doesn't linger into
    // the next stage.
    Player().balloonRacePendingMoves = std::max(Player().balloonRacePendingMoves - 1, 0);
    std::vector<int>& moves = Player().balloonRacePlayerMoves;
    if (!IsStartsEvent() || IsStageDecided() || moves.empty()) return;
    // From 4 steps this notes 4 as the previous count and stores 5.
    _playersPrevMoves[kPlayerRacer] = moves[kPlayerRacer]++;
    CheckWin();
    NewNPCPlayersMove();
}

void BalloonRaceManager::NewNPCPlayersMove() {
    // The flag is tested first, so the first call after a start clears it and moves nobody.
    if (std::exchange(_isFirstOpen, false) || !IsStartsEvent() || IsBalloonRaceFinished()) return;
    const NPCContent* rivals = Instance()->CurrentRivals();
    if (!rivals) return;

    const double elapsed = (Clock::Now() - StageStart()).TotalMinutes();
    const int target = GetCurrentStageTarget();
    for (int racer = 1; racer < TOTAL_PLAYER_COUNT && HasIndex(rivals->npcs, racer - 1); ++racer) {
        const int steps = _playersPrevMoves[racer] = GetPlayerMoveCount(racer);
        // The larger count wins, so a clock turned back never lowers a balloon. With
        // RivalsOfEveryLeague, racer 1 of league 0 steps at 18, 24 and 150 minutes, so 100 minutes
        // give 2.
        SetPlayerMoveCount(racer, std::max(steps, rivals->npcs[racer - 1].GetMoveIndex(elapsed)));
        if (HasIndex(Player().balloonRacePlayerMoves, racer) && GetPlayerMoveCount(racer) >= target) {
            // A timeline can run past the target after a long absence: 12 steps against a target
            // of 10 are cut to 10.
            Player().balloonRacePlayerMoves[racer] = target;
            return LoseStageAction();
        }
    }
}

const NPCContent* BalloonRaceManager::CurrentRivals() const {
    if (nPCsOfLeagues.empty()) return nullptr;
    const auto own = std::ranges::find(nPCsOfLeagues, GetCurrentLeagueIndex(), &NPCContent::leagueIndex);
    return own != nPCsOfLeagues.end() ? &*own : &nPCsOfLeagues.back();
}

void BalloonRaceManager::SetPlayerMoveCount(int racer, int count) {
    if (IsStageExpired() || IsStageDecided() || !HasIndex(Player().balloonRacePlayerMoves, racer)) return;
    Player().balloonRacePlayerMoves[racer] = count;
    CheckWin();
}

void BalloonRaceManager::CheckWin() {
    if (!IsStartsEvent()) return;
    // The clock may have passed the stage's end since the line above.
    if (IsStageExpired()) {
        // Raised before the reset, so that a subscriber can still read the old counts.
        StageExpired();
        ResetStage();
    }
    if (GetPlayerMoveCount(kPlayerRacer) >= GetCurrentStageTarget()) WinStageAction();
}

void BalloonRaceManager::WinStageAction() {
    // Paid at once, while the indexes still name the won stage; just the announcement waits.
    // Callers of CheckWin turn back once a stage is decided, so it isn't paid twice.
    PayEventRewards(IsLastStage() ? GetCurrentLeagueRewards() : GetCurrentStageRewards());
    _waitingResult = &StageCompleted;
}

void BalloonRaceManager::LoseStageAction() {
    _waitingResult = &StageFailed;
}

void BalloonRaceManager::AnnounceResult() {
    // Taken first: the screen that opens may well decide another stage.
    if (const Event<>* result = std::exchange(_waitingResult, nullptr)) (*result)();
}

void BalloonRaceManager::StageOver() {
    if (IsStageCompleted()) {
        AnalyticsManager::BalloonRaceClaimChest(GetCurrentLeagueIndex(), GetCurrentStageLevel());
        // In a league of 3 stages, winning index 2 gives 3, so the next league starts at stage 0.
        // After a loss both indexes stay, and the same stage is played again.
        if (++Player().balloonRaceStageIndex >= GetCurrentLeagueStageCount()) {
            AnalyticsManager::BalloonRaceLeagueUp(GetCurrentLeagueIndex());
            Player().balloonRaceStageIndex = 0;
            ++Player().balloonRaceLeagueIndex;
        }
    }
    Player().balloonRaceStageEndDate.clear();
    StagePassed();
}

void BalloonRaceManager::BalloonRaceFinish() {
    Player().balloonRaceFinished = true;
}

void BalloonRaceManager::UpdateLastCheckDate() {
    Player().balloonRaceLastCheckDate = TimeUtility::DateTimeToString(Clock::Now());
}

TimeSpan BalloonRaceManager::IncreaseElapsedTime(int minutes) {
    // With 30 minutes the rivals gain half an hour on their timelines at their next move. The
    // stage's end stays where it was.
    const DateTime start = StageStart().AddMinutes(-minutes);
    Player().balloonRaceStageStartDate = TimeUtility::DateTimeToString(start);
    return Clock::Now() - start;
}

}  // namespace Systems
