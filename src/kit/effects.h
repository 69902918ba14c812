// Light and celebration. None of it takes taps.
#pragma once

#include "kit/basics.h"

namespace Kit {

// Slowly turning rays, and a soft light, to put behind a prize.
Image& Rays(Parent parent, Place place, Color color = kSunlight);
Image& Glow(Parent parent, Place place, Color color = kSunlight);

// Turning dots, for a wait.
Image& Spinner(Parent parent, Place place = Place::Sized(140, 140), Color color = kWhite);

// A hand that taps at the middle of the place, over and over. Move or turn the object that is returned.
Object& PointingHand(Parent parent, Place place);

}  // namespace Kit
