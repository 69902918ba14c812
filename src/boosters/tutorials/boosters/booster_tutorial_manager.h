// The popup that presents a booster object on the level of its debut. The pre-level boosters and the late
// objects wait until it is closed.
#pragma once

#include "core/common/singleton.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace Systems {

struct BoosterTutorialData {
    int boosterTH = 0;  // The level.
    std::string boosterDisplayName;
    std::string boosterInfoText;
    Template boosterObject;
};

class BoosterTutorialManager : public MonoSingleton<BoosterTutorialManager> {
public:
    static inline bool IsTutorialEnabled = false;

    Template boosterTutorialObject;
    Ref<Object> instantiateFolder;
    std::vector<BoosterTutorialData> boosterTutorialDatas;

    void GetTutorials();
    static void DisableTutorial();

private:
    void Awake() override;
    void Start() override;
    void BoosterObjectTutorial();
    void InstantiateBoosterTutorial(const BoosterTutorialData& data);
};

class BoosterTutorialPrefab : public Component {
public:
    Ref<Text> labelText;
    Ref<Text> infoText;
    Ref<Object> objectFolder;
    std::vector<Ref<Button>> popupButtons;  // Each closes it.

    void TutorialBoosterPopupValues(const BoosterTutorialData& data);

private:
    void Start() override;
};

// Holds the level in the same way, to tell how many cards are still to come. No scene has one at present.
class LevelCardPopupPrefab : public Component {
public:
    Ref<Button> buttonClose;
    Ref<Text> indexText;

private:
    void Start() override;
};

}  // namespace Systems
