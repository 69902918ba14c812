// The scene "GameTutorial", which the menu opens for a player whose tutorial is unfinished: one step for each
// visit, with popups that lead on, and a skip button.
#pragma once

#include "core/common/singleton.h"
#include "core/panels/base_panel.h"
#include "core/panels/scene_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

enum class TutorialState { Run, Pause, TutorialPause, Complete, Fail };
enum class TutorialChapter { validObject, broom };

class GameplayTutorialManager : public MonoSingleton<GameplayTutorialManager> {
public:
    static inline TutorialState state = TutorialState::Run;
    static inline Event<TutorialState> OnTutorialStateChanged;

    Ref<BasePanel> completedPopup;
    Ref<BasePanel> failedPopup;

    void UpdateTutorialState(TutorialState newState);

private:
    void OnDestroy() override;
    Task<> HandleTutorialPause();
    Task<> HandleComplete();
    Task<> HandleFail();
};

class TutorialFade : public Component {
public:
    using PrepareTutorial = std::function<void()>;

    Ref<Image> fadePanel;

    Task<> TutorialFadeAnimation(PrepareTutorial prepareTutorial);
};

class GameplayTutorialSequenceManager : public MonoSingleton<GameplayTutorialSequenceManager> {
public:
    // These outlast the scene, which is loaded anew for each step.
    static inline int currentTutorialIndex = 0;
    static inline Ref<Object> currentTutorialObject;
    static inline TutorialChapter chapter = TutorialChapter::validObject;
    static inline bool onBroomTutorial = false;

    std::vector<Ref<Object>> tutorials;
    Ref<Button> tutorialCompletedContinueButton, tutorialCompletedRestartButton;
    Ref<Button> tutorialFailedContinueButton, tutorialFailedRestartButton;
    Ref<Button> tutorialSkipButton;
    Ref<TutorialFade> tutorialFade;
    Ref<Object> tutorialSkipper;  // Shown in the tutorial's own pause.

    bool HaveMoreTutorial() const { return currentTutorialIndex + 1 < std::ssize(tutorials); }
    static void SetTutorialIndex(int new_idx) { currentTutorialIndex = new_idx; }
    void GetSelectedTutorial();
    void FadeToSelectedTutorial(int selectedTutorialIndex);
    static void TutorialSkipButton();
    void InvokeTutorialComplete() const { tutorialCompletedContinueButton->Click(); }

private:
    void Awake() override;
};

void AddScriptedTutorial(Object& scene, const SceneUi& ui);

}  // namespace Systems
