// Remote configuration: the JSON object in the data folder's remote_config.json, which the operator edits
// while the server runs.
#pragma once

#include <string>

#include "backend/server.h"

namespace Backend {

// {"entries": {key: text}}; a value that is no text is served as its JSON text. Throws for a broken file,
// so that players keep the values they have.
std::string ServedConfig(const ServerOptions& options);

}  // namespace Backend
