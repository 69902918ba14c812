/*
 * Installs the bucket's credentials, starts the content system and logs the outcome, and filters
 * which of that system's errors reach the log.
 */
#include "core/content/addressable_initializer.h"

#include <typeinfo>

#include "engine/base/log.h"
#include "platform/storage/ciphers.h"

namespace Systems {

Routine AddressableInitializer::Initialize() {
    if (isPrivateBucket) {
        // Set before initialising, so that requests made during it pass through here too. The
        // lambda holds its own copy of the token.
        Addressables::webRequestOverride = [token = prod_accessToken](HttpRequest& request) {
            AddPrivateToken(request, token);
        };
    }
    if ((co_await Addressables::Initialize().Settled()).Succeeded()) {
        Log::Info("Addressables system initialized successfully!");
    } else {
        Log::Error("Addressables initialization failed.");
    }
}

void AddressableInitializer::AddPrivateToken(HttpRequest& request, const std::string& token) {
    // Basic credentials have the form "user:password"; the user is left empty and the token takes
    // the password's place.
    request.authorization = "Basic " + ToBase64(":" + token);
}

void AddExceptionHandler::CustomExceptionHandler(const std::exception& error) {
    if (typeid(error) != typeid(InvalidKeyError)) Addressables::LogException(error);
}

}  // namespace Systems
