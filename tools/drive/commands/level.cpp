// Commands for the level in play.
#include <cmath>
#include <random>

#include "drive/auto_player.h"
#include "drive/commands.h"
#include "drive/heap_sight.h"
#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/ui/screen_items.h"
#include "level/state/game_manager.h"

namespace Drive {
namespace {

// "at" is null when no sampled pixel both shows the item and picks it. PixelShowing gives whole
// pixels already, so the rounding here only turns them into integers.
Json Describe(Driver& driver, const CollectableObject& item) {
    const auto pixel = PixelShowing(driver, item);
    return Json::Object({{"name", item.object.name},
                         {"tag", item.object.tag},
                         {"layer", Physics::LayerName(item.object.layer)},
                         {"at", pixel ? Json::Array({RoundToInt(pixel->x), RoundToInt(pixel->y)}) : Json()}});
}

// FNV-1a, over 32-bit words.
class PoseHash {
public:
    // Takes the bytes by shifting, lowest first, so the hash does not depend on the machine's byte
    // order.
    void Add(int32_t value) {
        for (int byte = 0; byte < 4; ++byte)
            _hash = (_hash ^ ((uint32_t(value) >> (8 * byte)) & 0xff)) * kPrime;
    }
    // In hundredths: far coarser than the rounding of two runs of one build, far finer than a toy.
    void Add(float value) { Add(int32_t(std::lround(value * 100))); }
    uint64_t Value() const { return _hash; }

private:
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace

// Lets the heap come to rest and hashes where every toy lies and how it is turned.
Json SettleCommand(Driver& driver, Arguments) {
    if (!GameManager::Instance()) Fail("No level is in play; the scene is {}", Scenes::CurrentName());
    // Until tests its condition before its first step, so without this wait a heap that has not
    // begun to move would count as settled.
    driver.Wait(1);
    driver.Until(Physics::IsEverythingAsleep, "the heap to lie still");
    PoseHash hash;
    for (const auto& item : CollectableObject::CollectableObjects) {
        const Vec3 at = item->object.Position();
        Quat turn = item->object.Rotation();
        if (turn.w < 0) turn = -turn;  // One of the two quaternions of each turn.
        // The hash depends on the order of the toys and of these seven values. A coordinate of
        // 0.126 goes in as 13.
        for (const float value : {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z}) hash.Add(value);
    }
    // The hash is text because a JSON number read as a double cannot hold all 64 bits.
    return Json::Object({{"hash", fmt::format("{:016x}", hash.Value())},
                         {"toys", int(CollectableObject::CollectableObjects.size())}});
}

Json HeapCommand(Driver& driver, Arguments) {
    if (!GameManager::Instance()) Fail("No level is in play; the scene is {}", Scenes::CurrentName());
    Json cards = Json::Array();
    for (const auto& card : OpenCards()) {
        cards.Append(Json::Object({{"name", card->objectName}, {"count", card->objectCount}}));
    }
    Json objects = Json::Array();
    // No step runs between the items, so the clock stands still and one picture from SeeHeap
    // serves them all.
    for (const auto& item : CollectableObject::CollectableObjects) objects.Append(Describe(driver, *item));
    return Json::Object({{"state", EnumName(GameManager::state)},
                         {"time", SecondsLeft()},
                         {"cards", cards},
                         {"objects", objects}});
}

// Taps at random pixels of the heap, each checked against the item drawn there.
Json PickingCommand(Driver& driver, Arguments arguments) {
    if (!GameManager::Instance()) Fail("No level is in play; the scene is {}", Scenes::CurrentName());
    const int count = int(arguments.Number());
    const HeapPicture& picture = SeeHeap(driver);
    // Both corners belong to the extent, as both bounds belong to the distributions below. Without
    // a toy there would be no range to draw from.
    const auto extent = picture.Extent();
    if (!extent) Fail("No toy is drawn");
    // Seeded with the count, so the same count over the same heap tries the same pixels again.
    std::mt19937 random{uint32_t(count)};
    std::uniform_int_distribution<int> across(extent->first.x, extent->second.x);
    std::uniform_int_distribution<int> down(extent->first.y, extent->second.y);
    int onToy = 0, picked = 0, emptyPicked = 0;
    for (int tried = 0; tried < count;) {
        const glm::ivec2 pixel(across(random), down(random));
        // Pixel (10, 20) is tested at its middle, (10.5, 20.5).
        const Vec2 centre = Vec2(pixel) + 0.5f;
        // A pixel under a control is replaced by another and does not count as tried.
        if (ControlAt(centre)) continue;
        ++tried;
        const CollectableObject* drawn = picture.DrawnAt(pixel);
        // No press enters the game: ItemAt only casts the ray, so the heap and its picture stay as
        // they are throughout the loop.
        const CollectableObject* taken = ItemAt(centre);
        onToy += drawn != nullptr;
        // What "onToy" has over "picked" are the pixels where the ray took another item than the
        // drawn one, or none. "emptyPicked" counts items taken where none is drawn.
        picked += drawn && taken == drawn;
        emptyPicked += !drawn && taken;
    }
    return Json::Object({{"onToy", onToy}, {"picked", picked}, {"emptyPicked", emptyPicked}});
}

Json PlayCommand(Driver& driver, Arguments) {
    const PlayResult played = PlayLevel(driver);
    return Json::Object(
        {{"result", EnumName(played.result)}, {"timeLeft", played.timeLeft}, {"gestures", played.gestures}});
}

}  // namespace Drive
