// Request targets, as the database reads them: a path and a query, or a refusal, and nothing else.
#include "backend/base/url.h"
#include "backend/database/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string target(reinterpret_cast<const char*>(data), size);
    try {
        const Backend::Query query = Backend::Query::FromUrl(Backend::ParseUrl(target));
        if (query.path.empty() || query.limitToLast.value_or(0) < 0) __builtin_trap();
    } catch (const Backend::Refusal&) {
    }
    return 0;
}
