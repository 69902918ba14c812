// Remote configuration: the JSON object in the data folder's remote_config.json, which the operator edits
// while the server runs.
#pragma once

#include <string>

#include "backend/installations.h"
#include "backend/server.h"

namespace Backend {

// The answer to the hosted fetch protocol's request: {"entries": {key: text}, "state": "UPDATE"}, or
// "NO_TEMPLATE" without entries. A value that is no text is served as its JSON text. Only an installation
// that proves its id is served. Throws for a broken file, so that players keep the values they have.
Response ServedConfig(const ServerOptions& options, const Installations& installations,
                      const std::string& body);

}  // namespace Backend
