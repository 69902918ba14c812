/*
 * Gives remote configuration an id and a token for this copy of the game. Current registers when
 * no id is kept, renews when the token's time is up, and then reads both from the kept JSON, the
 * state that all steps share. Register and RenewToken both end in Keep, which works out the next
 * renewal. A service that no longer knows the id sends RenewToken back to Register.
 */
#include "platform/remote_config/installations.h"

#include "engine/base/json_fields.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"

namespace Platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr TimeSpan kRenewalMargin = TimeSpan::FromHours(1);
constexpr const char* kSdkVersion = "stackmoor:1";

std::string Text(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}

Json Accepted(const HttpResponse& response) {
    const auto answer = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
    if (!answer || !answer->IsObject())
        throw Failure("The installations service refused: " + response.ErrorText());
    return *answer;
}

// The service's form of an id: 17 random bytes in URL-safe Base64, the first four bits 0111.
std::string NewId(RandomSource& random) {
    std::string bytes(17, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Bits() & 0xff);
    // The upper half of the first byte becomes 0111, so an id begins with one of the letters c to
    // f.
    bytes[0] = static_cast<char>(0x70 | (bytes[0] & 0x0f));
    std::string id;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Three bytes go out as four characters. At most four bits wait for the next byte, so what
        // is shifted off the top of bits was already used.
        for (count += 8; count >= 6;) id += kAlphabet[(bits >> (count -= 6)) & 63];
    }
    // The 17 bytes have 136 bits: 22 characters take 132, and the last four bits make a 23rd,
    // which is cut off below.
    id += kAlphabet[(bits << (6 - count)) & 63];
    return id.substr(0, 22);
}

// Durations come as "604800s".
TimeSpan LifeOf(const Json& expiresIn) {
    const std::string text = Text(expiresIn);
    // strtod stops at the s, so "604800s" gives 604800; an empty text gives 0, which Keep refuses.
    const double seconds = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
    return TimeSpan::FromSeconds(seconds);
}

}  // namespace

Installations::Installations(Network& network, const std::filesystem::path& folder, uint64_t seed)
    : _network(network), _kept(folder, "installation"), _random(seed) {}

Task<Installation> Installations::Current() {
    co_await NextFrame();  // As every answer, even one that needs no request.
    if (Text(_kept.Get()["id"]).empty()) co_await Register();
    if (Clock::UtcNow() >= DateTime(FromJson<int64_t>(_kept.Get()["renewAt"]))) co_await RenewToken();
    co_return Installation{Text(_kept.Get()["id"]), Text(_kept.Get()["token"])};
}

Task<> Installations::Register() {
    const Json request = Json::Object({{"fid", NewId(_random)},
                                       {"authVersion", "FIS_v2"},
                                       {"appId", Settings::Text("backend.appId")},
                                       {"sdkVersion", kSdkVersion}});
    const Json answer = Accepted(co_await _network.Send({"POST", Url("/installations"), request.Dump()}));
    if (Text(answer["fid"]).empty() || Text(answer["refreshToken"]).empty())
        throw Failure("The installations service gave no id");
    // Stored before Keep is called, because Keep adds the token to what is already kept.
    _kept.Set(Json::Object({{"id", answer["fid"]}, {"refreshToken", answer["refreshToken"]}}));
    Keep(answer["authToken"]);
}

Task<> Installations::RenewToken() {
    const std::string id = Text(_kept.Get()["id"]);
    const Json request = Json::Object(
        {{"installation",
          Json::Object({{"appId", Settings::Text("backend.appId")}, {"sdkVersion", kSdkVersion}})}});
    HttpRequest renewal{"POST", Url("/installations/" + id + "/authTokens:generate"), request.Dump()};
    renewal.authorization = "FIS_v2 " + Text(_kept.Get()["refreshToken"]);
    const HttpResponse response = co_await _network.Send(renewal);
    // The service has forgotten this installation: it starts again under a new id.
    if (response.status == HttpResponse::kUnauthorized || response.status == 404) {
        // Emptied first: should Register fail, the next call of Current registers instead of
        // trying the forgotten id again.
        _kept.Set(Json());
        co_return co_await Register();
    }
    Keep(Accepted(response));
}

void Installations::Keep(const Json& token) {
    const TimeSpan life = LifeOf(token["expiresIn"]);
    // A life within the margin is refused, as its renewal time would already have come. A token
    // with a life of 604800 seconds is renewed after 601200.
    if (Text(token["token"]).empty() || life <= kRenewalMargin)
        throw Failure("The installations service gave no token");
    Json kept = _kept.Get();
    kept.Set("token", token["token"]);
    kept.Set("renewAt", (Clock::UtcNow() + life - kRenewalMargin).Ticks());
    _kept.Set(kept);
}

std::string Installations::Url(const std::string& path) const {
    return Settings::Text("backend.installations") + "/projects/" + Settings::Text("backend.projectId") +
           path + "?" + EncodeForm({{"key", Settings::Text("backend.apiKey")}});
}

}  // namespace Platform
