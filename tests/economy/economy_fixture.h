// The real menu, with the steps that the tests of the shop and of rewards share.
#pragma once

#include "core/navigation/navigation_controller.h"
#include "core/panels/ui_manager.h"
#include "engine/ui/scroll_view.h"
#include "meta/menu/menu_interface_updater.h"
#include "support/game_test.h"

namespace Systems {

class EconomyTest : public GameTest {
protected:
    void TapWhenReady(std::string_view name) {
        Until([&] { return FindTappable(name).has_value(); }, name, 5);
        Wait(0.4f);
        Tap(name);
    }

    void OpenShop() {
        TapWhenReady("AddCoins");
        Wait(1);
    }

    // Scrolls to it first, if it is in a list.
    void TapBuy(std::string_view item) {
        const std::string name = fmt::format("Buy_{}", item);
        for (const Ref<Button>& button : FindComponents<Button>()) {
            if (button->object.name != name || FindTappable(name)) continue;
            if (auto* list = button->object.GetInParents<ScrollView>()) list->FocusOn(button->object);
            Step();
        }
        TapWhenReady(name);
    }

    void ClaimAndLetFly() {
        TapWhenReady("Claim");
        Wait(4);
        ExpectSettled();
    }

    static void ExpectSettled() {
        EXPECT_EQ(MenuInterfaceUpdater::Instance()->coinText->GetText(), std::to_string(Player().coin));
        EXPECT_FALSE(UIManager::Instance()->interactionBlocker->IsActive());
    }

    static int Page() { return NavigationController::Instance()->CurrentPanelIndex(); }
};

}  // namespace Systems
