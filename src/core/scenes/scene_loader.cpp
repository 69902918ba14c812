/*
 * Loads a scene by name after a wait, or by index in place of the current one or beside it.
 */
#include "core/scenes/scene_loader.h"

namespace Systems {

Routine SceneLoader::LoadScene(std::string sceneName, float waitTime) {
    co_await Seconds(waitTime);
    Scenes::LoadInBackground(sceneName);
}

void SceneLoader::LoadScene(int index, bool additive, bool setActive) {
    if (!additive) return Scenes::Load(index);
    const Ref<Object> scene = Scenes::LoadBeside(index);
    if (!setActive) return;
    CallAfterDelay::Create(0, [scene] {
        if (scene) Scenes::MakeCurrent(*scene);
    });
}

CallAfterDelay& CallAfterDelay::Create(float delay, std::function<void()> action) {
    return Scenes::Current().AddChild("CallAfterDelay").Add<CallAfterDelay>(delay, std::move(action));
}

void CallAfterDelay::Update() {
    // With a delay of 0 the age is still 0 at the first Update, so the action waits until
    // LateUpdate has added some time.
    if (_age <= _delay) return;
    Destroy(object);
    _action();
}

}  // namespace Systems
