// The course of the first-play tutorial: its state, its steps, the fade between them, the skip and the
// reward.
#pragma once

#include "core/common/singleton.h"
#include "engine/ui/image.h"
#include "level/ending/level_end_handler.h"

namespace Systems {

enum class NewTutorialState { Start, Run, Tutorial, NextTutorial, Complete };

class NewTutorialManager : public MonoSingleton<NewTutorialManager> {
public:
    static inline NewTutorialState State = NewTutorialState::Start;
    static inline Event<> OnCompleted;

    Ref<ICoroutineHandler> newTutorialCompleteHandler;

    static bool IsRunning() { return State == NewTutorialState::Run; }
    bool IsCompleted() const { return _isCompleted; }
    // A completed tutorial changes no more.
    void UpdateNewTutorialState(NewTutorialState newState);

private:
    void Awake() override { UpdateNewTutorialState(NewTutorialState::Start); }
    void HandleCompleteCase();

    bool _isCompleted = false;
};

class NewTutorialDataManager : public MonoSingleton<NewTutorialDataManager> {
public:
    static inline int tutorialIndex = 0;

    std::vector<Ref<Object>> tutorials;  // Each is shown alone.

    void StartTutorials();
    void GetNextTutorial();
};

class NewTutorialTransitionManager : public MonoSingleton<NewTutorialTransitionManager> {
public:
    Ref<Image> transitionPanel;
    float transitionDuration = 0.5f;  // For each half of the fade.

    Task<> StartTransition(Ref<Object> oldObject, Ref<Object> newObject);
};

class NewTutorialSkipButton : public Component {
public:
    static void SkipTutorial();

private:
    void Awake() override;
};

}  // namespace Systems
