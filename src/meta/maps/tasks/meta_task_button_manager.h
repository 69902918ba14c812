// The button beside the play button: it opens the tasks, leads to the next area, or says that all is built.
#pragma once

#include "core/common/systems.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Systems {

enum class TaskButtonState { None, Tasks, NewArea, Consumed };

class MetaTaskButtonManager : public Component {
public:
    static inline TaskButtonState state = TaskButtonState::None;
    static inline Event<TaskButtonState> OnButtonStateUpdated;

    Ref<Button> mainButton;
    Ref<Object> buttonParent;
    Ref<Object> metaContent;  // Hidden outside level play.
    Ref<Object> purchasableNotification;
    Ref<Text> defaultText;
    Ref<Object> consumedText;
    Ref<Object> newAreaParticles;
    // The pulse of "NEW AREA".
    float duration = 0.5f;
    float largeScale = 1.06f;

    static TaskButtonState GetCurrentButtonState();

    void TryRegister();
    void Register();
    void Unregister();
    void SetCurrentButtonState();
    void SetButtonState(TaskButtonState newState);

    void Awake() override;

private:
    void OnClicked();
    void OnTaskButtonClicked();
    void OnNewAreaButtonClicked();
    void StopPulse();

    Vec3 _parentScale{1};
    Tween _buttonTween;
};

}  // namespace Systems
