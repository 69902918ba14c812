/*
 * Chooses which animation loop the mascot plays from what happens in the level. Accepted objects
 * and boosters cheer him and restart the count of idle time, a long enough idle time bores him,
 * and the countdown scares and then saddens him. The loops are members that AddMascot fills, and
 * the current one is known by its address, so they must stay where they are.
 */
#include "level/hud/nubo_in_game_animation_manager.h"

#include "boosters/bar/booster_bar_item.h"
#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "engine/async/time.h"
#include "level/hole/hexagon_manager.h"

namespace Systems {
namespace {

constexpr double kScaredBelowSeconds = 30;
constexpr double kSadBelowSeconds = 5;

}  // namespace

void NuboInGameAnimationManager::Awake() {
    HexagonManager::OnObjectAccepted.Subscribe(*this, &NuboInGameAnimationManager::OnObjectDetectedByHexagon);
    NewTutorialHexagonManager::OnObjectAccepted.Subscribe(
        *this, &NuboInGameAnimationManager::OnObjectDetectedByHexagon);
    BoosterBarItem::OnBoosterActivated.Subscribe(*this, &NuboInGameAnimationManager::OnBoosterActivated);
    if (levelTimer) levelTimer->TimeChanged.Subscribe(*this, &NuboInGameAnimationManager::OnTimeChanged);
}

void NuboInGameAnimationManager::Start() {
    SetupAnimationLoop(happyLoop);
    PlayFallingBackOn(idleLoop);
}

void NuboInGameAnimationManager::Update() {
    _currentNoActionTime += Time::DeltaTime();
    // True in every frame from the tenth idle second on, until an accepted object or a booster
    // resets the count.
    if (_currentNoActionTime >= MaxNoActionTime) Become(boredLoop);
}

// Update and OnTimeChanged ask for the same loop again and again; the test keeps one that is
// already current from being set up anew.
void NuboInGameAnimationManager::Become(const AnimationLoop& loop) {
    if (_currentAnimationLoop != &loop) SetupAnimationLoop(loop);
}

void NuboInGameAnimationManager::OnObjectDetectedByHexagon() {
    _currentNoActionTime = 0;
    if (_currentAnimationLoop == &happyLoop) return;
    // With 40 seconds left the priority is 40, above the scared loop's 15; with 12 left it is 12
    // and falls below. Without a timer it stays as AddMascot set it.
    if (levelTimer) happyLoop.priority = int(levelTimer->TimeValue());
    SetupAnimationLoop(happyLoop);
}

void NuboInGameAnimationManager::OnBoosterActivated() {
    _currentNoActionTime = 0;
    _currentAnimationLoop = nullptr;
    SetupAnimationLoop(happyLoop);
    // Put in after the setup, so that the booster's clip stands ahead of the cheering. The loop
    // needs at least one group with one clip, or at() throws.
    _playList.insert(_playList.begin(), boosterLoop.animationGroups.at(0).animations.at(0));
}

void NuboInGameAnimationManager::OnTimeChanged(double seconds) {
    // The limits themselves belong to the calmer side: 30 changes nothing, 5 is still scared, and
    // 4.9 is sad.
    if (seconds < kScaredBelowSeconds) Become(seconds < kSadBelowSeconds ? sadLoop : scaredLoop);
}

NuboInGameAnimationManager& AddMascot(Object& screen, Ref<Timer> levelTimer) {
    Object& nubo = screen.AddChild("Mascot", Place::Bottom({-368, 308}, {312, 260}));
    auto& mascot = nubo.Add<NuboInGameAnimationManager>();
    mascot.nuboAnimation = nubo.Add<Rig>("rigs/nubo");
    mascot.levelTimer = levelTimer;
    mascot.idleLoop = {0, {{"rest", {"idle"}}, {"fidget", {"idle", "idle_look", "idle_sway"}}}};
    mascot.boredLoop = {1, {{"wait", {"bored_tap"}}, {"tire", {"bored_yawn"}}, {"doze", {"bored_sleep"}}}};
    mascot.happyLoop = {2, {{"cheer", {"happy_jump", "happy_clap", "happy_spin"}}}};
    // These two last until the time is over, so that no idle smile comes in between.
    mascot.scaredLoop = {
        15, std::vector(16, Animations::AnimationGroup{"fret", {"scared_look", "scared_tremble"}})};
    mascot.sadLoop = {20, {{"sigh", {"sad_sigh"}}, {"cry", {"sad_cry"}}}};
    mascot.boosterLoop = {0, {{"conjure", {"booster"}}}};
    return mascot;
}

}  // namespace Systems
