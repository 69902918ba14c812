#include "backend/base/fetched_keys.h"

#include <regex>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Backend {
namespace {

constexpr long kTimeoutSeconds = 5;
constexpr int64_t kRetryAfterFailure = 30'000;
constexpr int64_t kDefaultLife = 3'600'000;
constexpr size_t kLargestSet = 1 << 16;

struct Fetched {
    long status = 0;
    std::string body, cacheControl;
};

size_t Append(char* data, size_t size, size_t count, void* text) {
    auto& body = *static_cast<std::string*>(text);
    if (body.size() + size * count > kLargestSet) return 0;
    body.append(data, size * count);
    return size * count;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* fetched) {
    const std::string line(data, size * count);
    static const std::regex kCacheControl("^cache-control:\\s*(.*?)\\s*$", std::regex::icase);
    std::smatch match;
    if (std::regex_match(line, match, kCacheControl)) static_cast<Fetched*>(fetched)->cacheControl = match[1];
    return size * count;
}

Fetched Fetch(const std::string& url) {
    Fetched fetched;
    CURL* handle = curl_easy_init();
    if (!handle) return fetched;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &fetched.body);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &fetched);
    if (curl_easy_perform(handle) == CURLE_OK)
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &fetched.status);
    curl_easy_cleanup(handle);
    return fetched;
}

int64_t LifeOf(const std::string& cacheControl) {
    static const std::regex kMaxAge("max-age=(\\d{1,9})");
    std::smatch match;
    if (!std::regex_search(cacheControl, match, kMaxAge)) return kDefaultLife;
    return std::stoll(match[1]) * 1000;
}

}  // namespace

const Value& FetchedKeys::Get() {
    const int64_t now = _now();
    if (now < _goodUntil) return _keys;
    const Fetched fetched = Fetch(_url);
    Value keys = fetched.status == 200 ? Value::parse(fetched.body, nullptr, false) : Value();
    if (keys.is_object() && Member(keys, "keys").is_array()) {
        _keys = std::move(keys);
        _goodUntil = now + LifeOf(fetched.cacheControl);
    } else {
        fmt::print(stderr, "The issuer's keys could not be fetched from {} (status {})\n", _url,
                   fetched.status);
        _goodUntil = now + kRetryAfterFailure;
    }
    return _keys;
}

}  // namespace Backend
