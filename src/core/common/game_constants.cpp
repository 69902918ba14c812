/*
 * Looks a setting's text up by its key on each call, keeping no copy.
 */
#include "core/common/game_constants.h"

#include "platform/device/settings.h"

namespace Systems {

std::string GameConstants::Setting::operator()() const {
    return Platform::Settings::Text(name);
}

}  // namespace Systems
