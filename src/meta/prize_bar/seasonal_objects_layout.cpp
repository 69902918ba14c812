/*
 * Registers each season prop's model and explosion as addressable templates, and gives a level its
 * seasonal objects, their manager and a counter. AddSeasonTemplates has to run before the
 * manager's Register loads an explosion by its address. The counter is wired to the manager but
 * stays hidden until the first object is caught.
 */
#include "engine/content/catalogue.h"
#include "engine/particles/particle_system.h"
#include "meta/prize_bar/prize_bar_layout.h"
#include "meta/prize_bar/seasonal_object_manager.h"
#include "platform/content/addressables.h"

namespace Systems {
namespace {

// Every model of content/models/seasons is the prop of a season.
std::vector<CollectableTemplate> Props() {
    std::vector<CollectableTemplate> props;
    for (const std::string& address : Catalogue::Addresses("seasons", AssetKind::Mesh)) {
        // The name is what follows the last slash: seasons/egg gives egg. Without a slash rfind
        // gives npos, and npos + 1 is 0, so the whole address is kept.
        props.push_back(MakeCollectable(address.substr(address.rfind('/') + 1), address));
    }
    return props;
}

void ExplosionLayout(Object& root, Sprite prop) {
    const ParticleSettings sparkles{.sprites = {"ui/sparkle"},
                                    .burst = 14,
                                    .life = {0.4f, 0.7f},
                                    .speed = {300, 800},
                                    .drag = 3,
                                    .size = {40, 80}};
    const ParticleSettings copies{.sprites = {prop},
                                  .burst = 7,
                                  .life = {0.6f, 0.9f},
                                  .speed = {700, 1100},
                                  .spread = 90,
                                  .gravity = {0, -2200},
                                  .size = {60, 95},
                                  .spin = {-300, 300}};
    // The manager keeps no hold on the explosions it makes, so each has to remove itself when
    // done.
    root.Add<ParticleSystem>(std::vector{sparkles, copies}, ParticleSystem::WhenDone::Destroy);
}

}  // namespace

void AddSeasonTemplates() {
    for (const CollectableTemplate& prop : Props()) {
        const std::string name = prop->name;
        Addressables::AddTemplate(name, *prop);
        // The layout can run long after this loop, so the lambda holds its own copy of the name.
        Addressables::AddTemplate(name + "Explosion", {name + "Explosion", [name](Object& root) {
                                                           ExplosionLayout(root, "seasons/" + name);
                                                       }});
    }
}

void AddSeasonalObjects(Object& scene, CollectableObjectBank& bank, Object& counters) {
    bank.collectableObjectLists.push_back({CollectableObjectType::SeasonalObject, Props()});

    // The icon is left empty here; Register sets it to the season's.
    const auto counter = Kit::Counter(counters, Place::Sized(150, 62), {});
    counter.object.name = "SeasonCounter";
    counter.object.SetActive(false);
    auto& manager = scene.AddChild("SeasonalObjectManager").Add<SeasonalObjectManager>();
    manager.counter = counter.object;
    manager.counterImage = counter.icon;
    manager.counterText = counter.label;
}

}  // namespace Systems
