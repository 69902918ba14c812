/*
 * Plays happyLoop from each opening and switches to danceLoop on a purchase; closing clears the
 * playlist, so the next opening starts with happyLoop again.
 */
#include "meta/maps/tasks/meta_menu.h"

#include "meta/maps/tasks/meta_menu_manager.h"

namespace Systems {

void MetaMenu::Awake() {
    MetaMenuManager::Instance()->MetaItemBuySuccessfull.Subscribe(*this, [this] {
        if (_currentAnimationLoop != &danceLoop) SetupAnimationLoop(danceLoop);
    });
}

void MetaMenu::OnEnable() {
    OnMetaMenuEnabled();
    SetupAnimationLoop(happyLoop);
    PlayFallingBackOn(happyLoop);
}

void MetaMenu::OnDisable() {
    OnMetaMenuDisabled();
    _currentAnimationLoop = nullptr;
    _playList.clear();
}

}  // namespace Systems
