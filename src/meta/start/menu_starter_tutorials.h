// The tutorials that introduce the menu's features, each shown once, after a win.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/button.h"
#include "meta/unlock/unlockers.h"

namespace Systems {

// In the order in which they fall due.
enum class MenuStarterTutorialType {
    Meta,
    Collection,
    CoinReserves,
    DailyChallenge,
    SeasonalTreasure,
    SeasonalPass,
    BalloonRace,
    IslandQuest,
    None,
};

// What a tutorial needs to know of a feature's button.
class MenuEventItem : public Component {
public:
    Ref<Object> eventTransform;  // Where it sits.
    Ref<Object> eventObject;     // What is copied above the dimmer.
    Ref<Object> eventTutorial;   // Shown once the copy has been tapped. Optional.
    Ref<Button> eventButton;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<MenuEventItem>(*this); }
    void Relink(const CloneMap& map) override;
};

class MenuStarterTutorialManager : public MonoSingleton<MenuStarterTutorialManager> {
public:
    std::map<MenuStarterTutorialType, Ref<EventUnlocker>> unlockers;

    MenuStarterTutorialType CheckTutorial() const;

private:
    bool IsReached(MenuStarterTutorialType type) const;
};

class MenuStarterTutorialPopups : public MonoSingleton<MenuStarterTutorialPopups> {
public:
    Ref<Object> tutorialPanel;
    Ref<Object> metaTutorialManager;
    std::map<MenuStarterTutorialType, Ref<MenuEventItem>> events;

    void EnableTutorialPopupByType(MenuStarterTutorialType type);
    void DisableTutorialByType(MenuStarterTutorialType type);
};

}  // namespace Systems
