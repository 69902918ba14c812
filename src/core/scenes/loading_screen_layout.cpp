/*
 * Builds the loading screen's objects and hands them to SceneLoadingManager. AddLoadingScreen
 * fills in the lists of scenes and picture packs, then AddScreen makes the screen under the
 * manager's own object and stores a reference to the parts that the manager later shows, fades or
 * repaints. The screen starts hidden.
 */
#include "core/panels/scene_ui.h"
#include "core/scenes/scene_loading_manager.h"
#include "engine/ui/control.h"
#include "kit/motion.h"

namespace Systems {
namespace {

// The values follow the order of the struct's fields: Pack("hint", "blue") gives
// "loading/hint_nubo", "loading/hint_booster", "loading/hint_name" and "loading/backdrop_blue".
LoadingScreenSpriteGroup Pack(const std::string& booster, const std::string& colour) {
    const std::string prefix = "loading/" + booster;
    return {booster, prefix + "_nubo", prefix + "_booster", prefix + "_name", "loading/backdrop_" + colour};
}

void AddScreen(SceneLoadingManager& manager) {
    Object& screen = manager.object.AddChild("LoadingScreen");
    screen.Add<Canvas>(CanvasOrder::kLoadingScreen);
    screen.Add<Blocker>();
    screen.SetActive(false);
    manager.loadedObject = screen;
    manager.backgroundImage =
        screen.AddChild("Background", Place::Fill()).Add<Image>(Sprite(), Image::Fit::Cover);

    // The background stays outside this group, so that the manager can fade the two over different
    // times.
    Object& front = Kit::Group(screen, Place::Fill(), "Foreground");
    manager.foreground = front.Add<CanvasGroup>();
    Object& pack = Kit::Group(front, Place::Fill(), "Pack");
    manager.loadingPack = pack;
    manager.boosterNameImage = Kit::Icon(pack, Place::Centre({0, 560}, {900, 300}));
    manager.nuboImage = Kit::Icon(pack, Place::Centre({-130, -230}, {700, 700}));
    manager.boosterImage = Kit::Icon(pack, Place::Centre({220, 130}, {520, 520}));
    Kit::Bob(*manager.boosterImage, 16, 1.4f);
    manager.txtLoading = Kit::Label(front, Place::Bottom({25, 120}, {340, 100}), "", Kit::kHeadingSize);
    manager.txtLoading->Align(TextAlign::Left).SingleLine();
}

}  // namespace

void AddLoadingScreen(Object& parent) {
    auto& manager = parent.AddChild("SceneLoadingManager").Add<SceneLoadingManager>();
    for (const SceneId scene : {kMenuScene, kGameScene, kGameTutorialScene}) {
        // Listing a scene and giving it a preloader go together: the manager holds a background
        // load back until the preloader lets it in.
        manager.asyncScenes.push_back(scene.index);
        manager.object.Add<ScenePreloader>(scene);
    }
    manager.imgLoadingScenesEnter = {kGameScene.index, kGameTutorialScene.index};
    manager.imgLoadingScenesExit = manager.imgLoadingScenesEnter;
    manager.loadingSprites = {Pack("hint", "blue"), Pack("magnet", "green"), Pack("bomb", "red"),
                              Pack("lightning", "purple")};
    manager.blackSprite = "loading/black";
    AddScreen(manager);
}

}  // namespace Systems
