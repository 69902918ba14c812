/*
 * Covers a scene change with a screen that fades in and out. FadeToLevel starts a held background
 * load for the scenes in asyncScenes, shows the screen and fades it in; OnFadedIn then either
 * loads the scene outright or raises OnFadeCompleted, on which the scene's ScenePreloader lets the
 * held load in. The change of active scene clears the state of the change, and Play fades the
 * screen out, called by OnSceneLoaded or, for the game scene, when the level's objects are
 * generated.
 */
#include "core/scenes/scene_loading_manager.h"

#include "core/common/collections.h"
#include "core/panels/ui_manager.h"
#include "core/splash/splash_screen_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "level/spawner/level_manager.h"

namespace Systems {
namespace {

constexpr const char* kCaptions[] = {"Loading   ", "Loading.  ", "Loading.. ", "Loading..."};
constexpr float kCaptionSeconds = 0.3f;

}  // namespace

void SceneLoadingManager::FadeToLevel(int levelIndex) {
    // Asking again for the same level during a change does nothing, so the fade does not start
    // over. Another level takes over the change.
    if (_isChanging && levelIndex == _levelToLoad) return;
    _levelToLoad = levelIndex;
    if (!_isInitialized) return Scenes::Load(levelIndex);

    _isChanging = true;
    _isFadeCompleted = false;
    // PreloadScene returns at once while any load is held, so one for another scene is let go
    // first. With scene 1 held and scene 2 wanted, keeping it would leave scene 2 unloaded.
    if (_loadOperation && _loadOperation->index != levelIndex) _loadOperation = nullptr;
    _isLoadAsync = Contains(asyncScenes, levelIndex);
    if (_isLoadAsync) PreloadScene(levelIndex);

    ChoosePictures();
    Show();
    _stillLoading = UIManager::HoldBlocker();
    Fade(0, 1).OwnedBy(*this).OnComplete([this] { OnFadedIn(); });
}

void SceneLoadingManager::PreloadScene(int index) {
    if (_loadOperation) return;
    _loadOperation = Scenes::LoadInBackground(index);
    // Held back before listeners hear of the load, since they are the ones who release it.
    _loadOperation->allowActivation = false;
    OnStartLoading(index);
}

void SceneLoadingManager::Play() {
    // While the next scene is still held back, a call can only concern the scene being left, and
    // must not uncover it.
    if (_isChanging && _loadOperation && !_loadOperation->allowActivation) return;
    // Taking the flag lets one fade-in be answered by one fade-out; a second call finds it false
    // and returns.
    if (!std::exchange(_isFadeCompleted, false)) return;
    Show();
    Fade(1, 0).OwnedBy(*this).OnComplete([this] {
        // The caption's loop has no end of its own, so it is stopped here.
        StopAllRoutines();
        loadedObject->SetActive(false);
    });
}

void SceneLoadingManager::SetEnableSceneActivation(bool isEnabled) {
    if (_loadOperation) _loadOperation->allowActivation = isEnabled;
}

void SceneLoadingManager::Awake() {
    Scenes::OnSceneLoaded.Subscribe(*this, &SceneLoadingManager::OnSceneLoaded);
    Scenes::OnActiveSceneChanged.Subscribe(*this, [this] {
        _loadOperation = nullptr;
        _isChanging = false;
    });
    LevelManager::OnObjectsGenerateCompleted.Subscribe(*this, &SceneLoadingManager::Play);
}

void SceneLoadingManager::ChoosePictures() {
    // With the lists that AddLoadingScreen sets, going from menu to game or back shows a pack,
    // while going from splash to menu shows plain black.
    const bool wantsPack = Contains(imgLoadingScenesEnter, _levelToLoad) ||
                           Contains(imgLoadingScenesExit, Scenes::CurrentIndex());
    const bool showsPack = wantsPack && !loadingSprites.empty();
    loadingPack->SetActive(showsPack);
    backgroundImage->sprite = blackSprite;
    if (!showsPack) return;

    const LoadingScreenSpriteGroup& pack = Random.Pick(loadingSprites);
    nuboImage->sprite = pack.Nubo;
    backgroundImage->sprite = pack.Background;
    boosterImage->sprite = pack.Booster;
    boosterNameImage->sprite = pack.BoosterName;
}

void SceneLoadingManager::Show() {
    loadedObject->SetActive(true);
    // Both FadeToLevel and Play come here, and without this a second caption loop would run beside
    // the first.
    StopAllRoutines();
    AnimateCaption();
}

Routine SceneLoadingManager::AnimateCaption() {
    for (size_t i = 0;; ++i) {
        txtLoading->SetText(kCaptions[i % std::size(kCaptions)]);
        co_await Seconds(kCaptionSeconds);
    }
}

Tween SceneLoadingManager::Fade(float from, float to) {
    const auto showBackground = [this](float alpha) {
        backgroundImage->color.a = alpha;
        // The world may be hidden only behind a fully opaque background; during either fade it
        // still shows through.
        loadedObject->Get<Canvas>()->hidesWorld = alpha >= 1;
    };
    const auto showForeground = [this](float alpha) { foreground->alpha = alpha; };
    showBackground(from);
    showForeground(from);
    // An earlier fade would go on writing the same alphas against the new one.
    _fade.Kill();
    // The two run side by side, so the whole takes the longer time, 0.4 seconds, and a fade-in
    // completes only when the background is opaque too.
    _fade = Tweens::Sequence(*this)
                .Append(Tweens::Value(*this, from, to, BackgroundFadeDuration, showBackground))
                .Join(Tweens::Value(*this, from, to, FadeDuration, showForeground))
                .Unscaled();
    return _fade;
}

void SceneLoadingManager::OnFadedIn() {
    _isFadeCompleted = true;
    if (_isLoadAsync) {
        OnFadeCompleted(_levelToLoad);
    } else {
        Scenes::Load(_levelToLoad);
    }
}

void SceneLoadingManager::OnSceneLoaded(const std::string& name) {
    // A level is fit to be seen only once its heap is built.
    if (_isInitialized && name == kGameScene.name) return;
    if (_isInitialized) return Play();
    // Until this is true FadeToLevel loads without the screen. The load that makes it true is not
    // followed by a fade-out, for no screen was shown.
    _isInitialized = name == SplashScreenManager::InitialScene;
}

void ScenePreloader::Awake() {
    SceneLoadingManager::OnStartLoading.Subscribe(*this, &ScenePreloader::Preload);
    SceneLoadingManager::OnFadeCompleted.Subscribe(*this, [this](int index) {
        if (index == _mySceneIndex) _isFadeCompleted = true;
    });
}

void ScenePreloader::Preload(int loadingSceneIndex) {
    if (loadingSceneIndex == _mySceneIndex && !_isPreloadStarted) WaitSceneLoad();
}

Routine ScenePreloader::WaitSceneLoad() {
    _isPreloadStarted = true;
    // The flag stays true after an earlier visit to this scene, and would release the new load
    // before the screen covers anything.
    _isFadeCompleted = false;
    co_await Until([this] { return _isFadeCompleted; });
    SceneLoadingManager::Instance()->SetEnableSceneActivation(true);
    _isPreloadStarted = false;
}

}  // namespace Systems
