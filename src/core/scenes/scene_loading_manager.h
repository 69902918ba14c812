// The loading screen and the scene change behind it: the screen fades in, the next scene is let in, and the
// screen fades out once that scene is fit to be seen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common/singleton.h"
#include "core/scenes/scene_ids.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/held_blocker.h"
#include "engine/ui/image.h"

namespace Systems {

struct LoadingScreenSpriteGroup {
    std::string name;
    Sprite Nubo;
    Sprite Booster;
    Sprite BoosterName;
    Sprite Background;
};

class SceneLoadingManager : public MonoSingleton<SceneLoadingManager> {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float BackgroundFadeDuration = 0.4f;

    // Both with the scene's index, and for background loads only.
    static inline Event<int> OnStartLoading;
    static inline Event<int> OnFadeCompleted;

    std::vector<int> asyncScenes;  // Loaded in the background; each needs its ScenePreloader.
    // A pack of pictures is shown when one of these scenes is entered, or left.
    std::vector<int> imgLoadingScenesEnter;
    std::vector<int> imgLoadingScenesExit;
    std::vector<LoadingScreenSpriteGroup> loadingSprites;
    Sprite blackSprite;

    Ref<Object> loadedObject;     // The screen.
    Ref<CanvasGroup> foreground;  // The pack and the caption.
    Ref<Object> loadingPack;
    Ref<Image> backgroundImage;
    Ref<Image> nuboImage;
    Ref<Image> boosterImage;
    Ref<Image> boosterNameImage;
    Ref<Text> txtLoading;

    void FadeToLevel(int levelIndex);
    // Starts loading a scene ahead of the fade to it.
    void PreloadScene(int index);
    // Fades the screen out, if it has finished fading in.
    void Play();
    void SetEnableSceneActivation(bool isEnabled);

    bool IsShowing() const { return loadedObject->IsActiveSelf(); }

    void Awake() override;

private:
    void ChoosePictures();
    void Show();
    Routine AnimateCaption();
    Tween Fade(float from, float to);
    void OnFadedIn();
    void OnSceneLoaded(const std::string& name);

    std::shared_ptr<SceneLoad> _loadOperation;
    BlockerHold _stillLoading;  // Over the scene that is left.
    Tween _fade;
    int _levelToLoad = 0;
    bool _isChanging = false;  // From FadeToLevel until the scene has changed.
    bool _isLoadAsync = false;
    bool _isInitialized = false;  // The splash has handed over to the first scene.
    bool _isFadeCompleted = false;
};

// Holds the background load of one scene back until the loading screen covers the scene being left.
class ScenePreloader : public Component {
public:
    explicit ScenePreloader(SceneId scene) : _mySceneIndex(scene.index) {}

    void Awake() override;

private:
    void Preload(int loadingSceneIndex);
    Routine WaitSceneLoad();

    int _mySceneIndex;
    bool _isPreloadStarted = false;
    bool _isFadeCompleted = false;
};

void AddLoadingScreen(Object& parent);

}  // namespace Systems
