// Small shows that play once and destroy themselves: a reward that pops up and fades, a lock that jumps off,
// a burst of stars.
#pragma once

#include <functional>
#include <string_view>

#include "core/common/systems.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace Systems {

class BoosterAnimationView : public Component {
public:
    using Callback = std::function<void()>;

    std::string Type;
    Ref<Engine::Image> Image;  // These two are null in a burst.
    Ref<Text> txt;

    void SetAmount(int amount);
    void SetSprite(Sprite sprite) { Image->sprite = sprite; }
    void SetPosition(Vec3 position);  // The zero vector leaves it where it is.
    void DeActivate() { Destroy(object); }
    virtual void PlayAnimation(Callback onComplete);
};

class LockAnimationView : public BoosterAnimationView {
public:
    void PlayAnimation(Callback onComplete) override;
};

class ParticleAnimationView : public BoosterAnimationView {
public:
    void PlayAnimation(Callback /*neverCalled*/) override;
};

// For "Lock", "particle" or a reward key; empty for any other.
Template AnimationViewTemplate(std::string_view type);

}  // namespace Systems
