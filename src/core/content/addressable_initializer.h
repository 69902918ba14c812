// The start of the content system: its credentials, its initialisation and what it logs.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "platform/content/addressables.h"

namespace Systems {

class AddressableInitializer : public Component {
public:
    bool isPrivateBucket = true;
    std::string prod_accessToken;

    void Start() override { Initialize(); }

private:
    Routine Initialize();
    static void AddPrivateToken(HttpRequest& request, const std::string& token);
};

// Asking for an address that names nothing is how the game finds out, so that error is not logged.
class AddExceptionHandler : public Component {
public:
    void Start() override { Addressables::exceptionHandler = CustomExceptionHandler; }

private:
    static void CustomExceptionHandler(const std::exception& error);
};

}  // namespace Systems
