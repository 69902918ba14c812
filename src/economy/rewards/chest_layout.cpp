/*
 * Supplies the chest templates and builds the screen on which ChestOpenAnimation plays. A look
 * yields two templates that differ in their clip, one waiting and one opening, and the animation
 * replaces the first with the second. The component and the reward rows sit on the layer rather
 * than on the panel, so hiding the panel neither hides the rewards nor switches off the component
 * that moves them.
 */
#include "economy/flights/flights_layout.h"
#include "economy/rewards/chest_open_animation.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr float kChestSize = 760;

class ChestRig : public Rig {
public:
    // The order of ChestLook matters: RedGift and what follows it use the gift rig, what stands
    // before it the chest rig.
    ChestRig(ChestLook look, std::string clip)
        : Rig(look >= ChestLook::RedGift ? "rigs/gift" : "rigs/chest"), _look(look), _clip(std::move(clip)) {}

    void Awake() override {
        Rig::Awake();
        // The skin is found by the enumerator's name, so renaming one means renaming its skin in
        // the rig. The base Awake runs first, before skin and clip are set.
        SetSkin(EnumName(_look));
        Play(_clip);
    }

private:
    ChestLook _look;
    std::string _clip;
};

Template ChestTemplate(ChestLook look, std::string clip) {
    return {"Chest", [=](Object& root) {
                root.SetPlace(Place::Sized(kChestSize, kChestSize));
                root.Add<ChestRig>(look, clip);
            }};
}

}  // namespace

ChestObject ChestObject::Of(ChestLook look) {
    return {ChestTemplate(look, "wait"), ChestTemplate(look, "open")};
}

void AddChestOpening(Object& canvas) {
    Object& layer = Kit::Group(canvas, Place::Fill(), "ChestOpening");
    layer.Add<Canvas>(kRewardScreenOrder);
    Object& root = Kit::Group(layer, Place::Fill(), "ChestPanel");
    root.SetActive(false);
    Kit::Dimmer(root, Kit::kDimmed.WithAlpha(0.94f));
    Kit::Rays(root, Place::Centre({0, -240}, {1500, 1500}));
    Kit::Sparkles(root, Place::Centre({0, -160}, {900, 800}));

    auto& chest = layer.Add<ChestOpenAnimation>();
    chest.chestPanel = root;
    // A group without size serves as a mere point, here and for the mouth and the claim button.
    chest.chestHolder = Kit::Group(root, Place::Centre({0, -170}, Vec2(0)), "ChestHolder");
    chest.spawnPos = Kit::Group(root, Place::Centre({0, -220}, Vec2(0)), "Mouth");
    chest.objTapToOpen = Kit::TapAnywhere(root, "Tap to open").object;
    chest.claimButton = Kit::Group(root, Place::Centre({0, -730}, Vec2(0)), "ClaimHolder");
    Kit::TextButton(*chest.claimButton, Place::Sized(350, 116), "Claim")
        .Wire(chest, &ChestOpenAnimation::OnClaimClicked);
    // The first row in this list is filled first.
    for (const float y : {330.0f, 620.0f}) {
        chest.rewardRows.push_back(Kit::RowOf(layer, Place::Centre({0, y}, {1040, 260}), 50));
    }
}

}  // namespace Systems
