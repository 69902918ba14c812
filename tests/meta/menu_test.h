// The real menu, as a win leaves it, without playing a level.
#pragma once

#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "engine/text/text.h"
#include "meta/start/menu_starter_animation_data.h"
#include "meta/start/menu_starter_manager.h"
#include "platform/analytics/journal.h"
#include "support/game_test.h"

namespace Systems {

class MenuTest : public GameTest {
protected:
    MenuTest() {
        MenuManager::OnMenuStateChanged.Subscribe(App(), [this] { ++idleCount; });
    }

    // With no stars to spend and today's gift taken, nothing but what a test arranges greets the player.
    void StartQuietMenu(Drive::Options options = {}) {
        StartInMenu(options);
        Player().star = 0;
        Player().lastDailyRewardClaimDate = INT_MAX;
        Wait(1);
    }

    void ReloadMenu() {
        Scenes::Load(kMenuScene.index);
        Step();
        Step();
        idleCount = 0;
    }

    // The test has credited the amounts.
    void ReturnFromWin(std::map<AnimationType, int> earned = {}) {
        MenuStarterAnimationData::isAnimationDataActive = true;
        MenuStarterAnimationData::animationDict = std::move(earned);
        ReloadMenu();
    }

    void UntilStartIsOver() {
        Until([this] { return idleCount > 0; }, "the end of the menu's start");
    }

    void TapWhenReady(std::string_view control) {
        Until([&] { return FindTappable(control).has_value(); }, control);
        Tap(control);
    }

    void ExpectMenuIsFree() {
        Until([this] { return FindTappable("Play").has_value(); }, "the play button", 10);
        Wait(3);
        EXPECT_TRUE(FindTappable("Play"));
        EXPECT_TRUE(MenuStarterAnimationData::HasAllFlownIn());
    }

    // The home page goes first, because the shop uses some of its names.
    static std::string TextOf(std::string_view objectName) {
        const Object* home = Scenes::Current().Find("HomePage");
        const Object* found = home ? home->Find(objectName) : nullptr;
        return (found ? found : Scenes::Current().Find(objectName))->GetInChildren<Text>()->GetText();
    }

    static int Reported(std::string_view event) {
        return std::ranges::count(Journal::Take(), event, &JournalEntry::name);
    }

    int idleCount = 0;  // How often the start sequence has ended in this menu.
};

}  // namespace Systems
