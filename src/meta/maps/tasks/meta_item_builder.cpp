/*
 * Runs the show after a purchase as a chain of timed coroutines. UpdateMetaItemUIState starts the
 * build or opens the menu, depending on the new state; StartBuild slides the frame away and starts
 * the item's animation, whose completion event brings AfterBuild. That throws the star, slides the
 * frame back and goes on to the menu or the chest.
 */
#include "meta/maps/tasks/meta_item_builder.h"

#include "core/panels/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/object/screen.h"
#include "engine/tween/tweens.h"
#include "meta/animation/meta_ui_clean_animation.h"
#include "meta/chests/chests.h"
#include "meta/maps/meta_data_manager.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/maps/tasks/meta_menu_manager.h"

namespace Systems {
namespace {

constexpr int kPauseBeforeBuildMs = 500;
constexpr float kSlideLeadSeconds = 0.2f;
constexpr float kSlideBackSeconds = 1.15f;
constexpr float kFullBarSeconds = 1.25f;

// The star's jump.
constexpr float kSoundDelay = 0.35f;
constexpr float kJumpHeight = 2 * kWorldUnit;
constexpr float kJumpSeconds = 1;
constexpr float kPressSeconds = 0.1f;
constexpr float kTrailLingerSeconds = 0.2f;

}  // namespace

void MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState newState) {
    state = newState;
    const bool blocks = state == MetaItemUIState::MenuStar || state == MetaItemUIState::Build;
    // Compared with the hold itself, not the former state: MenuStar to Build keeps one hold, and a
    // new purchase takes one even where the last flow ended by releasing it directly.
    if (const auto builder = MetaItemBuilder::Instance(); builder && blocks != builder->building.IsHeld())
        builder->building = blocks ? UIManager::HoldBlocker() : BlockerHold();
    if (state == MetaItemUIState::Menu) MetaMenuManager::Instance()->EnterMenu();
    if (state == MetaItemUIState::Build) MetaItemBuilder::Instance()->StartBuild();
    OnMetaItemUIStateChanged(newState);
}

void MetaItemBuilder::Awake() {
    isMapCompleted = false;
    MetaDataManager::OnMetaMapCompleted.Subscribe(*this, [] { isMapCompleted = true; });
    MetaItem::OnBuildCompleted.Subscribe(*this, &MetaItemBuilder::AfterBuild);
}

Routine MetaItemBuilder::StartBuild() {
    co_await Delay(kPauseBeforeBuildMs);
    co_await Build();
}

Routine MetaItemBuilder::Build() {
    // Read before the frame moves, so that the star aims at this place even while the frame is
    // still sliding back.
    targetButtonDefaultPosition = targetButton->Position();
    MetaUICleanAnimation::Instance()->MoveClean();
    co_await Seconds(kSlideLeadSeconds);
    metaItem->BuildAnimation();
}

Routine MetaItemBuilder::AfterBuild() {
    ThrowStar();
    co_await Seconds(kSlideLeadSeconds);
    MetaUICleanAnimation::Instance()->MoveDefault();
    // With the lead this makes 1.35 s, just past the star's jump, press and trail of 1 + 0.1 + 0.2
    // = 1.3 s.
    co_await Seconds(kSlideBackSeconds);

    if (isMapCompleted) {
        // Opened directly, not through the Menu state, so the blocker stays held while the full
        // bar is shown.
        MetaMenuManager::Instance()->EnterMenu();
        co_await Seconds(kFullBarSeconds);
        MetaMenuManager::ExitMenu();
        building.Release();
        TaskChest::Instance()->OpenChest();
        isMapCompleted = false;
    } else {
        MetaItemUIObserver::UpdateMetaItemUIState(MetaItemUIState::Menu);
    }
    MetaBuildCompleted();
}

void MetaItemBuilder::ThrowStar() {
    // One trail is made on first use and then reused, hidden between throws.
    if (!starTrail) starTrail = Instantiate(starTrailTemplate, *starParent);
    starTrail->SetPosition(metaItem->object.Position());
    starTrail->SetActive(true);
    After(*this, kSoundDelay, [this] { SoundManager::PlaySound(shootingStarClip, 1); });
    Tweens::Sequence(*this)
        .Append(Tweens::Jump(starTrail, targetButtonDefaultPosition, kJumpHeight, 1, kJumpSeconds)
                    .Easing(Ease::InQuart))
        .Call([this] {
            tasksButtonAnimator->Play("Pressed");
            UIManager::CustomClickFeedBack(TapticType::light);
        })
        .Wait(kPressSeconds)
        .Call([this] { tasksButtonAnimator->Play("Normal"); })
        .Wait(kTrailLingerSeconds)
        .Call([this] { starTrail->SetActive(false); });
}

}  // namespace Systems
