// Holds the level's four in-game boosters, and sets one off when the hole takes its object.
#pragma once

#include "boosters/in_game/in_game_boosters.h"

namespace Systems {

class InGameBoosterManager : public MonoSingleton<InGameBoosterManager> {
public:
    static constexpr char ComboPointsName[] = "ComboPointsBooster";  // The other objects go by their keys.

    Ref<LightningBooster> lightningBooster;
    Ref<MushroomBooster> mushroomBooster;
    Ref<FreezeTimeBooster> freezeTimeBooster;
    Ref<ComboPointsBooster> comboPointsBooster;
    Template delayedObjectParticle;
    Template streakObjectParticle;

    void SelectBooster(std::string_view boosterName);  // It costs no stock.

    void DelayedObjectParticle(Object& spawnedObject) const { Adorn(spawnedObject, delayedObjectParticle); }
    void AddStreakObjectParticle(Object& streakObject) const { Adorn(streakObject, streakObjectParticle); }

private:
    static void Adorn(Object& toy, const Template& effect);
};

}  // namespace Systems
