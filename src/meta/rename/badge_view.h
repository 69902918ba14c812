// A player's badge, wherever one is shown. A badge is known by its index, which is saved and shared.
#pragma once

#include "core/common/systems.h"
#include "kit/basics.h"

namespace Systems {

class BadgeView : public Component {
public:
    static int Count();

    Event<int> Selected;  // When it is tapped, if it is on a button.
    Ref<Image> frame;
    Ref<Image> picture;

    int Index() const { return _index; }
    void SetIndex(int index);  // An unknown one shows the default badge.
    void SetSizeDelta(float width, float height) { object.SetSizeDelta({width, height}); }
    void SetSizeDeltaMultiplier(float factor) { object.SetSizeDelta(object.SizeDelta() * factor); }
    void DeActivate() { Destroy(object); }

    void Awake() override;

private:
    int _index = 0;
};

// Square, of any size up to about 220.
BadgeView& AddBadgeView(Kit::Parent parent, Place place, int index);

}  // namespace Systems
