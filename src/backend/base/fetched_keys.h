// The key set that an issuer publishes, fetched when first needed and again when its Cache-Control says
// it is old. A database whose accounts live elsewhere checks their id tokens with it.
#pragma once

#include <string>

#include "backend/base/value.h"

namespace Backend {

class FetchedKeys {
public:
    FetchedKeys(std::string url, Clock now) : _url(std::move(url)), _now(std::move(now)) {}

    // The newest set that could be had: while the issuer cannot be reached, the last one it gave.
    const Value& Get();

private:
    std::string _url;
    Clock _now;
    Value _keys = Value::object();
    int64_t _goodUntil = 0;
};

}  // namespace Backend
