// The trees of all database instances in SQLite: a row for each leaf, keyed by its path, so that a node is
// one range of rows; and a row for each record in each order that the game lists it in.
#pragma once

#include <map>

#include "backend/base/sql.h"
#include "backend/database/query.h"

namespace Backend {

using Trees = std::map<Path, Value>;

class Store {
public:
    explicit Store(Sql& sql);

    Value Read(const Path& path);
    Value Read(const Query& query);
    Value ReadShallow(const Path& path);  // A child that is an object reads as true.
    bool Exists(const Path& path);

    // Replaces each node by its tree. The caller holds the transaction.
    void Write(const Trees& writes);

    // The records that the writes would touch, as they are now. "*" in the pattern stands for any key.
    Trees Records(const Path& pattern, const Trees& writes);

private:
    void Replace(const Path& path, const Value& tree);
    void Insert(const std::string& path, const Value& tree);
    void ChangeIndexes(const char* statement, const Trees& writes);
    Value ReadSorted(const Query& query);

    Sql& _sql;
};

}  // namespace Backend
