// This copy of the game as the hosted installations service knows it: an id of its own making, and a
// short-lived token that proves it, which remote configuration sends with each fetch. Both are kept between
// runs; the token is fetched anew when it has run out.
#pragma once

#include "engine/base/random.h"
#include "platform/device/date_time.h"
#include "platform/http/network.h"
#include "platform/storage/kept_json.h"

namespace Platform {

struct Installation {
    std::string id;
    std::string token;
};

class Installations : public Owner {
public:
    Installations(Network& network, const std::filesystem::path& folder, uint64_t seed);

    // Registers this copy on first use. Throws Failure when the service cannot be reached or refuses.
    Task<Installation> Current();

private:
    Task<> Register();
    Task<> RenewToken();
    void Keep(const Json& token);
    std::string Url(const std::string& path) const;

    Network& _network;
    KeptJson _kept;
    RandomSource _random;
};

}  // namespace Platform
