// The level's countdown: it follows the game state, shows what remains and loses the level when it runs out.
#pragma once

#include "core/common/game_state.h"
#include "core/common/singleton.h"
#include "core/timer/timer.h"
#include "engine/text/text.h"

namespace Systems {

class LevelTimerUI : public MonoSingleton<LevelTimerUI> {
public:
    Ref<Timer> timer;
    Ref<Text> timerText;
    Ref<Object> clock;
    float ExtraTimeAmount = 0;  // Seconds that continues and boosters have added.

    // The seconds played; 0 outside a level.
    static float GetTimePassed();

private:
    void Awake() override;
    void Start() override;
    void GameManagerOnGameStateChanged(GameState state);
    void OnTimeUpdated();
    void OnTimeOver();
    void TickTheLastSeconds(double seconds);

    float _currentLevelTime = 0;
    int _shownSecond = 0;
};

}  // namespace Systems
