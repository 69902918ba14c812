#include "backend/served_config.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// The game shows some maps in the order they were written in.
using Ordered = nlohmann::ordered_json;

void AddEntries(Ordered& entries, const Ordered& values) {
    for (const auto& [key, value] : values.get_ref<const Ordered::object_t&>()) {
        entries[key] = value.is_string() ? value : Ordered(value.dump());
    }
}

}  // namespace

std::string ServedConfig(const ServerOptions& options) {
    Ordered entries = Ordered::object();
    if (!options.dataFolder.empty()) {
        std::ifstream file(options.dataFolder / "remote_config.json");
        if (file) AddEntries(entries, Ordered::parse(file));
    }
    if (!options.configOverrides.empty()) AddEntries(entries, Ordered::parse(options.configOverrides));
    return Ordered{{"entries", entries}}.dump();
}

}  // namespace Backend
