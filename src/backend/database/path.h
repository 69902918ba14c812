// Where a node is: the name of its database instance, then the keys that lead to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

using Path = std::vector<std::string>;

// The database instances, each a tree of its own.
inline constexpr std::string_view kInstances[] = {"default", "levels", "players", "teams"};

// These three throw Refusal for an unknown instance, a forbidden key or a path that grows too long.
Path Locate(const std::string& instance, std::string_view keys);
Path Below(Path path, std::string_view keys);  // The keys are separated by "/"; empty ones are skipped.
Path Child(Path path, const std::string& key);

std::string Join(const Path& path);

// Whether one of the two is the other or lies below it.
bool Overlap(const Path& a, const Path& b);

// The number that a key such as "12" or "-3" spells, if it fits 32 bits.
std::optional<int> KeyNumber(std::string_view key);

// A node is sent as an array when this holds for all its keys: more than half the places are then filled.
bool IsArrayKey(std::string_view key, size_t childCount);

// A text that sorts as keys do: numbers first, by value, then the rest by their bytes.
std::string KeyOrder(std::string_view key);

}  // namespace Backend
