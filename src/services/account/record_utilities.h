// Records as plain values, and text as gzip.
#pragma once

#include "core/common/systems.h"
#include "engine/base/json_fields.h"
#include "platform/storage/gzip.h"

namespace Systems {

// The compressed form is binary and may contain zero bytes, so pass it on with its length.
struct CompressionHelper {
    static std::string Compress(std::string_view text) { return Gzip(text); }
    static std::string Decompress(std::string_view bytes) { return Gunzip(bytes); }
};

struct DataCastHelper {
    static Json CastValue(const auto& value) { return ToJson(value); }
    // Returned by value, because the Json it is taken from is a temporary.
    static Json::Members ParsePlayerFields(const auto& record) { return CastValue(record).AsObject(); }
};

}  // namespace Systems
