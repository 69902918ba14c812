// The look of lives: the menu's counter, and the offer of more that every scene makes.
#pragma once

#include "economy/lives/life_ui.h"
#include "kit/frames.h"
#include "kit/gauges.h"

namespace Systems {

inline const Kit::PopupLook kLivesOfferLook{.title = "More Lives", .height = 1200, .footer = 390};

struct LivesOfferParts {
    Text& lives;
    Text& timeLeft;
    Kit::PushButton& refill;  // Its label is the price.
    Kit::PushButton& extraLife;
    Text& extraLives;
};

LivesOfferParts FillLivesOffer(const Kit::PopupParts& popup);

// Makes a counter with a heart show the lives, and adds the popup that it opens.
LifeUIManager& AddLives(const Kit::IconAndLabel& counter, Object& popups);

}  // namespace Systems
