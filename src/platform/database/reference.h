// Reading, writing and listening to a place in the database:
//
//     const auto board = root.Child("leaderboard").OrderByChild("Level").LimitToLast(100);
//     for (const Snapshot& entry : (co_await board.Get()).Children()) ...
//     _listener = board.Listen(*this, [this](const Snapshot& top) { Show(top); });
//
// Tasks fault with a DatabaseError, and promptly when offline: nothing is queued. Writes take effect in the
// order of their calls. Nulls, empty lists and empty maps are not stored.
#pragma once

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/database/snapshot.h"

namespace Platform {

using namespace Engine;

class Database;

struct DatabaseError : Failure {
    enum Code {
        OperationFailed = -2,
        PermissionDenied = -3,
        Disconnected = -4,
        MaxRetries = -8,
        UserCodeException = -11,
        TransactionAborted = -12,
    };

    DatabaseError(Code code, const std::string& text) : Failure(text), code(code) {}

    Code code;
};

enum class TransactionResult { Commit, Abort };
enum class ChildChange { Added, Changed, Removed };

// Written as a value, it is stored as the server's time in milliseconds since 1970.
Json ServerTimestamp();

class Query {
public:
    using ValueHandler = std::function<void(const Snapshot&)>;
    using ChildHandler = std::function<void(ChildChange, const Snapshot&)>;
    using ErrorHandler = std::function<void(const DatabaseError&)>;

    // False for a default-made one, whose tasks fault as offline and whose listeners never hear.
    explicit operator bool() const { return _database.Get(); }

    Query OrderByChild(std::string field) const;
    Query StartAt(Json value) const;
    Query EndAt(Json value) const;
    Query LimitToLast(int count) const;

    Task<Snapshot> Get() const;

    // Calls back with the first value, even an absent one, and after every change, until the subscription is
    // cancelled or its subscriber destroyed. It waits for a sign-in and outlasts a lost connection; an error
    // ends it. ".info/connected" and ".info/serverTimeOffset" can be listened to as well.
    Subscription Listen(const Owner& subscriber, ValueHandler onValue, ErrorHandler onError = {}) const;
    Subscription ListenToChildren(const Owner& subscriber, ChildHandler onChild,
                                  ErrorHandler onError = {}) const;

    std::string Key() const { return _keys.empty() ? "" : _keys.back(); }

protected:
    friend class Database;
    friend class Listener;

    Ref<Database> _database;
    std::vector<std::string> _keys;
    Json _parameters;  // By their names in the URL.
};

class DatabaseReference : public Query {
public:
    // Changes the stored value, which is null for a missing node; committing null deletes the node.
    using Transaction = std::function<TransactionResult(Json& value)>;

    DatabaseReference Child(std::string_view path) const;

    // A child under a new key: unique, later keys sorting later, made without asking the server.
    DatabaseReference Push() const;

    Task<> Set(const Json& value) const;
    Task<> SetRawJson(std::string json) const;
    Task<> Remove() const;

    // Sets the child at each member's path, all or none.
    Task<> Update(const Json& valuesByPath) const;

    // Runs the function on the stored value, and again whenever someone else wrote first; gives what was
    // committed. An abort or an exception faults the task. Once the owner is gone the function is not called.
    Task<Snapshot> RunTransaction(const Owner& owner, Transaction function) const;
};

}  // namespace Platform
