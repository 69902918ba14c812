// A baked sound or piece of music, named by its address. Naming one is cheap: it loads when it first plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Asset;

class AudioClip {
public:
    AudioClip() = default;

    // An address that names no sound is a fault and gives the empty clip; so does "", without the fault.
    AudioClip(std::string_view address);
    AudioClip(const char* address) : AudioClip(std::string_view(address)) {}
    AudioClip(const std::string& address) : AudioClip(std::string_view(address)) {}

    static bool Exists(std::string_view address);

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Address() const;
    // Seconds; none while its file is on its way to a page.
    std::optional<float> Length() const;
    bool IsMusic() const;

private:
    friend class Voice;

    const Asset* _asset = nullptr;
};

}  // namespace Engine
