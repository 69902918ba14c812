// Picking, dragging, tapping and flicking in the first-play tutorial. It forgives a sloppier tap than a level
// does, and a held target locks every other toy.
#pragma once

#include "boosters/tutorials/first_play/collect_tutorial.h"
#include "level/input/grip.h"
#include "level/objects/pickable_object.h"

namespace Systems {

class NewTutorialCollectableObject : public PickableObject {
public:
    CollectTutorialType assignedTutorialType = CollectTutorialType::None;  // Whose hand points at it.

    // The shown toys that a card wants, oldest first.
    static std::vector<Ref<Object>> Targets();
    bool IsTarget() const { return object.tag == Role::kValidActive; }

    Task<> OnUserPicked();
    void OnUserDrop();
    bool DetectFlick();
    void SendToHex();  // Only once, until the hole throws it back.

private:
    void OnLanded() override;
    void TellHand(bool isDragging) const;
};

class NewTutorialMovementManager : public MonoSingleton<NewTutorialMovementManager, Grip> {
public:
    Ref<Object> objects;  // The parent of the toys.
    Ref<NewTutorialCollectableObject> selectedCo;

    Rigidbody* GetRigidbodyFromMouseClick(Vec2 pixel);
    bool CheckObject(const Object* candidate) const override;
    void SetObjectsInteractable(bool isInteractable, const Object& interactedObject);

private:
    void Update() override;
    void Release();
};

}  // namespace Systems
