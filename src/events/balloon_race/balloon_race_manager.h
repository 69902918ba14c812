// The rules of the balloon race: each won level lifts the player's balloon a step, four simulated racers
// climb with the clock, and the first at the target wins the stage. Stages make up leagues. The state is
// worked out afresh from the configuration, the record and the time.
#pragma once

#include <array>
#include <optional>

#include "core/common/singleton.h"
#include "events/balloon_race/balloon_race_data.h"
#include "platform/device/date_time.h"

namespace Systems {

class BalloonRaceManager : public MonoSingleton<BalloonRaceManager> {
public:
    static inline std::optional<BalloonRaceData> balloonRaceData;
    static inline std::vector<std::string> balloonRaceNPCNames;

    // Each announces the stage's result, which waited for the menu to be free to show it.
    static inline Event<> StageCompleted;
    static inline Event<> StageFailed;
    static inline Event<> StagePassed;  // Its result has been shown, and it is closed.
    static inline Event<> StageExpired;

    std::vector<NPCContent> nPCsOfLeagues;  // A league without an entry has the last one's rivals.

    // The state.
    static bool IsExpired();  // The whole race.
    static bool IsStageExpired();
    static bool IsStartsEvent() { return !IsStageExpired(); }  // A stage runs, decided or not.
    static bool IsStageCompleted();
    static bool IsStageFailed();  // Test IsStageCompleted first: the player wins a tie.
    static bool IsStageDecided() { return IsStageCompleted() || IsStageFailed(); }
    static bool IsBalloonRaceFinished();    // The won stage has been shown.
    static std::string GetStageDuration();  // The countdown; empty when no stage runs.

    // Leagues and stages, from 0.
    static int GetCurrentLeagueIndex();
    static int GetCurrentStageLevel();
    static std::vector<BalloonRaceStageData> GetLeagueStage(int leagueIndex);
    static int GetCurrentLeagueStageCount();
    static bool IsLastStage() { return GetCurrentStageLevel() == GetCurrentLeagueStageCount() - 1; }
    static int GetStageTarget(int stageIndex);
    static int GetCurrentStageTarget() { return GetStageTarget(GetCurrentStageLevel()); }
    static int GetStageDuration(int stageIndex);  // Hours.
    static std::vector<BalloonRaceRewardData> GetCurrentStageRewards();
    static std::vector<BalloonRaceRewardData> GetCurrentLeagueRewards();
    static int GetCurrentLeagueCoinRewardAmount();

    // The racers. Ties go to the lower index.
    static std::string GetPlayerName(int racer);
    static int GetPlayerMoveCount(int racer);
    static int GetPlayerPrevMoveCount(int racer);  // As the race screen last showed it.
    static int GetWonPlayerIndex();                // A simulated racer at the target, or else 0.
    static int GetMaxMoveNPCPlayerIndex() { return LeaderFrom(kPlayerRacer + 1); }
    static int GetMaxMovePlayerIndex() { return LeaderFrom(kPlayerRacer); }

    static void StartBalloonRace();
    static void UserMove();  // A balloon has flown in. The step that wins the stage also pays for it.
    static void NewNPCPlayersMove();
    static void SetPlayerMoveCount(int racer, int count);
    static void StageOver();
    static void BalloonRaceFinish();
    static void UpdateLastCheckDate();
    static void PlayersMovesCompleted();
    static void UpdateValues();  // The record has been replaced.
    // For the menu, once the race is configured: the wins whose balloon never flew in, because the game was
    // closed first, still count.
    static void MovePendingBalloons();
    // The menu is free to show the stage's result, if one waits: after a win that showed nothing else, or
    // when the island quest's panel closes.
    static void AnnounceResult();
    // For testing: moves the stage's start back, and gives the time since.
    static TimeSpan IncreaseElapsedTime(int minutes);

private:
    void Awake() override;
    void Start() override { UpdateValues(); }

    static int LeaderFrom(int firstRacer);
    static void ResetStage();
    static void DrawNames();
    static void CheckWin();
    static void WinStageAction();
    static void LoseStageAction();
    const NPCContent* CurrentRivals() const;

    static inline std::array<int, TOTAL_PLAYER_COUNT> _playersPrevMoves{};
    static inline bool _isFirstOpen = false;  // So that a new stage shows everyone on the ground.
    static inline const Event<>* _waitingResult = nullptr;
};

}  // namespace Systems
