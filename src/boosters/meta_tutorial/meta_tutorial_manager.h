// Teaches that stars build the map: a hand points at the task button, and then at the first task's price.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/button.h"

namespace Systems {

class TutorialTools : public MonoSingleton<TutorialTools> {
public:
    Ref<Object> tutorialPanel;  // Dims the screen.
    Ref<Object> pointHandRight;
};

enum class MetaTutorialState { None, TaskButton, MetaMenu };

// It hides its object when the scene is made. Showing that starts the tutorial, and its end destroys it.
class MetaTutorialManager : public MonoSingleton<MetaTutorialManager> {
public:
    bool doSleep = false;  // Each of the two steps gives up after sleepDuration seconds.
    float sleepDuration = 10;
    Vec3 pointHandOffset{0};
    Ref<Button> taskButton;
    Ref<Object> taskButtonTransform;  // What is lifted above the dim.
    Ref<Object> metaMenuCells;
    Ref<Object> metaMenuTutorialText;

    void StartTutorial();
    void DisableTutorial();

    void Awake() override;
    void Start() override { StartTutorial(); }
    void Update() override;

private:
    Task<> TaskButtonAction();
    void Enter(MetaTutorialState state);
    void PointAt(Object& target);
    void LowerTaskButton();

    MetaTutorialState _state = MetaTutorialState::None;
    float _timer = 0;
    Ref<Object> _taskButtonParent;
    Ref<Object> _hand;
};

}  // namespace Systems
