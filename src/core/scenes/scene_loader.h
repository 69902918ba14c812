// Scene changes without the loading screen, for the reloads after a sign-in or an account's deletion.
#pragma once

#include <functional>
#include <string>

#include "core/common/singleton.h"

namespace Systems {

class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    Routine LoadScene(std::string sceneName, float waitTime);
    static void LoadScene(int index, bool additive, bool setActive);
    static void UnloadScene(const std::string& sceneName) { Scenes::Unload(sceneName); }
};

// A throw-away object that runs one action once it is older than the delay.
class CallAfterDelay : public Component {
public:
    static CallAfterDelay& Create(float delay, std::function<void()> action);

    CallAfterDelay(float delay, std::function<void()> action) : _delay(delay), _action(std::move(action)) {}

    void Update() override;
    void LateUpdate() override { _age += Time::DeltaTime(); }

private:
    float _delay;
    std::function<void()> _action;
    float _age = 0;
};

}  // namespace Systems
