/*
 * Builds the map's part of the menu scene: the spawner with its parent and the sky shown while no
 * map is placed, then the switcher with its curtain of clouds. The curtain is two mirrored banks
 * under one animator. Tasks and areas are added last, once both managers exist.
 */
#include "meta/maps/maps_layout.h"

#include "engine/animation/animator.h"
#include "meta/maps/meta_map_spawner.h"
#include "meta/maps/meta_map_switcher.h"
#include "meta/menu/menu_ui.h"

namespace Systems {
namespace {

// One half of the curtain, as it lies when that is closed. `side` is -1 or 1.
void AddCloudBank(Object& clouds, std::string name, float side) {
    constexpr int kRows = 9;
    constexpr float kRowHeight = 310;
    Object& bank = Kit::Group(clouds, Place::Sized(0, 0), std::move(name));
    // Banks start hidden, although they are laid out in the closed position.
    bank.SetActive(false);
    bank.AddChild("Haze", Place::Centre({side * 400, 0}, {820, kRows * kRowHeight}))
        .Add<Image>(Color::Hex(0xB4CEFA));
    for (int row = 0; row < kRows; row++) {
        // `kRows / 2` is 4 in whole numbers, so the rows run from -1240 to 1240 around the middle.
        // The 70 units shift the two banks in opposite directions, which keeps their rows from
        // lining up at the seam.
        const float y = (row - kRows / 2) * kRowHeight + side * 70;
        // Odd rows move 120 units outwards: clouds at 560 and -10 become 680 and 110, so the inner
        // edge is uneven.
        const float stagger = row % 2 * 120;
        for (const float x : {560 + stagger, stagger - 10}) {
            Kit::Icon(bank, Place::Centre({side * x, y}, {860, 560}), "tasks/cloud");
        }
    }
}

Animator& AddClouds(Object& overlays) {
    Object& clouds = Kit::Group(overlays, Place::Fill(), "Clouds");
    AddCloudBank(clouds, "LeftBank", -1);
    AddCloudBank(clouds, "RightBank", 1);
    auto& animator = clouds.Add<Animator>("rigs/map_clouds");
    clouds.Add<MetaMapClouds>();
    return animator;
}

}  // namespace

void AddMaps(const MenuUi& menu) {
    Object& managers = menu.scene.AddChild("Maps");
    auto& spawner = managers.Add<MetaMapSpawner>();
    spawner.mapParent = menu.map;
    spawner.emptySky = Kit::Backdrop(menu.map, Kit::kSky).object;
    managers.Add<MetaMapSwitcher>().cloudAnimator = AddClouds(menu.overlays);
    AddTasks(menu);
    AddAreas(menu);
}

}  // namespace Systems
