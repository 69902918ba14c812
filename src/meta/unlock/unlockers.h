// The gates of the menu's features and pages. Each decides once, when the menu is made.
#pragma once

#include "core/common/systems.h"
#include "engine/content/sprite.h"
#include "engine/text/text.h"

namespace Systems {

enum class UnlockedEventType { Collection, PrizeBar, LevelBased };

// Its object has to start out shown, or it never decides.
class EventUnlocker : public Component {
public:
    explicit EventUnlocker(int level, UnlockedEventType type = UnlockedEventType::LevelBased)
        : eventType(type), unlockedLevel(level) {}

    UnlockedEventType eventType;
    int unlockedLevel;  // So many levels have to be completed.
    bool isUnlocked = false;

    static bool CheckLevelProgression(int level);

    void Awake() override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<EventUnlocker>(*this); }
};

class PageUnlocker : public Component {
public:
    int unlockedLevel = 0;
    std::string pageName;
    Ref<Object> lockedPage;
    Ref<Object> unlockedPage;
    Ref<Text> lockedText;

    void Start() override;
};

// Gives a page of the menu its locked look, and returns the hidden object that the real page goes into.
Object& AddLockedPage(Object& page, int unlockedLevel, std::string pageName, Sprite hero);

}  // namespace Systems
