/*
 * Finds clips by name, works out what a curve is worth at a given time by easing between the keys
 * around it, and reads each rig once into a cache by address.
 */
#include "engine/animation/rig_data.h"

#include <map>

#include "engine/base/log.h"
#include "engine/content/catalogue.h"

namespace Engine {
namespace {

float Between(const std::vector<RigKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
    if (next == keys.begin()) return next->value;
    // The next key is the first one after the time, so of two keys at 0.4 the later one counts
    // from 0.4 on, and the two times interpolated between always differ.
    const RigKey& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace

std::optional<float> RigCurve::At(float time) const {
    if (IsSwitched(channel)) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
        return next == keys.begin() ? std::nullopt : std::optional(std::prev(next)->value);
    }
    const float value = Between(keys, time);
    if (wavePeriod == 0) return value;
    // The wave swings about the channel's neutral value. At time 0 with phase 0.25 the sine is 1,
    // which gives the full value.
    return Lerp(IsFactor(channel) ? 1.0f : 0.0f, value, std::sin(2 * kPi * (time / wavePeriod + wavePhase)));
}

const RigClip* RigData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &RigClip::name);
    return found == clips.end() ? nullptr : &*found;
}

const RigData& RigData::Load(std::string_view address) {
    // Never freed: rigs that are torn down at exit still point into it.
    static auto& loaded = *new std::map<std::string, RigData, std::less<>>;
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    RigData& data = loaded[std::string(address)];
    // Stays true if reading throws, since the result is assigned only once Parse has returned. The
    // entry remains too, so a failed address is not read again.
    data.isMissing = true;
    Log::Guarded(address, [&] { data = Parse(Catalogue::Read(address, AssetKind::Data)); });
    return data;
}

}  // namespace Engine
