// For tests of rules that need their configuration but not the whole game.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/catalogue.h"
#include "services/remote_config/firebase_config_data_provider.h"

namespace Systems {

// Gives every holder the default that the game ships with.
inline void UseDefaultConfig() {
    for (ConfigKeys key : EnumValues<ConfigKeys>()) {
        const std::string address = "config/" + std::string(EnumName(key));
        if (Catalogue::Exists(address)) FirebaseConfigDataProvider::ApplyValue(key, Catalogue::Read(address));
    }
}

}  // namespace Systems
