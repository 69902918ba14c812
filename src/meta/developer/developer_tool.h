// The base of every aid for developers. In a player's build it hides its object before anything can use it.
#pragma once

#include "core/common/systems.h"
#include "engine/base/build.h"
#include "engine/object/component.h"

namespace Systems {

class DeveloperTool : public Component {
public:
    void Awake() override {
        if (!areDeveloperAidsOn) object.SetActive(false);
    }
};

}  // namespace Systems
