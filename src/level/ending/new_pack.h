// Shows off the toys that the next level brings.
#pragma once

#include <map>

#include "engine/ui/button.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {

// One toy, growing out of nothing and turning.
class NewPackSlot : public Component {
public:
    CollectableTemplate myObj;
    float rotationSpeed = 50;  // Degrees a second.
    float objectScale = 118;   // Canvas units from the toy's centre to its edge.
    float scaleDuration = 0.5f;

private:
    void Start() override { SpawnObject(*myObj); }
    void Update() override;
    void SpawnObject(const Template& toy);
};

class NewPack : public Component {
public:
    // By the level whose win shows them.
    static inline std::map<int, std::vector<std::string>> NewPackDict;

    Ref<Object> objBG;
    std::vector<Ref<Object>> transitionTransforms;  // They shrink away first.
    Ref<Object> headerTransform;
    Ref<Object> frameTransform;
    std::vector<Ref<NewPackSlot>> slots;
    Ref<Button> continueButton;
    float scaleDuration = 0.5f;

    static bool CheckNewPack(int level);
    Task<> Activate();

private:
    void Awake() override;
    void GetObjects(const std::vector<std::string>& names);
    void PlaceObjects();
    Task<> OfferToContinue();

    std::vector<CollectableTemplate> _objects;
};

}  // namespace Systems
