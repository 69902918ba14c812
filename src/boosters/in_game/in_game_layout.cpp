/*
 * Builds the booster components and their screen elements in code and wires them together.
 * AddLevelBoosters is the entry point: it registers the collectable objects, then hangs the
 * managers on one "Boosters" object and the visible parts on the screen. Effects and entrances are
 * stored as templates, a name with a builder, for the boosters to instantiate when they are
 * needed. The helpers fill in the references that the components later use without checking them.
 */
#include "boosters/in_game/in_game_layout.h"

#include "boosters/bar/booster_bar.h"
#include "boosters/catalogue/booster_data.h"
#include "boosters/effects/in_game_effects.h"
#include "boosters/events/event_objects_layout.h"
#include "boosters/in_game/booster_initer.h"
#include "boosters/in_game/in_game_booster_manager.h"
#include "boosters/in_game/init_booster_animation_manager.h"
#include "boosters/tutorials/boosters/booster_tutorials_layout.h"
#include "core/sound/sound_components.h"
#include "core/widgets/spine_animations.h"
#include "kit/kit.h"
#include "level/hole/hexagon_manager.h"
#include "level/hud/level_timer_ui.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {
namespace {

constexpr float kBoosterObjectSize = 1.1f;

// The names must be the ones SelectBooster compares with. An object under another name could be
// collected, but would set off no booster.
CollectableObjectList BoosterObjects() {
    return {
        CollectableObjectType::BoosterObject,
        {MakeCollectable(InGameBoosterManager::ComboPointsName, "boosters/combo_token", kBoosterObjectSize),
         MakeCollectable(BoosterData::MushroomKey, "boosters/mushroom_token", kBoosterObjectSize),
         MakeCollectable(BoosterData::LightningKey, "boosters/lightning_token", kBoosterObjectSize),
         MakeCollectable(BoosterData::FreezeKey, "boosters/freeze_token", kBoosterObjectSize)}};
}

// The booster's Awake calls Deactivate, which uses the text, the bar, the panel and the particles.
// All four must therefore be set by the time Awake runs.
FreezeTimeBooster& AddFreeze(Object& managers, Object& screen) {
    auto& freeze = managers.Add<FreezeTimeBooster>();
    // Seconds of running play; it is also the divisor in Normalise, so it must not be 0.
    freeze.freezeDuration = 12;
    freeze.freezeAcceptParticle = {"FreezeAccept", BoosterEffects::FreezeAccept};

    freeze.icePanel = Kit::Shape(screen, Place::Fill(), "boosters/frost");
    // As the first sibling, the frost is drawn behind the other elements of the screen.
    freeze.icePanel->object.SetAsFirstSibling();
    // Has to come before the lookup below, which expects the particle system on this same object.
    BoosterEffects::Snowfall(freeze.icePanel->object);
    freeze.freezeTimeParticle = freeze.icePanel->object.Get<ParticleSystem>();
    // The snow is started and stopped by Activate and Deactivate, not by the panel being shown.
    freeze.freezeTimeParticle->playsWhenShown = false;

    const auto countdown = LevelTimerUI::Instance();
    // The freeze tints the countdown's own digits and sets them back to white when it ends.
    freeze.gameTimeText = countdown->timerText;
    freeze.fill = Kit::Pill(*countdown, Place::BottomBand(18, -12, 40), Color::Hex(0x9BEBFF));
    return freeze;
}

void AddInGameBoosters(Object& managers, Object& screen) {
    auto& manager = managers.Add<InGameBoosterManager>();
    manager.delayedObjectParticle = {"LateObject", BoosterEffects::LateObject};
    manager.streakObjectParticle = {"StreakObject", BoosterEffects::StreakObject};
    manager.freezeTimeBooster = AddFreeze(managers, screen);

    auto& mushroom = managers.Add<MushroomBooster>();
    mushroom.addToScale = 0.9f;
    mushroom.mushroomAcceptParticle = {"MushroomAccept", BoosterEffects::MushroomAccept};
    mushroom.mushroomObjectParticle = {"MushroomGrowth", BoosterEffects::MushroomGrowth};
    manager.mushroomBooster = mushroom;

    auto& lightning = managers.Add<LightningBooster>();
    lightning.lightningAcceptParticle = {"LightningAccept", BoosterEffects::LightningAccept};
    lightning.lightningStrikeParticle = {"LightningStrike", BoosterEffects::LightningStrike};
    lightning.afterLightningStrikeParticle = {"AfterLightningStrike", BoosterEffects::AfterLightningStrike};
    manager.lightningBooster = lightning;

    auto& combo = managers.Add<ComboPointsBooster>();
    combo.acceptParticle = {"ComboAccept", BoosterEffects::ComboAccept};
    // Made once under the hole's holder and then switched on and off by the combo booster, unlike
    // the accept effect, which is instantiated at each activation.
    combo.hexagonParticle = HexagonManager::Instance()->ParticleHolder->AddChild("ComboAura");
    BoosterEffects::ComboAura(*combo.hexagonParticle);
    manager.comboPointsBooster = combo;
}

// The builder captures by value because it runs after this function has returned, when references
// to title, hero and palette would dangle.
Template Entrance(std::string title, Sprite hero, Kit::Palette palette) {
    return {"BoosterEntrance", [=](Object& root) {
                root.SetPlace(Place::Sized(1000, 1000));
                Object& light = Kit::Group(root, Place::Fill(), "Light");
                Kit::Rays(light, Place::Fill(-250), palette.top);
                Kit::Glow(light, Place::Fill(), palette.top);
                Kit::Icon(root, Place::Centre({0, 40}, {560, 560}), hero).object.name = "Hero";
                Kit::Ribbon(Kit::Group(root, Place::Centre({0, -340}, {860, 190}), "Banner"), Place::Fill(),
                            title, palette);
                // InitBoosterAnimationManager instantiates the template by this component, so an
                // entrance has to carry one. The rig is added first, as its argument.
                root.Add<BaseSpineAnimation>(root.Add<Rig>("rigs/booster_entrance"), "enter");
                root.Add<PlaySoundOnEnable>("reward_appear", 0.4f);
            }};
}

void AddEntrances(Object& managers, Object& screen) {
    auto& animations = managers.Add<InitBoosterAnimationManager>();
    animations.mushroom = Entrance("Mushroom!", "icons/booster_mushroom", Kit::kRed);
    animations.lightning = Entrance("Lightning!", "icons/booster_lightning", Kit::kGold);
    animations.freezeTime = Entrance("Freeze!", "icons/booster_freeze", Kit::kBlue);
    // Governs the slide of all three entrances and the shrinking of mushroom and lightning. The
    // freeze shrinks by scaleEase, which keeps its default here.
    animations.ease = Ease::OutSine;
    // Starts fully transparent and inactive; Play switches it on and then fades it in.
    animations.objPanel = Kit::Dimmer(screen, Kit::kDimmed.WithAlpha(0));
    animations.objPanel->object.SetActive(false);
}

}  // namespace

// The object bank, the countdown and the hexagon manager are reached through Instance() and used
// at once, so they must exist before this call.
void AddLevelBoosters(Object& scene, const SceneUi& ui) {
    // Both lists are appended, so lists that are already in the bank stay.
    CollectableObjectBank::Instance()->collectableObjectLists.push_back(BoosterObjects());
    CollectableObjectBank::Instance()->collectableObjectLists.push_back(EventObjects());
    Object& managers = scene.AddChild("Boosters");
    // Adding it starts nothing: the chain waits for InitPreBoosters, by which time the managers
    // added below must be in place.
    managers.Add<BoosterIniter>();
    AddInGameBoosters(managers, ui.screen);
    AddBoosterBar(ui.screen);
    AddEntrances(managers, ui.screen);
    AddBoosterTutorials(managers, ui.screen);
    AddEventHud(ui.screen);
}

}  // namespace Systems
