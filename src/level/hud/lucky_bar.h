// A needle that sweeps over a bar of multipliers until the player stops it to watch an advert.
#pragma once

#include <array>

#include "core/common/systems.h"
#include "engine/text/text.h"

namespace Systems {

struct LuckyBarController : Component {
    static constexpr std::array multipliers{2, 3, 4, 5, 4, 3, 2};

    std::vector<Ref<Object>> multiplierObjects;
    Ref<Object> needle;
    Ref<Object> bar;
    Ref<Object> needleHead;
};

class Arrow : public Component {
public:
    Ref<Object> arrow;             // It sweeps from where it stands to the mirror image of that.
    float arrowTourTime = 1;       // Seconds from end to end.
    Ref<Text> rewardedButtonText;  // On the advert's button.

    // The position runs from 0 to 1. A boundary belongs to the outer band.
    static int SelectMultiplier(float position);
    void StopArrow();

private:
    void Start() override;
    void Update() override;

    float init_x = 0;
    float arrowTimer = 0;
    bool isStop = true;
};

}  // namespace Systems
