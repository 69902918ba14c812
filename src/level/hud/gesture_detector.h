// Tells which way a drag over its rectangle is swiped, once for each drag.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/control.h"

namespace Systems {

enum class SwipeDirection { None, Left, Right, Up, Down };

class GestureDetector : public Control {
public:
    static inline Event<SwipeDirection> OnGestureDetected;
    static inline Event<> OnGestureDied;

    float swipeThreshold = 20;  // Canvas units between two drag events.

    SwipeDirection GetSwipeDirection() const { return _swipeDirection; }

    bool WantsDrag(const Touch&) const override { return true; }
    void OnBeginDrag(const Touch& touch) override { _lastPosition = touch.position; }
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch&) override;

private:
    SwipeDirection _swipeDirection = SwipeDirection::None;
    Vec2 _lastPosition{0};
};

}  // namespace Systems
