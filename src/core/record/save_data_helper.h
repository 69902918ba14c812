// The save key, the small text cipher made from it, and records as XML.
#pragma once

#include <string>
#include <string_view>

#include "core/common/game_constants.h"
#include "core/common/systems.h"
#include "engine/base/json_fields.h"
#include "platform/storage/xml.h"

namespace Systems::SaveDataHelper {

inline constexpr GameConstants::Setting hashingKey{"save.key"};

std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);  // Throws CipherError.

template <class Record>
std::string Serialize(const Record& record) {
    return ToXml(ToJson(record));
}

template <class Record>
Record Deserialize(std::string_view text) {
    return FromJson<Record>(FromXml(text));
}

}  // namespace Systems::SaveDataHelper
