// The gem challenge's page: the track as a list of cards.
#pragma once

#include "economy/rewards/booster_view.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/recycling_list.h"
#include "kit/buttons.h"

namespace Systems {

struct MenuUi;

class CollectionCell : public Component {
public:
    Ref<Image> tierFrame;
    Ref<BoosterView> reward;
    Ref<Object> rays;  // Behind the current collection's reward.
    Ref<Object> lockedOverlay;
    Ref<Object> tick;
    Ref<Image> fillBar;
    Ref<Text> costText;
    Ref<Text> numberText;
    Ref<Kit::PushButton> claimButton;

    void BindData(int collectionIdx);
    void Claim();
};

class CollectionBase : public Component, public ListSource {
public:
    Ref<RecyclingList> list;
    Ref<Text> gemText;
    Ref<Text> hintText;

    int GetCellCount() const override;
    void SetCell(Object& cell, int index) override { cell.Get<CollectionCell>()->BindData(index); }

    void Awake() override;
    void OnEnable() override;

private:
    void ShowTotals() const;
};

// The side button, with the fly-in of a won level's gems, and the page.
void AddGemChallenge(const MenuUi& menu);

}  // namespace Systems
