// The walls of the arena: where they stand, the box in which the heap is spawned and the box that no item
// leaves.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

// Left and Right are the world's: low and high x.
enum class BoundType { Left, Right, Up, Down, HeightUp, HeightDown };

class BoundManager : public MonoSingleton<BoundManager> {
public:
    static constexpr int AfterSpawnDelayMS = 750;

    // How far from the middle the far wall and the side walls stand.
    static inline float ScreenHeight = 0;
    static inline float ScreenWidth = 0;

    float screenHeightOffset = 0;
    float screenWidthOffset = 0;
    Ref<Object> upWall, leftWall, rightWall, downWall, lowerSpawnPlatform, upperSpawnPlatform;

    // Width and height for a camera of that size and shape, before the offsets.
    static Vec2 FittedSize(float orthographicSize, float aspect);

    // The inner face of a wall or a platform.
    float GetSpawnPositionLimit(BoundType type) const;
    void DeactivateSpawnPlatforms();

private:
    void Awake() override;
};

// A wall that fits itself to the screen.
class Bound : public Component {
public:
    explicit Bound(BoundType type) : _boundType(type) {}

private:
    void Start() override;

    BoundType _boundType;
};

// Together, the positions of these mark the box that no item leaves.
class GameWall : public Component {
public:
    static constexpr float kFarWallInset = 1.4f;

    static Vec3 MinBound();
    static Vec3 MaxBound();

private:
    void Awake() override { _walls.push_back(this); }
    void OnDestroy() override { std::erase(_walls, this); }

    static inline std::vector<GameWall*> _walls;
};

}  // namespace Systems
