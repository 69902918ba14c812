// The currencies' pieces of a level scene and of its panels.
#pragma once

#include "core/common/systems.h"
#include "kit/gauges.h"

namespace Systems {

// The coin and gem tallies, which every level scene needs. AddLevelPlay calls it.
void AddLevelCurrencies(Object& scene);

// The count of this level's gems, hidden until the first. About 170 by 70, after AddLevelCurrencies.
Object& AddGemBadge(Kit::Parent parent, Place place);
void GemBurstLayout(Object& root);

// A coin counter that follows the player record. About 280 by 80.
Kit::IconAndLabel AddWallet(Kit::Parent parent, Place place);

}  // namespace Systems
