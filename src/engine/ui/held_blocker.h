// A blocker that is up for as long as anyone holds it. Holds are counted, so it comes down with the last one,
// and a copy is a hold of its own. A routine that needs the screen still keeps one as a local, and lets it go
// however it ends:
//
//     const BlockerHold still = blocker.Hold();
//     co_await Tweens::Move(chest, target, 0.5f);
#pragma once

#include "engine/object/component.h"

namespace Engine {

class HeldBlocker;

class [[nodiscard]] BlockerHold {
public:
    BlockerHold() = default;
    explicit BlockerHold(HeldBlocker& blocker);
    BlockerHold(const BlockerHold& other);
    BlockerHold(BlockerHold&& other) noexcept : _blocker(std::exchange(other._blocker, nullptr)) {}
    BlockerHold& operator=(BlockerHold other) noexcept;
    ~BlockerHold() { Release(); }

    bool IsHeld() const { return _blocker; }
    void Release();

private:
    Ref<HeldBlocker> _blocker;
};

// On the object that carries the Blocker, which it shows and hides.
class HeldBlocker : public Component {
public:
    BlockerHold Hold() { return BlockerHold(*this); }
    bool IsHeld() const { return _holds > 0; }

private:
    friend class BlockerHold;
    void Change(int holds);

    int _holds = 0;
};

}  // namespace Engine
