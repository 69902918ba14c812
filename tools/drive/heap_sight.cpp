/*
 * Finds where toys can be seen and picked. A HeapPicture holds, for each pixel, the number of the
 * model drawn there, and turns that number back into a toy. PixelShowing tries points around a toy
 * and accepts one only if the picture, the picking ray and the controls on top all agree. SeeHeap
 * shares one picture among callers until the clock moves, so a reference from it should not be
 * kept across a step.
 */
#include "drive/heap_sight.h"

#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_picture.h"
#include "engine/ui/screen_items.h"
#include "level/arena/arena_layout.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/hud/level_timer_ui.h"
#include "level/input/movement_manager.h"
#include "platform/device/clock.h"

namespace Drive {
namespace {

constexpr int kSampleCount = 48;
// In radians. Turning by this angle each time keeps the samples from lining up in spokes.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kEdgeMargin = 6;  // Canvas units.

float RadiusOf(const Object& item) {
    // Takes the first renderer found and the x scale for all directions: a mesh of radius 0.5 at
    // scale 2 gives 1. An item without a mesh counts as 1.
    const auto* renderer = item.GetInChildren<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->radius * renderer->object.WorldScale().x : 1;
}

// The item whose renderer drew this model.
CollectableObject* OwnerOf(const Model& model) {
    for (const auto& item : CollectableObject::CollectableObjects) {
        for (const auto& renderer : item->object.GetAllInChildren<MeshRenderer>()) {
            // Toys may share a mesh, so the pose must match too. The comparison is exact and holds
            // only if nothing has moved since the models were gathered.
            if (renderer->mesh == model.mesh && renderer->object.WorldMatrix() == model.pose)
                return item.Get();
        }
    }
    return nullptr;
}

glm::ivec2 Whole(Vec2 pixel) {
    return glm::ivec2(glm::floor(pixel));
}

bool IsWellInside(const HeapPicture& picture, const CollectableObject& item, Vec2 pixel) {
    // At 2 pixels to a unit, the item must also be drawn 12 pixels to each of the four sides.
    const float margin = kEdgeMargin * Screen::PixelsPerUnit();
    return std::ranges::all_of(std::array{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}, [&](Vec2 side) {
        return picture.DrawnAt(Whole(pixel + side * margin)) == &item;
    });
}

bool IsTakenThere(const HeapPicture& picture, const CollectableObject& item, Vec2 pixel) {
    // The ray alone is not enough: it knows nothing of what is drawn or of a control lying above
    // the toy.
    return picture.DrawnAt(Whole(pixel)) == &item && ItemAt(pixel) == &item && !ControlAt(pixel);
}

}  // namespace

std::vector<Ref<LevelGoalCard>> OpenCards() {
    const auto organizer = LevelGoalCardOrganizer::Instance();
    if (!organizer) return {};
    auto cards = organizer->Cards();
    std::erase_if(cards, [](const auto& card) { return !card || !card->IsOpen(); });
    return cards;
}

float SecondsLeft() {
    const auto countdown = LevelTimerUI::Instance();
    // No timer gives 0, the same as one that has run out.
    return countdown ? float(countdown->timer->TimeValue()) : 0;
}

Vec2 PixelOf(Vec3 point) {
    return Camera::Main()->WorldToScreen(point);
}

CollectableObject* ItemAt(Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenToRay(pixel);
    // Shares its length with MovementManager, so that it reaches as far as the game's own.
    const auto hit = Physics::Raycast(ray, MovementManager::kRayLength, Arena::PickableLayers());
    return hit ? hit->collider->object.Get<CollectableObject>() : nullptr;
}

HeapPicture::HeapPicture(Driver& driver) {
    Picture picture;
    PictureScene(picture);
    _cover = driver.Drawing().DrawCover(picture);
    // Models that are no toy get a null entry, since leaving them out would shift the numbers of
    // those that follow.
    for (const Model& model : picture.world.solids.models) _items.emplace_back(OwnerOf(model));
}

CollectableObject* HeapPicture::DrawnAt(glm::ivec2 pixel) const {
    const uint32_t name = _cover.At(pixel.x, pixel.y);
    // Name 0 is no model, and name 1 is the first entry. A name past the end belongs to a model
    // outside this list.
    return name > 0 && name <= _items.size() ? _items[name - 1].Get() : nullptr;
}

std::optional<std::pair<glm::ivec2, glm::ivec2>> HeapPicture::Extent() const {
    std::optional<std::pair<glm::ivec2, glm::ivec2>> extent;
    for (int y = 0; y < _cover.height; ++y) {
        for (int x = 0; x < _cover.width; ++x) {
            if (!DrawnAt({x, y})) continue;
            if (!extent) extent = {{x, y}, {x, y}};
            // Toys drawn only at (3, 5) and (9, 2) give (3, 2) and (9, 5), so a corner need not
            // show a toy itself.
            extent->first = glm::min(extent->first, {x, y});
            extent->second = glm::max(extent->second, {x, y});
        }
    }
    return extent;
}

const HeapPicture& SeeHeap(Driver& driver) {
    static std::optional<HeapPicture> seen;
    static DateTime seenAt;
    // The time stands for the state of the game: a change made without moving the clock is not
    // seen.
    if (!seen || Clock::UtcNow() != seenAt) {
        seen.emplace(driver);
        seenAt = Clock::UtcNow();
    }
    return *seen;
}

// Looks along a spiral from the middle outwards.
std::optional<Vec2> PixelShowing(Driver& driver, const CollectableObject& item) {
    const HeapPicture& picture = SeeHeap(driver);
    const float radius = RadiusOf(item.object);
    std::optional<Vec2> atAnEdge;
    for (int i = 0; i < kSampleCount; ++i) {
        const Vec3 direction(std::cos(i * kGoldenAngle), 0, std::sin(i * kGoldenAngle));
        // The square root spreads the samples evenly over the disc. Sample 0 is the middle, and
        // sample 12 of 48 lies at half the radius, which encloses a quarter of the area.
        const float reach = radius * std::sqrt(static_cast<float>(i) / kSampleCount);
        const Vec2 pixel = glm::round(PixelOf(item.object.Position() + direction * reach));
        if (!IsTakenThere(picture, item, pixel)) continue;
        if (IsWellInside(picture, item, pixel)) return pixel;
        // Keeps the first pixel that works but lies near an edge, in case no better one turns up.
        if (!atAnEdge) atAnEdge = pixel;
    }
    return atAnEdge;
}

}  // namespace Drive
