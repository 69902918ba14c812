// What one kind of particle does, written as a designated initialiser:
//
//     {.sprites = {"fx/star"}, .burst = 12, .speed = {300, 600}, .gravity = {0, -900}, .spin = {-200, 200}}
//
// Effects are flat and face the player. Lengths are canvas units, times the object's scale, on a canvas and
// in the 3D world alike, so one effect serves both. Angles are degrees, counter-clockwise from the right.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/content/sprite.h"

namespace Engine {

// Each particle draws its own value from between the two.
struct Between {
    constexpr Between(float both = 0) : min(both), max(both) {}
    constexpr Between(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

struct ParticleSettings {
    // Looks. Each particle picks one sprite and one colour; with no sprite it is a plain rectangle.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    bool additive = false;

    // When they appear, in seconds. A looping effect bursts again after each duration.
    float delay = 0;
    float duration = 1;
    bool looping = false;
    bool prewarm = false;  // Starts as if it had been running for a particle's life.
    int burst = 0;
    float rate = 0;     // Each second.
    float spacing = 0;  // One for each such length that the object moves: a trail.

    // Where they appear: in a box around the object, and then at a distance from there along their direction.
    Vec2 area{0};
    Between radius = 0;
    bool followsObject = true;  // Otherwise they stay behind when it moves, as a trail's always do.

    // How they move.
    Between life = 1;
    Between speed = 0;  // Negative draws them inward.
    float direction = 90;
    float spread = 360;
    Vec2 gravity{0};
    float drag = 0;  // Speed falls by e to this power each second.

    // Their shape.
    Between size = 40;  // The width.
    float stretch = 1;  // Multiplies the height that the sprite's proportions give.
    Between angle = 0;
    Between spin = 0;          // Each second.
    Between flutter = 0;       // Turns about its own width each second, like falling paper.
    bool facesMotion = false;  // Its top points the way it flies.

    // Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife{kWhite};
};

}  // namespace Engine
