// The signed-in user's identity token. A fresh one sets the country lookup going.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "engine/async/task.h"

namespace Systems::AuthToken {

Task<> GetUserToken();
Task<std::string> GetUserTokenAsync();  // Empty when the fetch failed.
Task<> IdTokenChanged();

}  // namespace Systems::AuthToken
