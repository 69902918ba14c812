// A map's template: its sky, its ground, and its buildings from the back to the front.
#include "engine/animation/rig.h"
#include "engine/content/catalogue.h"
#include "kit/kit.h"
#include "meta/maps/map_effects.h"
#include "meta/maps/maps_layout.h"
#include "meta/maps/meta_map.h"
#include "platform/content/addressables.h"

namespace Systems {
namespace {

constexpr Vec2 kNuboSize{168, 140};

// `width` serves for both sides of the icon's square place. The drift times differ from cloud to
// cloud, so that the sky does not move as one piece.
struct Cloud {
    Vec2 at;
    float width;
    float driftSeconds;
};

constexpr Cloud kClouds[] = {{{-380, 1120}, 360, 41}, {{330, 1010}, 300, 33}, {{-130, 880}, 240, 29},
                             {{560, 850}, 280, 37},   {{-600, 830}, 260, 47}, {{150, 790}, 190, 26}};

// On a building: what grows in its place shows for as long as the building does not.
class Replaces final : public Component {
public:
    explicit Replaces(Object& wild) : _wild(wild) { wild.SetActive(false); }

    void OnEnable() override { _wild->SetActive(false); }
    void OnDisable() override {
        // Being disabled is not enough: the building's own switch must be off. If it is still on,
        // the building went away for another reason, such as a hidden parent, and the wild must
        // not take its place.
        if (!object.IsActiveSelf()) _wild->SetActive(true);
    }

private:
    Ref<Object> _wild;
};

template <class Plan>
Plan ReadPlan(const std::string& address) {
    return FromJson<Plan>(Json::Parse(Catalogue::Read(address)));
}

Object& AddPicture(Object& parent, Vec2 centre, Sprite picture) {
    return Kit::Shape(parent, Place::Centre(centre, picture.Size()), picture).object;
}

void AddSky(Object& root, const GroundPlan& plan) {
    // The gradient covers just the band between horizon and zenith: 1260 - 560 = 700 units high,
    // with its centre at 560 + 350 = 910.
    const Vec2 size{GroundPlan::kSize.x, GroundPlan::kZenith - GroundPlan::kHorizon};
    root.AddChild("Sky", Place::Centre({0, GroundPlan::kHorizon + size.y / 2}, size))
        .Add<Image>(Image::Gradient{Color::Hex(plan.upperSky), Color::Hex(plan.lowerSky)});
    for (const auto& [at, width, driftSeconds] : kClouds) {
        Kit::Drift(Kit::Icon(root, Place::Centre(at, Vec2(width)), "tasks/cloud"), {90, 0}, driftSeconds);
    }
}

// `pace` differs from one building to the next, so that they do not move in step.
void SetInMotion(Object& thing, MapMotion motion, bool isPart, float pace) {
    switch (motion) {
        case MapMotion::none: break;
        // A part swings further and faster than a whole building: at a pace of 1 it gets 9 and
        // 1.8, the whole 1.6 and 3.6.
        case MapMotion::sway: Kit::Sway(thing, isPart ? 9 : 1.6f, (isPart ? 1.8f : 3.6f) * pace); break;
        case MapMotion::bob: Kit::Bob(thing, isPart ? 9 : 4, 2.8f * pace); break;
        case MapMotion::drift: Kit::Drift(thing, {26, 3}, 8 * pace); break;
        case MapMotion::spin: Kit::Spin(thing, 8 * pace); break;
    }
}

// The rig finds these three by name, and shows each in its turn.
void AddBuildEffects(Object& building, const Rect& area) {
    // Points are measured from the foot, so `area.max.y` is the height above the ground and not
    // that of the picture. Both are capped at 300 to keep the effects from growing with a very
    // large building. At 300 by 300 the dust sits 75 units up and the hammer at (120, 220).
    const float width = std::min(area.Size().x, 300.0f);
    const float height = std::min(area.max.y, 300.0f);
    Object& dust = Kit::Group(building, Place::Centre({0, height * 0.25f}, {0, 0}), "Dust");
    AddBuildingDust(dust, {width, height});
    const Place swung = Place::Centre({width * 0.4f, height * 0.5f + 70}, {170, 170}).WithPivot({0.5f, 0.1f});
    Object& hammer = Kit::Icon(building, swung, "tasks/build_hammer").object;
    hammer.name = "Hammer";
    Object& stars = Kit::StarBurst(building, Place::Centre({0, height * 0.5f}, Vec2(width))).object;
    for (Object* effect : {&dust, &hammer, &stars}) effect->SetActive(false);
}

MetaItem& AddBuilding(Object& town, const std::string& address, const BuildingPlan& plan) {
    // "maps/farm/mill" gives "mill". Without a slash, `rfind` gives npos, the sum wraps to 0 and
    // the full address is the name.
    const std::string name = address.substr(address.rfind('/') + 1);
    Object& building = Kit::Group(town, Place::Centre(plan.foot, {0, 0}), name);
    Object& body = Kit::Group(building, Place::Sized(0, 0), "Body");
    Object& whole = Kit::Group(body, Place::Sized(0, 0), "Whole");
    const Vec2 size = AddPicture(whole, plan.centre, address).Size();
    // Without a part of its own the whole group moves, and takes the picture and the effect with
    // it. The build effects hang on `building` instead, outside that motion.
    Object& moving = plan.hasPart ? AddPicture(whole, plan.pivot, address + MapAddress::kPart) : whole;
    // Batch 2, index 3 gives 0.85 + 0.3 + 0.07 = 1.22, while the first building of the first batch
    // gets 0.85.
    const float pace = 0.85f + 0.1f * plan.index + 0.035f * plan.batch;
    SetInMotion(moving, plan.motion, plan.hasPart, pace);
    AddMapEffect(whole, plan.source, plan.effect);
    AddBuildEffects(building, Rect::Around(plan.centre, size));
    building.Add<Rig>("rigs/building");
    if (plan.wild) {
        // A child of the town and not of the building, because it has to show while the building
        // is switched off. It stands on the same foot, so it is sorted to the same depth.
        Object& wild = Kit::Group(town, Place::Centre(plan.foot, {0, 0}), "Wild");
        AddPicture(wild, *plan.wild, address + MapAddress::kWild);
        building.Add<Replaces>(wild);
    }

    auto& item = building.Add<MetaItem>();
    item.itemSprite = address + MapAddress::kCard;
    item.itemAudio = plan.sound;
    item.itemID = name;
    return item;
}

void AddNubo(Object& town, Vec2 feet) {
    // The place is given by its centre, so half the height, 70 units, is added to set the lower
    // edge on the feet. The sort in MapLayout goes by that edge.
    Object& nubo = Kit::Group(town, Place::Centre(feet + Vec2(0, kNuboSize.y / 2), kNuboSize), "Nubo");
    nubo.Add<Rig>("rigs/nubo").Play("idle_look", true);
}

void MapLayout(Object& root, const std::string& name) {
    root.SetPlace(Place::Fill());
    const std::string groundAddress = MapAddress::Ground(name);
    const auto ground = ReadPlan<GroundPlan>(groundAddress);
    AddSky(root, ground);
    // By the plan's size and centre the ground reaches from -1260 to 900 and overlaps the sky from
    // 560 up. It has to come after the sky to cover that strip.
    AddPicture(root, GroundPlan::kCentre, groundAddress);

    Object& town = Kit::Group(root, Place::Sized(0, 0), "Town");
    auto& map = root.Add<MetaMap>();
    for (const std::string& address : Catalogue::Addresses(MapAddress::Folder(name), AssetKind::Text)) {
        // The ground's record lies in the same folder as the buildings' and would be read as one
        // of them.
        if (address == groundAddress) continue;
        const auto plan = ReadPlan<BuildingPlan>(address);
        // The record decides the slot, not the order of the files, so the lists grow on demand:
        // batch 2, index 1 on an empty map makes three batches, the last with two slots. The
        // numbers must leave no gaps, since MetaMap follows the reference in every slot.
        map.batchList.resize(std::max<size_t>(map.batchList.size(), plan.batch + 1));
        auto& batch = map.batchList[plan.batch].batch;
        batch.resize(std::max<size_t>(batch.size(), plan.index + 1));
        batch[plan.index] = AddBuilding(town, address, plan);
    }
    AddNubo(town, ground.nubo);

    // A copy of the list, as the loop below reorders the children themselves. The lowest edge
    // counts as nearest. Moving each to the first place in turn reverses the order: edges at -400,
    // 0 and 200 end up as 200, 0, -400, from back to front.
    std::vector<Object*> frontToBack = town.Children();
    std::ranges::stable_sort(frontToBack, {}, [](const Object* each) { return each->WorldRect().min.y; });
    for (Object* each : frontToBack) each->SetAsFirstSibling();
    // Added after the town, so that the weather falls in front of the buildings.
    AddWeather(root, ground.weather);
}

}  // namespace

void AddMapTemplates() {
    for (const std::string& address : Catalogue::Addresses("maps", AssetKind::Text)) {
        // "maps/farm/ground" gives "farm". The check below then keeps one address for each map and
        // passes over its buildings. The lambda copies the name, as it runs when this loop is long
        // over.
        const std::string name = std::filesystem::path(address).parent_path().filename();
        if (address != MapAddress::Ground(name)) continue;
        Addressables::AddTemplate(name, {name, [name](Object& root) { MapLayout(root, name); }});
    }
}

}  // namespace Systems
