// The look of the goal cards and of their row.
#pragma once

#include "level/cards/level_goal_card.h"

namespace Systems {

inline constexpr Vec2 kGoalCardSize{190, 226};

// Makes the object a card, face down.
void BuildGoalCard(Object& card);

// The deck and the slots, under the HUD's band, with all that runs them.
void AddGoalCards(Object& screen);

}  // namespace Systems
