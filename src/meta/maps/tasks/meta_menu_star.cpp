/*
 * Sends a purchase's stars one after another from the counter to the chest while the counter's
 * number drops. SpawnStars does not wait for the flights, so they can overlap; the last star is
 * noted in LastStar, and its arrival closes the menu and starts the build.
 */
#include "meta/maps/tasks/meta_menu_star.h"

#include "core/record/player_data_state.h"
#include "core/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "meta/maps/tasks/meta_item_builder.h"
#include "meta/maps/tasks/meta_menu_manager.h"
#include "meta/start/fly_ins.h"

namespace Systems {
namespace {

constexpr int kLingerMs = 500;
constexpr float kArrivalVolume = 0.4f;

}  // namespace

Task<> MetaMenuStar::PlayAnimation(std::vector<Ref<Object>> path) {
    std::vector<Vec3> points = PathAnimationUtils::GetPathArray(path);
    const Ref<Object> counter = path.front()->Parent();
    // Read only while the target is at rest; from the first arrival to the last it is shrunk.
    if (!isFirstStarArrived) _defaultTargetScale = path.back()->LocalScale();
    object.SetPosition(points.front());
    points.erase(points.begin());

    // Only the swelling delays the star; the shrinking back runs during the flight.
    co_await Tweens::Scale(counter, 1 + punchPower, punchDuration);
    Tweens::Scale(counter, 1, punchDuration);
    Tweens::Spin(object, {0, 0, -360 * rotationSpeed}, moveDuration).Easing(Ease::Linear);
    co_await Tweens::Path(object, points, moveDuration).Easing(moveEase);
    co_await Arrive(path.back());
}

Task<> MetaMenuStar::Arrive(Ref<Object> target) {
    OnStarAnimated();
    SoundManager::PlaySound("star", kArrivalVolume);
    object.SetActive(false);
    if (!std::exchange(isFirstStarArrived, true)) {
        Tweens::Scale(target, _defaultTargetScale - punchPower, punchDuration);
    }
    co_await Delay(static_cast<int>(punchDuration * 1000));
    if (MetaMenuStarManager::LastStar.Get() == &object) {
        MetaMenuStarManager::OnSpawnCompleted();
        Tweens::Scale(target, _defaultTargetScale, punchDuration);
        isFirstStarArrived = false;
    }
    co_await Delay(kLingerMs);
    Destroy(object);
}

Routine MetaMenuStarManager::SpawnStars(int starCount) {
    // The flow goes on with the last star's arrival, which a task that is configured as free would never see.
    if (starCount <= 0) co_return OnSpawnCompleted();

    // With the defaults, 3 stars leave 0.1 s apart; 20 would need 2 s, so they share 1 s and leave
    // 0.05 s apart.
    const float gap = std::min(defaultGap * starCount, maxDuration) / starCount;
    for (int left = starCount - 1; left >= 0; left--) {
        auto& flying = Instantiate<MetaMenuStar>(star, *starHolder);
        flying.PlayAnimation(starPath);
        // The price is off the record already: paying 3 of 5 stars shows 4, 3, 2.
        starText->SetNumber(Player().star + left);
        if (left > 0) {
            co_await Seconds(gap);
        } else {
            LastStar = flying.object;
        }
    }
}

void MetaMenuStarManager::OnSpawnCompleted() {
    // Set before the exit, because OnMenuDisabled reads it.
    MetaMenuManager::IsAutoDisabled = true;
    MetaMenuManager::ExitMenu();
    MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState::Build);
}

}  // namespace Systems
