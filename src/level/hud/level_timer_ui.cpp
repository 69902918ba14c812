#include "level/hud/level_timer_ui.h"

#include "boosters/in_game/in_game_booster_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "level/hole/hexagon_manager.h"
#include "level/records/level_data.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr int kTickingSeconds = 10;

}  // namespace

void LevelTimerUI::Awake() {
    // Without a level there is nothing to lose, and the spawner is about to leave the scene.
    if (!LevelData::currentLevelInfo) return;
    GameManager::OnGameStateChanged.Subscribe(*this, &LevelTimerUI::GameManagerOnGameStateChanged);
    timer->TimeChanged.Subscribe(*this, &LevelTimerUI::OnTimeUpdated);
    timer->TimeChanged.Subscribe(*this, &LevelTimerUI::TickTheLastSeconds);
    timer->TimerStarted.Subscribe(*this, &LevelTimerUI::OnTimeUpdated);
    timer->TimeValueSet.Subscribe(*this, &LevelTimerUI::OnTimeUpdated);
    timer->TimerEnded.Subscribe(*this, &LevelTimerUI::OnTimeOver);
    _currentLevelTime = LevelData::currentLevelInfo->time;
    timer->SetTime(_currentLevelTime);
}

void LevelTimerUI::Start() {
    timer->SetTimeFreezer(*InGameBoosterManager::Instance()->freezeTimeBooster);
}

float LevelTimerUI::GetTimePassed() {
    const auto self = Instance();
    return self ? self->ExtraTimeAmount + self->_currentLevelTime - float(self->timer->TimeValue()) : 0;
}

void LevelTimerUI::GameManagerOnGameStateChanged(GameState state) {
    switch (state) {
        // Setting the time brings its text up to date, so that it agrees with the level complete panel.
        case GameState::Win: timer->StopTimer().SetTime(timer->TimeValue()); break;
        case GameState::Lose: timer->StopTimer(); break;
        case GameState::Pause: timer->PauseTimer(); break;
        case GameState::Run: timer->StartTimer(); break;
    }
}

void LevelTimerUI::OnTimeUpdated() {
    timerText->SetText(timer->TimeString());
}

void LevelTimerUI::TickTheLastSeconds(double seconds) {
    const int second = int(seconds);
    if (std::exchange(_shownSecond, second) <= second || second >= kTickingSeconds) return;
    SoundManager::PlaySound("clock_tick", 0.4f);
    Tweens::PunchRotation(clock, {0, 0, 18}, 0.4f);
}

void LevelTimerUI::OnTimeOver() {
    // Otherwise the hole decides, when the last goal object in flight has landed.
    if (HexagonManager::detectedObjCount <= 0) GameManager::UpdateGameState(GameState::Lose);
}

}  // namespace Systems
