/*
 * Draws a locked, a current and a completed picture of each map by stacking baked layers in an SVG
 * and rasterising it. Layers reads the text plans to learn where each picture belongs, and Scene
 * joins the elements from back to front for a given number of built batches. The plans count y
 * upwards while SVG counts it downwards, so each y is negated on the way in. Finish is called
 * first because the layers are products of earlier jobs.
 */
#include "bake/maps/maps.h"
#include "bake/svg/raster.h"
#include "engine/content/formats.h"
#include "meta/maps/map_plan.h"

namespace Bake {
namespace {

using namespace Systems;

constexpr Vec2 kSize{840, 672};
constexpr float kScale = 0.8f;
// This is 1440 by 1152, the same 5:4 shape as kSize, so the scene fills the picture without
// stretching. Change the two together.
constexpr Rect kShown{{-720, -400}, {720, 752}};  // Of the screen.
constexpr std::string_view kMist = R"(<rect x="-2000" y="-2000" width="4000" height="4000" fill="#5560A8"
                                            opacity="0.62"/>)";

// One map's baked layers, as SVG elements whose y is the screen's turned over.
class Layers {
public:
    Layers(const Bakery& bakery, const std::vector<Asset>& assets, const std::string& map)
        : _bakery(bakery), _assets(assets) {
        for (const Asset& asset : assets) {
            if (asset.kind != AssetKind::Text) continue;
            const Json plan = Json::Parse(bakery.Read(asset));
            // The plan and the picture of a layer share an address. The ground is told from the
            // buildings by that address, and its sky comes first in the string because SVG paints
            // in order.
            if (asset.address == MapAddress::Ground(map)) {
                _ground = Sky(FromJson<GroundPlan>(plan)) + Image(asset.address, GroundPlan::kCentre);
            } else {
                AddBuilding(asset.address, FromJson<BuildingPlan>(plan));
            }
        }
    }

    // With that many batches built.
    std::string Scene(int batches) const {
        std::string scene = _ground;
        for (const auto& [depth, building] : _buildings) {
            // Batches count from 0: Scene(0) builds nothing and Scene(1) builds batch 0. An
            // unbuilt building without a wild picture adds an empty string.
            scene += building.batch < batches ? building.built : building.wild;
        }
        return scene;
    }

private:
    struct Building {
        int batch;
        std::string built;
        std::string wild;
    };

    static std::string Sky(const GroundPlan& plan) {
        // The sky reaches from the zenith down to y = 0. Its fill is passed as an argument because
        // a bracket followed by a quote would end the raw string.
        return fmt::format(R"(<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#{:06X}"/>
            <stop offset="1" stop-color="#{:06X}"/></linearGradient>
            <rect x="-2000" y="{}" width="4000" height="{}" fill="{}"/>)",
                           plan.upperSky, plan.lowerSky, -GroundPlan::kZenith, GroundPlan::kZenith,
                           "url(#sky)");
    }

    std::string Image(const std::string& address, Vec2 centre) const {
        // The text plan has the same address, so the test for a picture is what tells the two
        // apart. The address must have a picture among the assets, as the result is used at once.
        const auto isIt = [&](const Asset& asset) { return asset.picture && asset.address == address; };
        const Asset& asset = *std::ranges::find_if(_assets, isIt);
        const auto [width, height] = asset.picture->size;
        // SVG wants the top left corner. A picture 40 high with its centre at y = 100 starts at
        // -100 - 20 = -120.
        return fmt::format(R"(<image x="{}" y="{}" width="{}" height="{}" href="{}"/>)", centre.x - width / 2,
                           -centre.y - height / 2, width, height,
                           DataUri(DecodeTexture(_bakery.Read(asset))));
    }

    void AddBuilding(const std::string& address, const BuildingPlan& plan) {
        const Vec2 foot = plan.foot;
        std::string elements = Image(address, foot + Vec2(plan.centre));
        // The moving part was baked with its origin in the middle of its picture, so the pivot
        // serves as the picture's centre.
        if (plan.hasPart) elements += Image(address + MapAddress::kPart, foot + Vec2(plan.pivot));
        const std::string wild = plan.wild ? Image(address + MapAddress::kWild, foot + Vec2(*plan.wild)) : "";
        // A higher foot is further back and must be painted earlier. A foot at y = 300 gets the
        // key -300 and comes before one at 100, with the key -100.
        _buildings.insert({-foot.y, {plan.batch, elements, wild}});
    }

    const Bakery& _bakery;
    const std::vector<Asset>& _assets;
    std::string _ground;
    std::multimap<float, Building> _buildings;  // From the back to the front.
};

Product Draw(const std::string& map, const std::string& state, const std::string& scene) {
    const Vec2 size = kShown.Size();
    // With y turned over, the top edge is -max.y: the view box starts at -720, -752 and ends at
    // 720, 400.
    const Source svg{
        MapAddress::Folder(map) + ".model",
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">{4}</svg>)",
            size.x, size.y, kShown.min.x, -kShown.max.y, scene)};
    return PictureProduct(MapAddress::Folder(map) + "/" + map + state, Rasterise(svg, kSize * kScale), kSize);
}

}  // namespace

void BakeAreaPictures(Bakery& bakery) {
    const std::vector<Asset> baked = bakery.Finish();
    for (const Source& source : bakery.Sources("maps", ".model")) {
        const std::string map = std::filesystem::path(source.path).stem();
        std::vector<Asset> assets;
        std::ranges::copy_if(baked, std::back_inserter(assets),
                             [&](const Asset& asset) { return asset.HasLabel(MapAddress::Folder(map)); });
        // The job has its own copy of the assets, which Layers refers to while it draws. The
        // bakery is held by reference and must outlive the job.
        bakery.Add({"maps", source.path, {ToJson(assets).Dump()}, [=, &bakery] {
                        const Layers layers(bakery, assets, map);
                        const std::string whole = layers.Scene(std::numeric_limits<int>::max());
                        return std::vector{Draw(map, "_locked", layers.Scene(0) + std::string(kMist)),
                                           Draw(map, "_current", layers.Scene(1)),
                                           Draw(map, "_completed", whole)};
                    }});
    }
}

}  // namespace Bake
