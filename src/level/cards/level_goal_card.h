// One goal card: face down in the deck, dealt, flipped, counted down, ticked and gone.
#pragma once

#include "core/common/systems.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Systems {

class LevelGoalCard : public Component {
public:
    // Both with the card's slot, and whether it was the last open card of its batch.
    static inline Event<int, bool> OnDone;
    static inline Event<int, bool> OnDisappear;

    std::string objectName;
    int objectCount = 0;  // Still wanted.
    int slotIdx = 0;

    Ref<Object> backwardCard;
    Ref<Image> objectImage;
    Ref<Object> tick;
    Ref<Text> counterText;
    Ref<Object> spawnParticle;  // For the first-play tutorial.

    float rotateDuration = 0.3f;
    float moveDuration = 0.2f;
    int cardShrinkDelay = 0;  // Milliseconds.
    float cardShrinkDuration = 0.2f;
    AudioClip cardFlipClip;
    float cardFlipVolume = 1;

    Task<> Flip();
    void SlideIntoSlot(float seconds);
    void MoveNextPosition() { SlideIntoSlot(moveDuration); }
    void OnCardObjFound();
    Task<> OnCardDone();

    // Face up, with something still to find.
    bool IsOpen() const { return !backwardCard->IsActiveSelf() && !_isDone; }

private:
    Tween _moveTween;
    bool _isDone = false;
};

}  // namespace Systems
