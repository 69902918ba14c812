// The SQLite file that holds everything. Statements are literals, prepared once; data is only ever bound.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/base/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class Sql {
public:
    using Arguments = std::vector<Value>;  // Nulls, numbers and texts.
    using Row = std::vector<Value>;

    Sql(const std::string& file, bool waitForDisk);
    ~Sql();
    Sql(const Sql&) = delete;

    void RunScript(const char* statements);
    std::vector<Row> Run(const char* statement, Arguments arguments = {});

    // The first column of the first row; null when there is no row.
    Value One(const char* statement, Arguments arguments = {});

    // Keeps all that the work wrote or, if it throws, nothing. Inside another such work, it is kept with it.
    void Atomically(const std::function<void()>& work);

private:
    void Check(int result) const;

    sqlite3* _connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> _prepared;
};

}  // namespace Backend
