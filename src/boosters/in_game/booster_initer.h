// Plays the chosen and the unlimited boosters at the start of a level, each behind its animation, and then
// lets in the objects that were held back for them.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

class BoosterIniter : public MonoSingleton<BoosterIniter> {
public:
    static bool IsAnySelected();
    static bool IsAnyInfinite();

    // Once a level, and not while a booster's tutorial holds it.
    void InitPreBoosters();

private:
    Task<> PlayChain();
    static void CheckObjectGeneration();

    bool _hasStarted = false;
};

}  // namespace Systems
