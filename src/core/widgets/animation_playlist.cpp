/*
 * Plays one random clip from each group of a loop, moving on as each clip completes. When the list
 * runs out, the fallback loop is drawn afresh.
 */
#include "core/widgets/animation_playlist.h"

#include "engine/base/random.h"

namespace Systems {

void AnimationPlaylist::SetupAnimationLoop(const AnimationLoop& loop) {
    // An equal priority does replace the current list.
    if (_currentAnimationLoop && loop.priority < _currentAnimationLoop->priority) return;
    // Only the address is kept, so the loop must outlive its use here.
    _currentAnimationLoop = &loop;
    _playList.clear();
    for (const auto& group : loop.animationGroups) _playList.push_back(Random.Pick(group.animations));
}

void AnimationPlaylist::PlayFallingBackOn(const AnimationLoop& fallback) {
    _fallback = &fallback;
    // Unsubscribing first keeps a repeated call from advancing the list twice per clip.
    nuboAnimation->onComplete.Unsubscribe(*this);
    nuboAnimation->onComplete.Subscribe(*this, &AnimationPlaylist::PlayNextAnimation);
    PlayNextAnimation();
}

void AnimationPlaylist::PlayNextAnimation() {
    if (_playList.empty()) {
        // Clearing the current loop lets a fallback of lower priority pass the test in
        // SetupAnimationLoop.
        _currentAnimationLoop = nullptr;
        SetupAnimationLoop(*_fallback);
    }
    nuboAnimation->Play(_playList.at(0), false);
    _playList.erase(_playList.begin());
}

}  // namespace Systems
