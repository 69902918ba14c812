// Keys for new children: eight characters of time, then twelve of chance.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace Platform {

class PushKeys {
public:
    explicit PushKeys(uint64_t seed) : _random(seed) {}

    // Sorts after every earlier key, even if the clock was set back. The user id keeps apart the keys of two
    // players whose runs have the same seed and clock.
    std::string Next(int64_t nowMs, const std::string& userId);

private:
    Engine::RandomSource _random;
    int64_t _time = 0;
    uint64_t _serial = 0;
};

}  // namespace Platform
