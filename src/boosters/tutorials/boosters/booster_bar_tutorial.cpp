/*
 * Waits a moment and until play runs, then lays a panel over the screen with a working copy of the
 * item on it. Registering the copy pauses the game and rewires its button. A tap on that button
 * resumes play, activates the copy, reports the type and removes the panel.
 */
#include "boosters/tutorials/boosters/booster_bar_tutorial.h"

#include "engine/object/clone.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr int kTutorialDelayMs = 1550;

}  // namespace

Task<> BoosterBarTutorialManager::TutorialClone(Ref<Object> itemObj, BoosterBarItemType type) {
    co_await Delay(kTutorialDelayMs);
    // Its tap resumes play, which it must not do behind another panel.
    co_await Until([] { return GameManager::state == GameState::Run; });
    // The item can be destroyed during either wait, so it is tested after both.
    if (!itemObj) co_return;

    auto& panel = Instantiate<BoosterBarTutorialPanel>(tutorialPanel, *tutorialParent);
    Object& copy = Clone(*itemObj, *itemObj->Parent());
    copy.SetParent(panel.object);
    auto& item = *copy.Get<BoosterBarItem>();
    item.isTutorial = true;
    panel.Register(item, type);
}

void BoosterBarTutorialPanel::Register(BoosterBarItem& copy, BoosterBarItemType type) {
    GameManager::UpdateGameState(GameState::Pause);
    copy.useButton->object.name = "TryBooster";
    // Drops whatever the button did before, so that a tap leads to Unregister alone.
    copy.useButton->onClick.Clear();
    copy.useButton->onClick.Subscribe(*this, [this, item = Ref(copy)] {
        if (item) Unregister(*item);
    });
    arrow->SetParent(copy.object);
    arrow->SetLocalPosition(Vec3(0));
    arrow->SetAsFirstSibling();

    hero->sprite = copy.shopItem.icon;
    bannerHeader->SetText(tutorialTextDict.at(type).header);
    bannerBody->SetText(tutorialTextDict.at(type).body);
    _type = type;
}

void BoosterBarTutorialPanel::Unregister(BoosterBarItem& copy) {
    GameManager::UpdateGameState(GameState::Run);
    copy.Activate();
    OnTutorialClosed(_type);
    // The copy is a child of this object and goes with it, so it has to be used first.
    Destroy(object);
}

}  // namespace Systems
