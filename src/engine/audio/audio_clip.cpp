#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <unordered_map>

#include <stb_vorbis.h>

#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "engine/content/catalogue.h"

namespace Engine {
namespace {

float ReadLength(const Asset& asset) {
    stb_vorbis* file = stb_vorbis_open_filename(asset.Path().c_str(), nullptr, nullptr);
    if (!file) {
        Log::Fault(fmt::format("the sound '{}' cannot be read", asset.address));
        return 0;
    }
    const float seconds = stb_vorbis_stream_length_in_seconds(file);
    stb_vorbis_close(file);
    return seconds;
}

}  // namespace

AudioClip::AudioClip(std::string_view address) : _asset(Catalogue::Find(address, AssetKind::Sound)) {
    if (!_asset && !address.empty()) Log::Fault(fmt::format("there is no sound '{}'", address));
}

bool AudioClip::Exists(std::string_view address) {
    return Catalogue::Find(address, AssetKind::Sound) != nullptr;
}

std::string_view AudioClip::Address() const {
    return _asset ? _asset->address : std::string_view();
}

// A page's sound that is still on its way has no length yet; one that failed to come has none for now, and
// is asked for again when next played.
std::optional<float> AudioClip::Length() const {
    static std::unordered_map<const Asset*, float> lengths;
    if (!_asset) return 0;
    if (const auto known = lengths.find(_asset); known != lengths.end()) return known->second;
    if (!Arrival::IsHere(*_asset)) {
        Arrival::Ask(*_asset);
        return Arrival::IsAwaited(*_asset) ? std::nullopt : std::optional<float>(0);
    }
    return lengths[_asset] = ReadLength(*_asset);
}

bool AudioClip::IsMusic() const {
    return _asset && _asset->HasLabel("music");
}

}  // namespace Engine
