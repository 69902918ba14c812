// What a player sees of a level: the open cards, the clock, and where each toy shows.
#pragma once

#include <optional>

#include "level/cards/level_goal_card.h"
#include "level/objects/collectable_object.h"

namespace Drive {

using namespace Systems;

std::vector<Ref<LevelGoalCard>> OpenCards();
float SecondsLeft();

Vec2 PixelOf(Vec3 point);
// The item that a press there would pick, if any.
CollectableObject* ItemAt(Vec2 pixel);
// A whole pixel at which the item is drawn and can be picked, away from its edges where there is one.
std::optional<Vec2> PixelShowing(const CollectableObject& item);

}  // namespace Drive
