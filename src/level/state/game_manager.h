// The state of the level in play. Every change runs one command and is then announced.
#pragma once

#include "core/common/game_state.h"
#include "core/common/singleton.h"

namespace Systems {

class GameManager : public MonoSingleton<GameManager> {
public:
    // Both keep their value after the level is left.
    static inline GameState state = GameState::Win;
    static inline Systems::GameType GameType = Systems::GameType::Default;

    static inline Event<GameState> OnGameStateChanged;

    // Runs the command also for the state the level is in already. A won level changes no more.
    static void UpdateGameState(GameState newState);

    // Reports a level that the app was closed in, when it is started again.
    static void CheckGameClosedEvent(int currentLevel);

    // Gives back what entering cost, for a level that could not be built.
    void RefundEntry();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    static inline bool _isWon = false;
    bool _hasTakenLife = false;
};

}  // namespace Systems
