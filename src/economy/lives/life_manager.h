// Lives: a level costs one, and they come back on a timer, also while the game is closed. The counts are the
// player record's `life` and `extraLife`; the component lasts the whole run and only keeps the timer going.
#pragma once

#include <optional>
#include <string>

#include "core/common/systems.h"
#include "engine/object/component.h"
#include "platform/device/date_time.h"

namespace Systems {

class LifeManager : public Component {
public:
    static constexpr double lifeReplenishTime = 1200;  // Seconds.

    static inline Event<> OnLifeCountUpdated;  // Lives, extra lives or the maximum have changed.

    static int MAX_LIFE_COUNT();  // Higher with the seasonal pass.
    static bool CheckLivesFull();
    static std::string ShowLifeTimeInMinutes();  // Until the next life: "19:59".

    // Catches up with the time since the record was written.
    static void SetLifeProperties();
    static void UpdateLives(double seconds);

    // Takes none during unlimited lives.
    static void DecrementLife();
    // Does nothing at the maximum; otherwise it saves the record.
    static void IncrementLife(int livesToAdd, bool useExtraLife);
    static void SetLifeCount(int count);
    static void IAPMaxLifeCountIncrease() { OnLifeCountUpdated(); }

    // Extra lives are a separate stock, which the player spends one at a time.
    static void SpendExtraLife();
    static void RewardExtraLife(int livesToAdd);
    static void SetExtraLivesCount(int count);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static void StoreLives(int count);
    static void CheckMaxLifeCount();

    static inline double timerForLife = 0;  // Seconds already waited for the next life.
    std::optional<DateTime> timeOfPause;
};

}  // namespace Systems
