// The curves that shape a motion: how much of the way is done after a share of the time.
#pragma once

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    Flash,  // Snaps there at an even pace in little more than half the time, and stays.
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 for t <= 0 and exactly 1 for t >= 1. Back and elastic curves leave that range in between.
float Eased(Ease ease, float t);

}  // namespace Engine
