/*
 * Turns the first long enough step of a drag into one of four directions, announces it, and stays
 * quiet until the end of the drag clears it.
 */
#include "level/hud/gesture_detector.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"

namespace Systems {

void GestureDetector::OnDrag(const Touch& touch) {
    // The last position moves on even when the step is too short, so slow steps do not add up.
    const Vec2 move = touch.position - std::exchange(_lastPosition, touch.position);
    if (glm::length(move) < swipeThreshold || _swipeDirection != SwipeDirection::None) return;
    // The longer axis decides: (30, -25) is Right, and a tie goes to the vertical.
    if (std::abs(move.x) > std::abs(move.y)) {
        _swipeDirection = move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
        _swipeDirection = move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    OnGestureDetected(_swipeDirection);
    Log::Info("Swipe direction: {0}", EnumName(_swipeDirection));
}

void GestureDetector::OnEndDrag(const Touch&) {
    _swipeDirection = SwipeDirection::None;
    OnGestureDied();
}

}  // namespace Systems
