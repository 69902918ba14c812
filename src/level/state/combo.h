// The combo meter: a ring that drains while the level runs, around the multiplier that lasts until it is
// empty.
#pragma once

#include "core/common/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace Systems {

class Combo : public MonoSingleton<Combo> {
public:
    // Degrees of the ring that have drained.
    static constexpr float FILL_MAX = 0;
    static constexpr float FILL_MIN = 360;
    static constexpr int COMBO_MAX_MULTIPLIER = 10;

    static inline int comboMultiplier = 1;
    static inline int overLimit = 0;  // 1 when the last combo hit the cap.
    static inline int comboSoundIndex = 0;
    static inline float fillAmount = FILL_MIN;
    static inline float consumeRate = 0;
    static inline Event<> OnComboEnd;

    Ref<Object> meter;  // Shown while a combo lasts.
    Ref<Text> multiplierText;
    Ref<Image> radialFill;
    std::vector<AudioClip> comboClips;
    bool doArpeggio = false;  // Past the last clip, repeats the last few instead of the last one.
    int arpeggioCount = 1;
    int consumeTimeInSeconds = 10;
    float comboSoundLevel = 0.3f;
    float consumeRateIncreaseRate = 1.1f;

    void UpdateFillText();  // Refills the ring.
    void GetNextCombo();
    void ComboAction();
    float CalculateConsumeRate() const { return FILL_MIN / consumeTimeInSeconds; }

private:
    void Awake() override { Reset(); }
    void Update() override;
    void Reset();
};

// The meter, beside the hole.
void AddCombo(Object& screen);

}  // namespace Systems
