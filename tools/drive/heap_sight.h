// What a player sees of a level: the open cards, the clock, and where each toy shows.
#pragma once

#include <optional>

#include "drive/driver.h"
#include "level/cards/level_goal_card.h"
#include "level/objects/collectable_object.h"

namespace Drive {

using namespace Systems;

std::vector<Ref<LevelGoalCard>> OpenCards();
float SecondsLeft();

Vec2 PixelOf(Vec3 point);
// The item that a press there would pick, if any.
CollectableObject* ItemAt(Vec2 pixel);

// Which item is drawn at each pixel, from the same models and camera as the picture the player sees.
class HeapPicture {
public:
    explicit HeapPicture(Driver& driver);

    // Null where another model, or none, is drawn.
    CollectableObject* DrawnAt(glm::ivec2 pixel) const;
    // The whole pixels that hold every drawn item; empty when none is.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> Extent() const;

private:
    ModelCover _cover;
    std::vector<Ref<CollectableObject>> _items;  // By the name the cover gives a model, less one.
};

// The picture as it is now, drawn again only once the game has moved on.
const HeapPicture& SeeHeap(Driver& driver);

// A whole pixel at which the item is drawn and a press picks it, away from its edges where there is one.
std::optional<Vec2> PixelShowing(Driver& driver, const CollectableObject& item);

}  // namespace Drive
