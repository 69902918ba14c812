/*
 * Fits camera and floor picture to the screen with one shared zoom, so that the picture stays
 * under the walls. It runs once on construction and again on each resize.
 */
#include "level/arena/arena_camera.h"

#include "engine/object/screen.h"
#include "level/arena/arena_metrics.h"

namespace Systems {

ArenaCamera::ArenaCamera(Object& floorArt) : _floorArt(floorArt) {
    object.SetLocalRotation(kLookingDown);
    Screen::OnResized.Subscribe(*this, &ArenaCamera::FitScreen);
    FitScreen();
}

void ArenaCamera::FitScreen() {
    constexpr Vec2 kBars(0, Arena::kTrayDepth + Arena::kBoosterBarHeight);
    constexpr float kMiddle = (Arena::kBoosterBarHeight - Arena::kTrayDepth) / 2;

    const Vec2 room = (Screen::CanvasSize() - kBars) / (_floorArt->Size() - kBars);
    const float zoom = std::min(room.x, room.y);
    // The space between the bars is centred at (180 - 394) / 2 = -107. Scaling by 0.9 would move
    // that point to -96.3, so the picture is shifted by -10.7.
    const float shift = kMiddle * (1 - zoom);
    _floorArt->SetLocalScale(zoom);
    _floorArt->SetAnchoredPosition({0, shift});

    const float magnification = Arena::kUnitsPerWorldUnit * zoom;
    orthographicSize = Screen::CanvasSize().y / 2 / magnification;
    object.SetLocalPosition({0, object.LocalPosition().y, -shift / magnification});
}

}  // namespace Systems
