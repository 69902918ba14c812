// What the player meets on coming to the menu after a win: the rewards fly in, and then the steps that the
// features add, in their order, of which at most one puts something before the player.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/held_blocker.h"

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

// The names of the steps, in the log and in OnMenuStateChanged.
enum class MenuStarterState { Idle, Animation, Tutorial, Popup, Chest, BonusBank, SpeedRush, IslandQuest };

// A feature's step after the fly-ins, added from its layout with AddAfterWinStep.
struct AfterWinStep {
    MenuStarterState state = MenuStarterState::Idle;
    int order = 0;  // Lowest first.
    // A step that asks shows only while no earlier one has asked after this win, so the player meets at
    // most one question.
    bool asks = true;
    std::function<bool()> isDue;  // Asked only when the step may show.
    std::function<bool()> show;   // Says whether it asked the player something.
};

class MenuStarterManager : public MonoSingleton<MenuStarterManager> {
public:
    static inline MenuStarterState state = MenuStarterState::Idle;
    static inline Event<MenuStarterState> OnMenuStateChanged;

    Ref<HeldBlocker> interactionBlocker;  // Up while the rewards fly.

    void AddStep(AfterWinStep step);

    // After a win: the fly-ins, then the steps. Otherwise the menu is idle at once.
    void StartMenuStarters();
    // Plays the steps from that one on; a question already asked keeps the rest back. Animation starts the
    // whole sequence, and Idle ends it.
    void UpdateMenuStarterState(MenuStarterState newState);
    // The sequence is over; the steps that were left are not shown.
    void UpdateToNextState();

    void Awake() override { Enter(MenuStarterState::Idle); }

private:
    Task<> PlayAfterWin();
    void PlayStepsFrom(size_t first);
    void Enter(MenuStarterState newState);

    std::vector<AfterWinStep> _steps;  // By their order.
    bool _hasAsked = false;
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
