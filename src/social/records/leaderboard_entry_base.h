// What every ranked or stored record of the boards and the teams has.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/systems.h"
#include "platform/database/snapshot.h"

namespace Systems {

// Whole seconds since the year 1, in UTC.
int64_t UtcSecondsNow();

struct LeaderboardEntryBase {
    std::string DisplayName;
    std::string ID;
    int OrderValue = 0;  // What its board is ordered by.
    int64_t TimeStamp = UtcSecondsNow();

    LeaderboardEntryBase() = default;
    LeaderboardEntryBase(std::string displayName, std::string id, int orderValue)
        : DisplayName(std::move(displayName)), ID(std::move(id)), OrderValue(orderValue) {}
    LeaderboardEntryBase(const LeaderboardEntryBase&) = default;
    LeaderboardEntryBase& operator=(const LeaderboardEntryBase&) = default;
    virtual ~LeaderboardEntryBase() = default;

    // Logs a record of the wrong shape and gives false. Anyone can write to the database, so it never throws.
    virtual bool SetValidatedData(const Snapshot& record) = 0;
    virtual void SetData(const Snapshot& record) = 0;
    virtual Json ToDictionary() const = 0;
};

// Best first.
using BoardList = std::vector<std::shared_ptr<const LeaderboardEntryBase>>;

// A record's fields, read through their text so that a wrong type is no error.
namespace RecordField {

std::string Text(const Snapshot& record, std::string_view field);  // Empty when it is missing.
std::optional<int> Int(const Snapshot& record, std::string_view field);
std::optional<int64_t> Int64(const Snapshot& record, std::string_view field);
bool Flag(const Snapshot& record, std::string_view field);
bool HasAll(const Snapshot& record, std::initializer_list<const char*> fields);

}  // namespace RecordField

// The valid children of a query's answer, last first, since queries answer in ascending order.
template <class Entry>
std::vector<Entry> ParseDescending(const Snapshot& answer) {
    std::vector<Entry> entries;
    const std::vector<Snapshot> children = answer.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Entry entry; entry.SetValidatedData(*child)) entries.push_back(std::move(entry));
    }
    return entries;
}

template <class Entry>
BoardList ToBoardList(const std::vector<Entry>& entries) {
    BoardList list;
    for (const Entry& entry : entries) list.push_back(std::make_shared<Entry>(entry));
    return list;
}

}  // namespace Systems
