// How the baked pictures of a map fit together. The baker writes one of these records beside each picture,
// under the same address; docs/maps.md describes the source. Lengths are canvas units.
#pragma once

#include <optional>
#include <string>

#include "engine/base/json_fields.h"
#include "engine/base/math.h"

namespace Systems {

struct PlanPoint {
    float x = 0;
    float y = 0;
    JSON_FIELDS(x, y)

    static PlanPoint Of(Engine::Vec2 point) { return {point.x, point.y}; }
    operator Engine::Vec2() const { return {x, y}; }
};

enum class MapWeather { petals, glints, snow, fireflies };
enum class MapMotion { none, sway, bob, drift, spin };
enum class MapEffect { none, smoke, spray, glints, fire };

struct GroundPlan {
    // From the bottom of the tallest screen to above the horizon, and as wide as the widest.
    static constexpr Engine::Vec2 kSize{1440, 2160};
    static constexpr Engine::Vec2 kCentre{0, -180};
    static constexpr float kHorizon = 560;  // The sky has its lower colour here,
    static constexpr float kZenith = 1260;  // and its upper colour here.

    int upperSky = 0;  // 0xRRGGBB.
    int lowerSky = 0;
    MapWeather weather = MapWeather::petals;
    PlanPoint nubo;  // Where the mascot's feet are.
    JSON_FIELDS(upperSky, lowerSky, weather, nubo)
};

struct BuildingPlan {
    int batch = 0;
    int index = 0;     // Within its batch.
    PlanPoint foot;    // From the middle of the screen. The other points are measured from the foot.
    PlanPoint centre;  // Of its picture.
    PlanPoint pivot;   // The centre of its moving part's picture, if it has one.
    PlanPoint source;  // Of its effect.
    std::optional<PlanPoint> wild;  // The centre of what stands there until it is built, if anything does.
    bool hasPart = false;
    MapMotion motion = MapMotion::none;  // Of the moving part, or else of the whole.
    MapEffect effect = MapEffect::none;
    std::string sound = "build";
    JSON_FIELDS(batch, index, foot, centre, pivot, source, wild, hasPart, motion, effect, sound)
};

// The addresses of a map's pictures.
namespace MapAddress {

inline constexpr char kGround[] = "ground";
inline constexpr char kPart[] = "_part";  // After a building's address: its moving part,
inline constexpr char kWild[] = "_wild";  // what it replaces,
inline constexpr char kCard[] = "_card";  // and the whole of it, small, for its task.

inline std::string Folder(const std::string& map) {
    return "maps/" + map;
}

inline std::string Ground(const std::string& map) {
    return Folder(map) + "/" + kGround;
}

}  // namespace MapAddress

}  // namespace Systems
