// The stars that pay for a task: each flies from the counter into the chest at the end of the map's bar.
#pragma once

#include "core/common/singleton.h"
#include "engine/object/template.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"

namespace Systems {

class MetaMenuStar : public Component {
public:
    static inline Event<> OnStarAnimated;  // One has arrived.
    static inline bool isFirstStarArrived = false;

    float moveDuration = 0.5f;
    float punchDuration = 0.12f;
    float punchPower = 0.14f;
    int rotationSpeed = 1;  // Turns in one flight.
    Ease moveEase = Ease::InSine;

    // The first point is a child of the counter, and the last is the target.
    Task<> PlayAnimation(std::vector<Ref<Object>> path);

private:
    Task<> Arrive(Ref<Object> target);

    static inline Vec3 _defaultTargetScale{1};
};

class MetaMenuStarManager : public MonoSingleton<MetaMenuStarManager> {
public:
    static inline Ref<Object> LastStar;

    Ref<Text> starText;
    Template star;
    Ref<Object> starHolder;
    std::vector<Ref<Object>> starPath;
    float maxDuration = 1;  // In which all of them leave, however many they are.
    float defaultGap = 0.1f;

    // They have been taken from the record already.
    Routine SpawnStars(int starCount);
    static void OnSpawnCompleted();

    void Awake() override { MetaMenuStar::isFirstStarArrived = false; }
};

}  // namespace Systems
