#include "backend/accounts/accounts.h"

#include "backend/base/crypto.h"

namespace Backend {

Accounts::Accounts(Sql& sql, Tokens& tokens, Clock now) : _sql(sql), _tokens(tokens), _now(std::move(now)) {
    _sql.RunScript(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id TEXT PRIMARY KEY, displayName TEXT, photoUrl TEXT, createdAt INTEGER, lastLoginAt INTEGER);
        CREATE TABLE IF NOT EXISTS identities (
            id TEXT PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, salt TEXT, passwordHash TEXT,
            holder TEXT, linked INTEGER DEFAULT 0);
        CREATE INDEX IF NOT EXISTS identitiesByHolder ON identities (holder);
        CREATE TABLE IF NOT EXISTS holders (account TEXT, identity TEXT, PRIMARY KEY (account, identity));)");
}

Account Accounts::Create() {
    const Account account{.id = _tokens.NewId(), .createdAt = _now(), .lastLoginAt = _now()};
    Save(account);
    return account;
}

std::optional<Account> Accounts::Find(const std::string& id) {
    const auto rows =
        _sql.Run("SELECT displayName, photoUrl, createdAt, lastLoginAt FROM accounts WHERE id = ?", {id});
    if (rows.empty()) return std::nullopt;
    const Sql::Row& row = rows[0];
    return Account{id, row[0], row[1], row[2], row[3]};
}

void Accounts::Save(const Account& account) {
    _sql.Run("REPLACE INTO accounts VALUES (?, ?, ?, ?, ?)",
             {account.id, account.displayName, account.photoUrl, account.createdAt, account.lastLoginAt});
}

void Accounts::Delete(const std::string& id) {
    Unlink(id);
    _sql.Run("DELETE FROM accounts WHERE id = ?", {id});
}

std::optional<Identity> Accounts::LogIn(const std::string& name, const std::string& password) {
    const auto rows = _sql.Run("SELECT id, name, salt, passwordHash FROM identities WHERE name = ?", {name});
    if (rows.empty()) {
        const std::string id = _tokens.NewId();
        const std::string salt = _tokens.NewId();
        _sql.Run("INSERT INTO identities (id, name, salt, passwordHash) VALUES (?, ?, ?, ?)",
                 {id, name, salt, HashPassword(password, salt)});
        return Identity{id, name};
    }
    const Sql::Row& row = rows[0];
    const std::string salt = row[2], passwordHash = row[3];
    if (!SameSecret(HashPassword(password, salt), passwordHash)) return std::nullopt;
    return Identity{row[0], row[1]};
}

void Accounts::Link(const std::string& identity, const std::string& account) {
    _sql.Run("UPDATE identities SET holder = ?, linked = 1 WHERE id = ?", {account, identity});
    _sql.Run("REPLACE INTO holders VALUES (?, ?)", {account, identity});
}

void Accounts::Unlink(const std::string& account) {
    _sql.Run("UPDATE identities SET linked = 0 WHERE holder = ?", {account});
}

std::optional<Identity> Accounts::LinkedIdentity(const std::string& account) {
    const auto rows = _sql.Run("SELECT id, name FROM identities WHERE holder = ? AND linked", {account});
    if (rows.empty()) return std::nullopt;
    return Identity{rows[0][0], rows[0][1]};
}

std::string Accounts::LinkedAccount(const std::string& identity) {
    const Value holder = _sql.One("SELECT holder FROM identities WHERE id = ? AND linked", {identity});
    return holder.is_null() ? "" : holder.get<std::string>();
}

bool Accounts::Holds(const std::string& account, const std::string& identity) {
    return _sql.One("SELECT holder FROM identities WHERE id = ?", {identity}) == account;
}

bool Accounts::Succeeds(const std::string& account, const std::string& other) {
    return !_sql.Run(
                    "SELECT 1 FROM holders JOIN identities ON identity = id WHERE holder = ? AND account = ?",
                    {account, other})
                .empty();
}

}  // namespace Backend
