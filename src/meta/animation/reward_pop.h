// The pop of a small reward beside its counter: a picture and a "+3" appear, and the picture jumps in.
#pragma once

#include "core/common/singleton.h"
#include "core/sound/sound_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Systems {

// The steps of the pop. Both parts have one parent, whose middle is where the picture lands.
struct RewardPop {
    Ref<Image> image;
    Ref<Text> text;

    void Prepare(int amount) const;
    Tween Appear(float scale, float seconds) const;
    Tween JumpHome(float jumpPower, float textHeight, float seconds) const;
    void Hide() const;
};

// False when there is no animator with a "Punched" state at or above the object.
bool PlayPunched(const Object& object);

class EventAnimations : public MonoSingleton<EventAnimations> {
public:
    float spawnTime = 0.25f;
    float shakeTime = 0.25f;
    float jumpTime = 0.4f;
    float punchTime = 0.25f;
    float shakePower = 0.25f;
    float jumpPower = 120;
    float punchPower = 0.2f;
    float textFlyPower = 160;
    AudioClipWithVolume appearSound{"reward_appear", 0.3f};
    AudioClipWithVolume punchSound{"reward_punch", 0.3f};
    // To try the animation out: it then plays once by itself.
    bool isTesting = false;
    Ref<Object> spawnTransform;
    int spawnAmount = 1;

    // The spawn object's children are the picture, the text and the particles.
    Task<> PlayEventAnimation(Ref<Object> spawn, int amount);

    void Start() override;
};

}  // namespace Systems
