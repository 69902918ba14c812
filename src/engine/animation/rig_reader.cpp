/*
 * Turns the text of a rig into a RigData, statement by statement. The first word of a statement
 * picks the method that reads the rest; any other word is taken as the parts that a curve moves.
 * Names are resolved at once against what has been read so far, so a part or clip must be written
 * before the statements that mention it. Events, curves and reused clips go into the clip begun
 * last. A broken rule leaves through Require, and Parse then returns nothing.
 */
#include <charconv>

#include "engine/animation/rig_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/content/statement.h"

namespace Engine {
namespace {

Vec2 ReadPair(Statement& statement) {
    const float x = statement.Number();
    return {x, statement.Number()};
}

Color ReadColor(Statement& statement) {
    const std::string word = statement.Word();
    uint32_t rgb = 0;
    const char* end = std::from_chars(word.data(), word.data() + word.size(), rgb, 16).ptr;
    // from_chars stops at the first character that is no hex digit, so the end check refuses
    // "12345g" and the length check refuses "fff".
    Require(word.size() == 6 && end == word.data() + word.size(), "'", word, "' is no colour");
    return Color::Hex(rgb);
}

// "scale_x" is Channel::ScaleX and "out_back" is Ease::OutBack.
template <class Enum>
std::optional<Enum> Member(const std::string& word) {
    // Underscores are dropped and case is ignored, so "scalex" reads the same as "scale_x".
    const std::string joined = ReplaceAll(word, "_", "");
    for (Enum value : EnumValues<Enum>()) {
        if (EqualsIgnoreCase(EnumName(value), joined)) return value;
    }
    return std::nullopt;
}

// The data read so far is the only state kept between statements; its last clip is the open one.
class Reader {
public:
    RigData data;

    void Read(Statement& statement) {
        const std::string word = statement.Word();
        if (word == "part") return ReadPart(statement);
        if (word == "bind") return ReadBindings(statement);
        if (word == "skin") return ReadSkin(statement);
        if (word == "clip") return ReadClip(statement);
        if (word == "event") return ReadMark(statement);
        if (word == "use") return ReadUse(statement);
        if (word == "go") return ReadTransition(statement);
        if (word == "size") {
            data.size = ReadPair(statement);
        } else if (word == "blend") {
            data.blend = statement.Number();
        } else if (word == "start") {
            // Going through ClipNamed means that the start clip must already be written above.
            data.start = ClipNamed(statement.Word()).name;
        } else {
            // The words above win over part names, so a part called "clip" cannot open a curve
            // line by itself.
            ReadCurves(word, statement);
        }
    }

private:
    // Gives an index, which stays valid because parts are only ever appended.
    size_t PartNamed(const std::string& name) const {
        const auto found = std::ranges::find(data.parts, name, &RigPart::name);
        Require(found != data.parts.end(), "there is no part '", name, "' above");
        return found - data.parts.begin();
    }

    const RigClip& ClipNamed(const std::string& name) const {
        Require(data.FindClip(name), "there is no clip '", name, "' above");
        return *data.FindClip(name);
    }

    RigClip& CurrentClip() {
        Require(!data.clips.empty(), "this belongs in a clip");
        return data.clips.back();
    }

    // Gives the sprite's index in data.sprites and adds it on first sight. Sprite keys store this
    // number, so the list may grow but must not be reordered.
    size_t NoteSprite(const std::string& address) {
        if (std::ranges::count(data.sprites, address) == 0) data.sprites.push_back(address);
        return std::ranges::find(data.sprites, address) - data.sprites.begin();
    }

    void AddPart(RigPart part) {
        Require(std::ranges::count(data.parts, part.name, &RigPart::name) == 0, "'", part.name,
                "' is written twice");
        data.parts.push_back(std::move(part));
    }

    void ReadBindings(Statement& statement) {
        while (!statement.AtEnd()) AddPart({.name = statement.Word(), .isBound = true});
    }

    void ReadPart(Statement& statement) {
        RigPart part{.name = statement.Word()};
        while (!statement.AtEnd()) ReadPartOption(statement.Word(), statement, part);
        // The part is added only after its options are read, so "on" cannot name the part itself
        // and a parent's index is below its child's.
        Require(!part.parent || !data.parts[*part.parent].isBound, "a part cannot lie on a bound object");
        AddPart(std::move(part));
    }

    void ReadPartOption(const std::string& option, Statement& statement, RigPart& part) {
        const std::map<std::string, std::function<void()>> options = {
            {"on", [&] { part.parent = PartNamed(statement.Word()); }},
            {"sprite", [&] { NoteSprite(part.sprite = statement.Word()); }},
            {"at", [&] { part.position = ReadPair(statement); }},
            {"size", [&] { part.size = ReadPair(statement); }},
            {"pivot", [&] { part.pivot = ReadPair(statement); }},
            {"turn", [&] { part.turn = statement.Number(); }},
            {"scale", [&] { part.scale = statement.Number(); }},
            {"color", [&] { part.color = ReadColor(statement); }},
            {"hidden", [&] { part.isHidden = true; }},
            {"mirrored", [&] { part.isMirrored = true; }}};
        // Checked first so that an unknown option is told in the words of the rig's language,
        // instead of as the out_of_range that at() would throw.
        Require(options.contains(option), "a part has no '", option, "'");
        options.at(option)();
    }

    void ReadSkin(Statement& statement) {
        // The reference stays good through the loop, as NoteSprite touches only data.sprites.
        RigSkin& skin = data.skins.emplace_back(RigSkin{statement.Word()});
        while (!statement.AtEnd()) {
            // Read in a statement of its own: as arguments of one call, the part and its sprite
            // could be taken from the text in either order.
            const size_t part = PartNamed(statement.Word());
            NoteSprite(skin.sprites.emplace_back(part, statement.Word()).second);
        }
    }

    void ReadClip(Statement& statement) {
        // Braces evaluate from left to right, so the words are taken as name, duration and "loop".
        // Parentheses would not promise that order.
        RigClip clip{statement.Word(), statement.Number(), statement.Take("loop")};
        Require(!data.FindClip(clip.name), "'", clip.name, "' is written twice");
        Require(clip.duration > 0, "a clip must last a while");
        data.clips.push_back(std::move(clip));
    }

    void AddMark(float time, const std::string& event) {
        RigClip& clip = CurrentClip();
        Require(time >= 0 && time <= clip.duration, "the event '", event, "' lies outside its clip");
        // Inserting behind marks of the same time keeps the order in which they were written: with
        // marks at 0.2 and 0.5, another at 0.2 becomes the second. The list stays sorted without a
        // later pass.
        clip.marks.insert(std::ranges::upper_bound(clip.marks, time, {}, &RigClip::Mark::time),
                          {time, event});
    }

    void ReadMark(Statement& statement) {
        // Taken before the call, since the order in which arguments are evaluated is not fixed.
        const float time = statement.Number();
        AddMark(time, statement.Word());
    }

    void ReadUse(Statement& statement) {
        // A copy, because the clip named may be the open one, whose curves grow in the loop below;
        // a reference would then be walking a vector that is being reallocated.
        const RigClip used = ClipNamed(statement.Word());
        const float delay = statement.Take("at") ? statement.Number() : 0;
        for (RigCurve curve : used.curves) {
            for (RigKey& key : curve.keys) key.time += delay;
            // Shifts the wave along with its keys. With a period of 2 and a delay of 0.5 the phase
            // drops by 0.25, so at time 0.5 the sine gets 0.25 - 0.25 = 0, just as the used clip
            // does at its start.
            if (curve.wavePeriod != 0) curve.wavePhase -= delay / curve.wavePeriod;
            CurrentClip().curves.push_back(std::move(curve));
        }
        // AddMark sorts the marks in and refuses one that the delay pushes out: a mark at 0.8
        // delayed by 0.5 does not fit a clip of 1 second.
        for (const RigClip::Mark& mark : used.marks) AddMark(mark.time + delay, mark.event);
    }

    void ReadCurves(const std::string& parts, Statement& statement) {
        const std::string name = statement.Word();
        const auto channel = Member<Channel>(name);
        Require(channel.has_value(), "'", name, "' is nothing that a clip can change");
        RigCurve curve{.channel = *channel};
        while (!statement.AtEnd()) {
            statement.Options({{"wave", &curve.wavePeriod}, {"phase", &curve.wavePhase}});
            // Asked again because the options may have used up the statement.
            if (!statement.AtEnd()) ReadKey(statement.Word(), curve);
        }
        Require(!curve.keys.empty(), "a curve needs a key");
        // The keys are read once and copied for each part, so "a,b" gives two curves that differ
        // only in their part.
        for (const std::string& part : Split(parts, ',')) {
            curve.part = PartNamed(part);
            CurrentClip().curves.push_back(curve);
        }
    }

    // "0.4:12" is a key, a bare value is a key at 0, and an ease belongs to the key before it.
    void ReadKey(const std::string& word, RigCurve& curve) {
        // Without a key before it, an ease name falls through and is read as a value. In a sprite
        // curve after the first key, a bare "out_back" is an ease, while "0.5:out_back" is a
        // sprite.
        if (const auto ease = Member<Ease>(word); ease && !curve.keys.empty()) {
            curve.keys.back().ease = *ease;
            return;
        }
        const size_t colon = word.find(':');
        const float time = colon == word.npos ? 0 : Statement::ToNumber(word.substr(0, colon));
        const std::string value = colon == word.npos ? word : word.substr(colon + 1);
        // Equal times are allowed and make a jump: "0.4:12 0.4:20" reaches 12 and is 20 from 0.4
        // on. A bare value after "0.4:12" is refused, as it stands for time 0. Looking up a time
        // relies on this order.
        Require(curve.keys.empty() || time >= curve.keys.back().time, "the key '", word,
                "' goes back in time");
        Require(time <= CurrentClip().duration, "the key '", word, "' lies after the clip's end");
        // A sprite's index is stored as a float like any other value, exact for whole numbers up
        // to 2^24.
        curve.keys.push_back(
            {time, curve.channel == Channel::Sprite ? NoteSprite(value) : Statement::ToNumber(value)});
        Require(curve.channel != Channel::Squash || curve.keys.back().value > 0, "a squash must be above 0");
    }

    void ReadTransition(Statement& statement) {
        // "any" is tried first and so wins over a clip of that name. Braces again fix the order of
        // the words.
        RigTransition transition{statement.Take("any") ? "any" : ClipNamed(statement.Word()).name,
                                 ClipNamed(statement.Word()).name};
        Require(statement.Take("when") && !statement.AtEnd(),
                "'when' and conditions must follow the two clips");
        while (!statement.AtEnd()) transition.conditions.push_back(statement.Word());
        data.transitions.push_back(std::move(transition));
    }
};

}  // namespace

RigData RigData::Parse(std::string_view text) {
    Reader reader;
    ReadStatements(text, [&](Statement& statement) { reader.Read(statement); });
    // A member of a local is not moved by itself on return; without the move the whole rig would
    // be copied.
    return std::move(reader.data);
}

}  // namespace Engine
