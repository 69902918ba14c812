// The kinds of particle that the boosters' effects are put together from. Sizes are canvas units.
#pragma once

#include "core/common/systems.h"
#include "engine/particles/particle_system.h"

namespace Systems::BoosterEffects {

inline constexpr Color kSunny = Color::Hex(0xFFE55C);
inline constexpr Color kElectric = Color::Hex(0x7FE3FF);

ParticleSettings Flash(Color color, float size);
ParticleSettings Shockwave(Color color, float size, float delay = 0);
// Flung out about as far as `reach`.
ParticleSettings Scatter(std::vector<Sprite> sprites, std::vector<Color> colors, int count, float reach,
                         Between size);
// A picture that springs up, hangs for a moment and shrinks away.
ParticleSettings Emblem(Sprite picture, float size, float seconds);

// Makes the object an effect that plays once, with a sound if it has one, and is then destroyed.
void PlayOnce(Object& root, const std::vector<ParticleSettings>& kinds, const char* sound = nullptr);

// The heap shudders, by so many world units.
void ShakeHeap(float strength);

}  // namespace Systems::BoosterEffects
