// The scene's one root canvas, under which features instantiate their panels and flying rewards.
#pragma once

#include <optional>

#include "core/common/singleton.h"

namespace Systems {

class BaseCanvas : public Component {
public:
    static Ref<BaseCanvas> Instance();

    void Awake() override;

private:
    static inline Ref<BaseCanvas> _instance;
};

class MainCanvas : public MonoSingleton<MainCanvas> {
public:
    std::optional<Vec2> TryGetScreenSize() const;  // In canvas units.
};

}  // namespace Systems
