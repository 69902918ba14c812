/*
 * Answers a configuration fetch by checking the installation's token, then merging the operator's
 * file with the overrides. The file is read again for each request, so an edit shows at the next
 * fetch without a restart.
 */
#include "backend/served_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// The game shows some maps in the order they were written in.
using Ordered = nlohmann::ordered_json;

void AddEntries(Ordered& entries, const Ordered& values) {
    for (const auto& [key, value] : values.get_ref<const Ordered::object_t&>()) {
        // Text is kept as it is, since dump would put quotes around it; true becomes "true" and 5
        // becomes "5".
        entries[key] = value.is_string() ? value : Ordered(value.dump());
    }
}

}  // namespace

Response ServedConfig(const ServerOptions& options, const Installations& installations,
                      const std::string& body) {
    const Value request = ParseValue(body.empty() ? "{}" : body);
    if (!request.is_object() || !installations.Proves(TextMember(request, "app_instance_id"),
                                                      TextMember(request, "app_instance_id_token"))) {
        return Refused(Status::Forbidden, "PERMISSION_DENIED", "The installation token is not valid");
    }
    Ordered entries = Ordered::object();
    if (!options.dataFolder.empty()) {
        std::ifstream file(options.dataFolder / "remote_config.json");
        if (file) AddEntries(entries, Ordered::parse(file));
    }
    // Added last, so an override replaces the file's value for the same key, which keeps its place
    // in the order.
    if (!options.configOverrides.empty()) AddEntries(entries, Ordered::parse(options.configOverrides));
    if (entries.empty()) return {.body = Ordered{{"state", "NO_TEMPLATE"}}.dump()};
    return {.body = Ordered{{"entries", entries}, {"state", "UPDATE"}}.dump()};
}

}  // namespace Backend
