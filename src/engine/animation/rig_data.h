// A rig as it is written in content/rigs: parts, the clips that move them, skins, and an animator's rules.
// docs/content.md describes the language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace Engine {

// What a curve changes. The first six add to the part's place at rest, the next five multiply it, and the
// last two are switched.
enum class Channel { X, Y, Z, Turn, Pitch, Yaw, Scale, ScaleX, ScaleY, Squash, Alpha, Show, Sprite };

constexpr bool IsSwitched(Channel channel) {
    return channel >= Channel::Show;
}

constexpr bool IsFactor(Channel channel) {
    return channel >= Channel::Scale && !IsSwitched(channel);
}

struct RigKey {
    float time = 0;
    float value = 0;              // For a sprite, its number in RigData::sprites.
    Ease ease = Ease::InOutSine;  // Of the way to this key.
};

struct RigCurve {
    size_t part = 0;
    Channel channel = Channel::X;
    std::vector<RigKey> keys;
    float wavePeriod = 0;  // With a period, the keys give the height of a sine wave.
    float wavePhase = 0;   // In periods.

    // Empty for a switch before its first key.
    std::optional<float> At(float time) const;
};

struct RigClip {
    struct Mark {
        float time = 0;
        std::string event;
    };

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<RigCurve> curves;
    std::vector<Mark> marks;  // In the order of their times.
};

struct RigPart {
    std::string name;
    bool isBound = false;  // An object that the layout made, which keeps the place that it was given there.
    std::optional<size_t> parent;
    std::string sprite;
    Vec2 position{0};
    std::optional<Vec2> size;
    Vec2 pivot{0.5f};
    float turn = 0;
    float scale = 1;
    Color color = kWhite;
    bool isHidden = false;
    bool isMirrored = false;  // Moves and turns the other way, so that a pair can share its curves.
};

struct RigSkin {
    std::string name;
    std::vector<std::pair<size_t, std::string>> sprites;  // By part.
};

struct RigTransition {
    std::string from;  // A clip, or "any".
    std::string to;
    std::vector<std::string> conditions;  // "Name", "!Name" or "end".
};

struct RigData {
    Vec2 size{0};
    float blend = 0;  // Seconds over which one clip's pose melts into the next.
    std::string start;
    std::vector<RigPart> parts;  // Parents first.
    std::vector<RigClip> clips;
    std::vector<RigSkin> skins;
    std::vector<RigTransition> transitions;
    std::vector<std::string> sprites;  // Every sprite that the rig names.
    bool isMissing = false;            // It could not be read, which was reported once as it was loaded.

    const RigClip* FindClip(std::string_view name) const;

    // Throws StatementError.
    static RigData Parse(std::string_view text);

    // Loads the rig on first use and keeps it for the run. A missing one is a fault, and is empty.
    static const RigData& Load(std::string_view address);
};

}  // namespace Engine
