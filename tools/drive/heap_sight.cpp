#include "drive/heap_sight.h"

#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/screen_items.h"
#include "level/arena/arena_layout.h"
#include "level/cards/level_goal_card_organizer.h"
#include "level/hud/level_timer_ui.h"
#include "level/input/movement_manager.h"

namespace Drive {
namespace {

constexpr int kSampleCount = 48;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kEdgeMargin = 6;  // Canvas units.

float RadiusOf(const Object& item) {
    const auto* renderer = item.GetInChildren<MeshRenderer>();
    return renderer && renderer->mesh ? renderer->mesh->radius * renderer->object.WorldScale().x : 1;
}

bool IsWellInside(const CollectableObject& item, Vec2 pixel) {
    const float margin = kEdgeMargin * Screen::PixelsPerUnit();
    return std::ranges::all_of(std::array{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)},
                               [&](Vec2 side) { return ItemAt(pixel + side * margin) == &item; });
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
    return countdown ? float(countdown->timer->TimeValue()) : 0;
}

Vec2 PixelOf(Vec3 point) {
    return Camera::Main()->WorldToScreen(point);
}

CollectableObject* ItemAt(Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenToRay(pixel);
    const auto hit = Physics::Raycast(ray, MovementManager::kRayLength, Arena::PickableLayers());
    return hit ? hit->collider->object.Get<CollectableObject>() : nullptr;
}

// Looks along a spiral from the middle outwards.
std::optional<Vec2> PixelShowing(const CollectableObject& item) {
    const float radius = RadiusOf(item.object);
    std::optional<Vec2> atAnEdge;
    for (int i = 0; i < kSampleCount; ++i) {
        const Vec3 direction(std::cos(i * kGoldenAngle), 0, std::sin(i * kGoldenAngle));
        const float reach = radius * std::sqrt(static_cast<float>(i) / kSampleCount);
        const Vec2 pixel = glm::round(PixelOf(item.object.Position() + direction * reach));
        if (ItemAt(pixel) != &item || ControlAt(pixel)) continue;
        if (IsWellInside(item, pixel)) return pixel;
        if (!atAnEdge) atAnEdge = pixel;
    }
    return atAnEdge;
}

}  // namespace Drive
