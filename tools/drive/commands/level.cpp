// Commands for the level in play.
#include "drive/auto_player.h"
#include "drive/commands.h"
#include "drive/heap_sight.h"
#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "level/state/game_manager.h"

namespace Drive {
namespace {

Json Describe(const CollectableObject& item) {
    const auto pixel = PixelShowing(item);
    return Json::Object({{"name", item.object.name},
                         {"tag", item.object.tag},
                         {"layer", Physics::LayerName(item.object.layer)},
                         {"at", pixel ? Json::Array({RoundToInt(pixel->x), RoundToInt(pixel->y)}) : Json()}});
}

}  // namespace

Json HeapCommand(Driver&, Arguments) {
    if (!GameManager::Instance()) Fail("No level is in play; the scene is {}", Scenes::CurrentName());
    Json cards = Json::Array();
    for (const auto& card : OpenCards()) {
        cards.Append(Json::Object({{"name", card->objectName}, {"count", card->objectCount}}));
    }
    Json objects = Json::Array();
    for (const auto& item : CollectableObject::CollectableObjects) objects.Append(Describe(*item));
    return Json::Object({{"state", EnumName(GameManager::state)},
                         {"time", SecondsLeft()},
                         {"cards", cards},
                         {"objects", objects}});
}

Json PlayCommand(Driver& driver, Arguments) {
    const PlayResult played = PlayLevel(driver);
    return Json::Object(
        {{"result", EnumName(played.result)}, {"timeLeft", played.timeLeft}, {"gestures", played.gestures}});
}

}  // namespace Drive
