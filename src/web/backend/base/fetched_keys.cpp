// The backend that a page embeds checks only the tokens it issues itself: nothing in the page sets another
// issuer, whose keys would have to come through the browser's fetch.
#include "backend/base/fetched_keys.h"

#include <stdexcept>

namespace Backend {

const Value& FetchedKeys::Get() {
    static_cast<void>(_goodUntil);  // The desktop's fetch keeps the set until then.
    throw std::logic_error("The page's backend cannot fetch another issuer's keys from " + _url);
}

}  // namespace Backend
