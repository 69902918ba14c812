#include "engine/tween/ease.h"

#include <algorithm>
#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {
namespace {

using Curve = float (*)(const float&);

// A back curve overshoots by a tenth; an elastic one swings a little over three times.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kFlashSpeed = 1.7f;

float BackIn(const float& t) {
    return glm::backEaseIn(t, kBackOvershoot);
}

float ElasticIn(const float& t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * glm::two_pi<float>() / kElasticPeriod);
}

// The ease-in of each family, in the order of the enumeration. The other two are made by mirroring it.
constexpr Curve kFamilies[] = {
    glm::sineEaseIn<float>,
    glm::quadraticEaseIn<float>,
    glm::cubicEaseIn<float>,
    glm::quarticEaseIn<float>,
    glm::quinticEaseIn<float>,
    glm::exponentialEaseIn<float>,
    glm::circularEaseIn<float>,
    ElasticIn,
    BackIn,
    glm::bounceEaseIn<float>,
};
static_assert(std::size(kFamilies) * 3 + 1 == static_cast<size_t>(Ease::Flash));

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Flash) return std::min(t * kFlashSpeed, 1.0f);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Curve in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
