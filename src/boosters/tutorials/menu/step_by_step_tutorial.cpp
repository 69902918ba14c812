/*
 * Pops in the pieces of an explanation one by one, and opens a follow-up popup once the
 * explanation is closed. Both components start on enable and clear showGemTutorial in the player
 * record. StepByStepTutorial resets itself on disable, while CollectionPageTutorialPopup leaves
 * that to a caller of ResetToDefault.
 */
#include "boosters/tutorials/menu/step_by_step_tutorial.h"

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "engine/tween/tweens.h"

namespace Systems {
namespace {

constexpr float kPopInSeconds = 1;
constexpr float kCollectionStepDelay = 0.25f;

Tween PopIn(Object& piece) {
    // Shrunk before it is switched on, so that it does not flash at full size.
    piece.SetLocalScale(0);
    piece.SetActive(true);
    return Tweens::Scale(piece, 1, kPopInSeconds).Easing(Ease::OutElastic);
}

// Only for a tutorial that was closed, not one that goes with its scene.
void OpenAfter(const Object& tutorial, Object* popup) {
    if (!tutorial.IsActiveSelf() && popup && !popup->IsActiveSelf()) UIManager::Instance()->GetPopup(*popup);
}

}  // namespace

void StepByStepTutorial::OnEnable() {
    ShowObjectsWithDelay();
    Player().showGemTutorial = false;
}

void StepByStepTutorial::OnDisable() {
    ResetToDefault();
    OpenAfter(object, afterTutorialPopup);
}

Routine StepByStepTutorial::ShowObjectsWithDelay() {
    for (Object* step : stepList) {
        // Each pop outlasts the default delay, so pops overlap: four steps start at 0, 0.25, 0.5
        // and 0.75 s, and the last settles at 1.75 s.
        _tweens.push_back(PopIn(*step));
        co_await Seconds(stepDelay);
    }
}

void StepByStepTutorial::ResetToDefault() {
    for (Object* step : stepList) step->SetActive(false);
    // The exchange empties the list as it is read, so the next showing starts without dead tweens.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
}

void CollectionPageTutorialPopup::OnEnable() {
    for (Object* piece : enqueueList) _objectQueue.Enqueue(*piece);
    ShowObjectsWithDelay(_objectQueue.list.size());
    Player().showGemTutorial = false;
}

void CollectionPageTutorialPopup::OnDisable() {
    OpenAfter(object, collectionPopup);
}

Routine CollectionPageTutorialPopup::ShowObjectsWithDelay(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        PopIn(*_objectQueue.Dequeue());
        co_await Seconds(kCollectionStepDelay);
    }
}

void CollectionPageTutorialPopup::ResetToDefault() {
    for (Object* piece : enqueueList) {
        piece->SetActive(false);
        Tweens::Kill(*piece);
    }
}

}  // namespace Systems
