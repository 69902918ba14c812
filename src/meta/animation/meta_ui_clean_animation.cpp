/*
 * Moves four groups of elements outwards by a share of the canvas, or back by an offset of zero,
 * and then announces the move.
 */
#include "meta/animation/meta_ui_clean_animation.h"

#include "engine/object/screen.h"
#include "engine/tween/tweens.h"

namespace Systems {

void MetaUICleanAnimation::MoveClean() {
    MoveAll(Screen::CanvasSize() * Vec2(xMoveRangeMultiplier, yMoveRangeMultiplier));
    OnMoveCleanStarted();
}

void MetaUICleanAnimation::MoveDefault() {
    MoveAll(Vec2(0));
    OnMoveDefaultStarted();
}

void MetaUICleanAnimation::MoveAll(Vec2 range) {
    Move(topElements, {0, range.y});
    Move(bottomElements, {0, -range.y});
    Move(rightElements, {range.x, 0});
    Move(leftElements, {-range.x, 0});
}

void MetaUICleanAnimation::Move(const Elements& elements, Vec2 offset) {
    for (const Ref<Object>& element : elements) {
        // Only the first move stores a position; try_emplace later returns that one, even when the
        // element is halfway along. Resting at 100, it returns to 100.
        const Vec2 rest =
            _restPositions.try_emplace(element.Get(), element->AnchoredPosition()).first->second;
        Tweens::Kill(*element);
        Tweens::AnchorMove(element, rest + offset, moveDuration);
    }
}

}  // namespace Systems
