/*
 * Builds the objects that end a level and wires them to the handlers that show them. AddLevelEnd
 * makes the lose backdrop, the advert popup, the new pack and the win effects in advance, hidden
 * until they are switched on. OpenLevelCompletePanel builds its panel when the rewards are due.
 * The new pack and the level complete panel reach some parts through Parent(), so the nesting here
 * matters as much as the look.
 */
#include "level/ending/ending_layout.h"

#include "core/sound/sound_components.h"
#include "engine/animation/rig.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "level/ending/level_complete_panel.h"
#include "level/ending/level_end_handler.h"
#include "level/panels/extra_time_manager.h"
#include "level/panels/in_game_panel_manager.h"
#include "level/records/play_mode_manager.h"

namespace Systems {
namespace {

constexpr int kOverPanels = 10;
// Three rows of three fill the grid: three cells of 262 with two gaps of 16 take 818 of its 832
// units.
constexpr int kNewPackSlots = 9;

Object& Unshown(Object& object) {
    object.SetActive(false);
    return object;
}

Object& AddFailPop(Object& parent) {
    Object& root = Unshown(parent.AddChild("AdvertFailedPopup"));
    root.Add<Canvas>(kOverPanels);
    const auto popup = LevelPopup(root, {.title = "No Video", .height = 960, .closable = false});
    popup.Hero("icons/video", 320);
    popup.Message("The video did not finish, so no time was added.");
    popup.MainButton("OK").Wire(root, [](Object& shown) { shown.SetActive(false); });
    return root;
}

NewPack& AddNewPack(Object& parent) {
    auto& pack = Kit::Group(parent, Place::Fill(), "NewPack").Add<NewPack>();
    // The stage is hidden but the group with NewPack on it stays active, so Activate has a live
    // component to run on.
    Object& stage = Unshown(Kit::Backdrop(pack, Kit::kFestival).object);
    stage.Add<Blocker>();
    pack.objBG = stage;
    Kit::Rays(stage, Place::Sized(2000, 2000), Kit::kSunlight.WithAlpha(0.5f));

    pack.frameTransform = Kit::Panel(stage, Place::Centre({0, 20}, {960, 1030}), Kit::kGold).object;
    Object& paper = Kit::Paper(*pack.frameTransform, Place::Fill({44, 70, 44, 64}), Kit::kGold).object;
    Object& grid = Kit::GridOf(paper, Place::Fill({20, 44, 20, 20}), {262, 262}, 16);
    for (int i = 0; i < kNewPackSlots; ++i) {
        // PlaceObjects shows a cell through its slot's parent, so the slot must be a direct child
        // of the cell. Cells without a toy stay hidden.
        Object& cell = Unshown(Kit::Well(grid, Place::Sized(262, 262)).object);
        Kit::Glow(cell, Place::Fill(), kWhite);
        Object& slot = cell.AddChild("Slot");
        // Tips the slot by about 17 degrees and turns it by about -52. NewPackSlot::Update
        // multiplies its spin on the right, so the toy turns about its own tipped axis.
        slot.SetLocalRotation(glm::angleAxis(0.3f, Vec3(1, 0, 0)) * glm::angleAxis(-0.9f, Vec3(0, 1, 0)));
        pack.slots.push_back(slot.Add<NewPackSlot>());
    }

    // One group holds the trimmings, so a single SetActive brings them in together. The button
    // stays outside it, since it appears on its own timer.
    pack.headerTransform = Kit::Group(stage, Place::Fill(), "Header");
    AddPeepingNubo(*pack.headerTransform, Place::Centre({0, 745}, {420, 350}), "cheer");
    Kit::Ribbon(*pack.headerTransform, Place::Centre({0, 540}, {940, 190}), "New Toys!");
    Kit::Label(*pack.headerTransform, Place::Centre({0, -560}, {900, 80}), "Find them in the next level!",
               54);
    Kit::Confetti(*pack.headerTransform);
    pack.continueButton = Kit::TextButton(stage, Place::Centre({0, -730}, Kit::kButtonSize), "Continue");
    return pack;
}

Text& AddFigure(Object& well, float x, Sprite icon) {
    // At x = -170 the icon is centred at -265 and the figure at -110, which leaves 9 units between
    // them.
    Kit::Icon(well, Place::Centre({x - 95, 2}, {112, 112}), icon);
    return Kit::Body(well, Place::Centre({x + 60, 0}, {180, 100}), "", 68).SingleLine();
}

void LevelCompleteLayout(Object& root, LevelDifficulty difficulty) {
    const auto popup =
        LevelPopup(root, {.title = "Well Done!", .height = 1080, .closable = false}, difficulty);
    Kit::Rays(popup.behind, Place::Top({0, 150}, {1500, 1500}), Kit::kSunlight.WithAlpha(0.6f));
    AddPeepingNubo(popup, "cheer");
    auto& panel = root.Add<LevelCompletePanel>();

    Image& star = popup.Hero(PlayModeManager::IsRound() ? "icons/trophy" : "icons/star", 420);
    Kit::Sparkles(star);
    Object& hero = *star.object.Parent();
    hero.SetAnchoredPosition({0, -280});
    Tweens::Scale(hero, 0, 0.5f).From().Easing(Ease::OutBack);
    root.Add<PlaySoundOnEnable>("star", 0.4f);

    Object& rewards = Kit::Well(popup.paper, Place::TopRight({-110, -300}, {160, 320})).object;
    // LevelCompletePanel hides this column's parent when there are no rewards, so the column needs
    // a well of its own.
    panel.viewsContentParent = Kit::ColumnOf(rewards, Place::Fill(), 8);

    Object& well = Kit::Well(popup.paper, Place::BottomBand(150, 40, 44)).object;
    panel.txtGainCoin = AddFigure(well, -170, "icons/coin");
    panel.txtTotalTime = AddFigure(well, 170, "icons/clock");
    panel.txtExtraGainCoin = Kit::Label(well, Place::Centre({-230, 150}, {240, 110}), "", 88, Kit::kGolden);
    // Clear until the panel fades it in. It then flies from here to txtGainCoin, where the star
    // burst waits.
    panel.txtExtraGainCoin->color.a = 0;
    panel.extraGainCoinParticle = Unshown(Kit::StarBurst(*panel.txtGainCoin).object);
    popup.MainButton("Continue").Wire(panel, &LevelCompletePanel::ContinueGame);
}

}  // namespace

void AddLevelEnd(const SceneUi& ui, const HudParts& hud, Object& heap) {
    Object& root = Kit::Group(ui.screen, Place::Fill(), "LevelEnd");
    auto& handler = root.Add<LevelEndHandler>();
    root.Add<ExtraTimeManager>();
    root.Add<InGamePanelManager>();
    handler.settings = hud.pause;
    handler.losePanel = Unshown(Kit::Dimmer(root, Kit::kRed.edge.WithAlpha(0.4f)).object);
    handler.failPop = AddFailPop(root);
    handler.newPack = AddNewPack(root);
    handler.newPack->transitionTransforms = {hud.topBar};
    handler.loseHandler = root.Add<LevelLoseHandler>();

    handler.winHandler = root.Add<LevelWinHandler>();
    SetUpWin(*handler.winHandler, heap);
}

void SetUpWin(LevelWinHandler& win, Object& heap) {
    win.objects = heap;
    win.levelEndClip = "level_end";
    Object& effects = Kit::Group(win, Place::Fill(), "Effects");
    effects.Add<Canvas>(kOverPanels);
    win.confettiBlast = Unshown(Kit::StarBurst(effects, Place::Sized(520, 520)).object);
    win.confetti = Unshown(Kit::Confetti(effects).object);
    // Added once the confetti is hidden, so that the sound comes when Celebrate switches it on and
    // not during the set-up.
    win.confetti->Add<PlaySoundOnEnable>("confetti", 0.35f);
}

void OpenLevelCompletePanel(LevelDifficulty difficulty) {
    // The lambda holds difficulty by reference, so the layout has to run before OpenPanel returns.
    OpenPanel("LevelCompletePanel", [&](Object& root) { LevelCompleteLayout(root, difficulty); });
}

}  // namespace Systems
