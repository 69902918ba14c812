#include "backend/base/sql.h"

#include <memory>

#include <sqlite3.h>

namespace Backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int place, const Value& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, place);
    if (value.is_number_float()) return sqlite3_bind_double(statement, place, value.get<double>());
    if (value.is_number()) return sqlite3_bind_int64(statement, place, value.get<int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text(statement, place, text.data(), text.size(), SQLITE_STATIC);
}

Value Column(sqlite3_stmt* statement, int place) {
    switch (sqlite3_column_type(statement, place)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, place));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, place);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, place));
            return std::string(text, sqlite3_column_bytes(statement, place));
    }
}

}  // namespace

Sql::Sql(const std::string& file, bool waitForDisk) {
    try {
        Check(sqlite3_open(file.c_str(), &_connection));
        sqlite3_busy_timeout(_connection, kBusyTimeoutMs);
        RunScript("PRAGMA journal_mode = WAL");
        RunScript(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    } catch (...) {
        sqlite3_close(_connection);
        throw;
    }
}

Sql::~Sql() {
    for (const auto& [text, statement] : _prepared) sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Sql::RunScript(const char* statements) {
    Check(sqlite3_exec(_connection, statements, nullptr, nullptr, nullptr));
}

std::vector<Sql::Row> Sql::Run(const char* text, Arguments arguments) {
    sqlite3_stmt*& statement = _prepared[text];
    if (!statement) Check(sqlite3_prepare_v2(_connection, text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd(statement, sqlite3_reset);
    for (size_t i = 0; i < arguments.size(); ++i) Check(Bind(statement, i + 1, arguments[i]));

    std::vector<Row> rows;
    const int columns = sqlite3_column_count(statement);
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back(columns);
        for (int i = 0; i < columns; ++i) row[i] = Column(statement, i);
    }
    Check(result);
    return rows;
}

Value Sql::One(const char* statement, Arguments arguments) {
    const std::vector<Row> rows = Run(statement, std::move(arguments));
    return rows.empty() ? Value() : rows[0][0];
}

// Inside another transaction, the work is a savepoint of it.
void Sql::Atomically(const std::function<void()>& work) {
    const bool isOutermost = sqlite3_get_autocommit(_connection);
    Run(isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT part");
    try {
        work();
        Run(isOutermost ? "COMMIT" : "RELEASE part");
    } catch (...) {
        const char* undo = isOutermost ? "ROLLBACK" : "ROLLBACK TO part; RELEASE part";
        sqlite3_exec(_connection, undo, nullptr, nullptr, nullptr);
        throw;
    }
}

void Sql::Check(int result) const {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedData(sqlite3_errmsg(_connection));
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_connection));
}

}  // namespace Backend
