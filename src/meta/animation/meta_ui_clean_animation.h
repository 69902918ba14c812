// Slides the menu's frame off the screen while the map has the stage, and back.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

class MetaUICleanAnimation : public MonoSingleton<MetaUICleanAnimation> {
public:
    using Elements = std::vector<Ref<Object>>;

    static inline Event<> OnMoveCleanStarted;
    static inline Event<> OnMoveDefaultStarted;

    // Of the canvas's width and height.
    float xMoveRangeMultiplier = 0.5f;
    float yMoveRangeMultiplier = 0.5f;
    float moveDuration = 0.5f;
    Elements topElements;
    Elements leftElements;
    Elements rightElements;
    Elements bottomElements;

    void MoveClean();
    void MoveDefault();

private:
    void MoveAll(Vec2 range);
    void Move(const Elements& elements, Vec2 offset);

    // Offsets count from here, so a move that interrupts another leaves nothing out of place.
    std::map<const Object*, Vec2> _restPositions;
};

}  // namespace Systems
