// What the player meets on coming to the menu after a win: the rewards fly in, and then at most one tutorial,
// popup, chest or event's result is shown.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/button.h"

namespace Systems {

enum class MenuState { Idle };

class MenuManager : public MonoSingleton<MenuManager> {
public:
    static inline MenuState state = MenuState::Idle;
    static inline Event<MenuState> OnMenuStateChanged;

    Ref<Object> interactionBlocker;

    void UpdateMenuState(MenuState newState);

    void Awake() override { UpdateMenuState(MenuState::Idle); }
    void Start() override;
};

enum class MenuStarterState { Idle, Animation, Tutorial, Popup, Chest, BonusBank, SpeedRush, IslandQuest };

class MenuStarterManager : public MonoSingleton<MenuStarterManager> {
public:
    static inline MenuStarterState state = MenuStarterState::Idle;
    static inline Event<MenuStarterState> OnMenuStateChanged;

    Ref<Object> interactionBlocker;                  // Up while the rewards fly.
    std::vector<MenuStarterState> menuStarterOrder;  // Animation comes first.

    // Whether that state showed something.
    bool isAnimationActivated = false;
    bool isTutorialActivated = false;
    bool isPopupActivated = false;
    bool isChestActivated = false;
    bool isSpeedRushActivated = false;
    bool isIslandQuestActivated = false;

    void StartMenuStarters();
    void UpdateMenuStarterState(MenuStarterState newState);
    void UpdateToNextState();

    void Awake() override { UpdateMenuStarterState(MenuStarterState::Idle); }

private:
    bool HandleAnimation();
    void HandleTutorial();
    void HandlePopup();
    void HandleChest();
    void HandleBonusBank();
    void HandleSpeedRush();
    void HandleIslandQuest();
    bool IsPromptShown() const { return isTutorialActivated || isPopupActivated || isChestActivated; }
    bool IsEventShown() const { return isSpeedRushActivated || isIslandQuestActivated; }

    int _menuStarterIdx = 0;
};

// For a screen that comes before the sequence.
class MenuStarterPremenuManager : public MonoSingleton<MenuStarterPremenuManager> {
public:
    bool isInternetRequired = true;
    Ref<Object> premenuObject;
    Ref<Button> exitButton;

    void GetPremenuObject() const;
    void ExitPremenuObject();
};

}  // namespace Systems
