// Light and celebration. None of it takes taps.
#pragma once

#include "engine/particles/particle_system.h"
#include "kit/basics.h"

namespace Kit {

// Slowly turning rays, and a soft light, to put behind a prize.
Image& Rays(Parent parent, Place place, Color color = kSunlight);
Image& Glow(Parent parent, Place place, Color color = kSunlight);

// Twinkles all over the place, for as long as it is shown.
ParticleSystem& Sparkles(Parent parent, Place place = Place::Fill());

// These play each time their object is shown, and on Play(). They are scaled to the width of the place.
ParticleSystem& Confetti(Parent parent, Place place = Place::Fill());  // A burst, then a shower from the top.
ParticleSystem& StarBurst(Parent parent, Place place = Place::Fill());  // Something was gained or arrived.
ParticleSystem& Puff(Parent parent, Place place = Place::Fill());       // Something appeared or vanished.

// Turning dots, for a wait.
Image& Spinner(Parent parent, Place place = Place::Sized(140, 140), Color color = kWhite);

// A hand that taps at the middle of the place, over and over. Move or turn the object that is returned.
Object& PointingHand(Parent parent, Place place);

}  // namespace Kit
