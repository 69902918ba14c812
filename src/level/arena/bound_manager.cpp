/*
 * Keeps the walls' measurements and answers questions about two boxes. BoundManager works out
 * where the far and side walls stand and gives the inner faces that limit spawning, while GameWall
 * spans the box for items from the positions of its registered walls. Bound::Start reads the
 * static sizes that BoundManager::Awake writes, so Awake has to come first.
 */
#include "level/arena/bound_manager.h"

#include "engine/render/camera.h"

namespace Systems {

Vec2 BoundManager::FittedSize(float orthographicSize, float aspect) {
    // A size of 8 and an aspect of 0.5 give a height of 11 and a width of 7.5. AddWalls subtracts
    // the same result for its offsets, so both must use this method.
    const float height = 2 * orthographicSize - 5;
    return {height * aspect + 2, height};
}

void BoundManager::Awake() {
    const Vec2 size = FittedSize(FindComponent<Camera>(Hidden::Include)->orthographicSize, Camera::Aspect());
    ScreenWidth = size.x + screenWidthOffset;
    ScreenHeight = size.y + screenHeightOffset;
}

float BoundManager::GetSpawnPositionLimit(BoundType type) const {
    const auto face = [this](Ref<Object> wall, int axis, float inward) {
        // Half the wall's thickness from its centre towards the inside, in the manager's local
        // units. The lower platform, at 2.5 and 1 thick, gives 3.
        return wall->LocalPosition()[axis] +
               inward * wall->LocalScale()[axis] / (2 * object.LocalScale()[axis]);
    };
    switch (type) {
        case BoundType::Left: return face(leftWall, 0, 1);
        case BoundType::Right: return face(rightWall, 0, -1);
        case BoundType::Up: return face(upWall, 2, -1);
        case BoundType::Down: return face(downWall, 2, 1);
        case BoundType::HeightUp: return face(upperSpawnPlatform, 1, -1);
        case BoundType::HeightDown: return face(lowerSpawnPlatform, 1, 1);
    }
    return 0;
}

void BoundManager::DeactivateSpawnPlatforms() {
    lowerSpawnPlatform->SetActive(false);
    upperSpawnPlatform->SetActive(false);
}

void Bound::Start() {
    Vec3 pos = object.Position();
    // The side walls stand symmetrically about x = 0. Down keeps its place.
    if (_boundType == BoundType::Left) pos.x = -BoundManager::ScreenWidth;
    if (_boundType == BoundType::Right) pos.x = BoundManager::ScreenWidth;
    if (_boundType == BoundType::Up) pos.z = BoundManager::ScreenHeight;
    object.SetPosition(pos);
}

Vec3 GameWall::MinBound() {
    if (_walls.empty()) return Vec3(0);
    Vec3 bound = _walls.front()->object.Position();
    for (const GameWall* wall : _walls) bound = glm::min(bound, wall->object.Position());
    return bound;
}

Vec3 GameWall::MaxBound() {
    if (_walls.empty()) return Vec3(0);
    Vec3 bound = _walls.front()->object.Position();
    for (const GameWall* wall : _walls) bound = glm::max(bound, wall->object.Position());
    return bound - Vec3(0, 0, kFarWallInset);
}

}  // namespace Systems
