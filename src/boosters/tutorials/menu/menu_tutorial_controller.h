// Introduces each pre-level booster once, over the choice of boosters, on the level that unlocks it.
#pragma once

#include "core/common/singleton.h"
#include "core/record/player_data_type.h"
#include "engine/text/text.h"

namespace Systems {

class MenuTutorialController : public MonoSingleton<MenuTutorialController> {
public:
    Ref<Object> selectBoosterTutorialPop;
    Ref<Object> mushroomTutorial, lightningTutorial, freezeTimeTutorial;
    Ref<Text> mushroomCount, lightningCount, freezeTimeCount;

    void CheckTutorial(std::string_view key);
    Text* TutorialBoosterCountSetup(std::string_view myKey) const;  // Null for any other key.
};

// The tutorial's picture of a booster. A tap on it switches the real one on.
class SelectBoosterTutorialItem : public Component {
public:
    static inline Event<PlayerDataType> Selected;

    explicit SelectBoosterTutorialItem(PlayerDataType boosterType) : _boosterType(boosterType) {}

    void Select() const { Selected(_boosterType); }

private:
    PlayerDataType _boosterType;
};

// Swells from targetScale by length, and back.
class SelectBoosterTutorialHand : public Component {
public:
    float scalingSpeed = 0.3f;
    float targetScale = 0.3f;
    float length = 0.3f;

private:
    void Update() override;
};

}  // namespace Systems
