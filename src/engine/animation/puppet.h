// The objects that a rig moves. It makes the rig's own parts, finds the bound ones, and puts them in poses.
#pragma once

#include <vector>

#include "engine/animation/pose.h"
#include "engine/content/sprite.h"
#include "engine/object/component.h"

namespace Engine {

class Puppet {
public:
    Puppet(const RigData& data, Object& host);

    // Looks the bound objects up and takes their present places as their rest.
    void Bind(Object& host);
    void Fit(Vec2 size);
    void Wear(const RigSkin& skin);
    void Strike(const Pose& pose);
    void Relink(const CloneMap& map);

private:
    struct Limb {
        Ref<Object> object;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        bool shown = true;
        Sprite sprite;
        PartPose pose;  // The last one struck. What it did not change is left to others.

        void TakeRest(Object& found);
    };

    void Make(size_t index, Object& host);
    void Strike(Limb& limb, const PartPose& pose) const;
    void ShowSprite(const Limb& limb) const;

    const RigData* _data;
    Ref<Object> _stage;
    std::vector<Limb> _limbs;
};

}  // namespace Engine
