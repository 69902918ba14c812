/*
 * Queries and references are plain values, a database with a path and parameters, and work starts
 * only when one is read, written or listened to. Each such call passes a copy to the Database, or
 * fails through Unreachable when there is none. ListenToChildren is built on Listen, by comparing
 * successive snapshots.
 */
#include "platform/database/reference.h"

#include "platform/database/database.h"

namespace Platform {
namespace {

// A reference made while there was no database to reach, as when the embedded one cannot open its files:
// each use fails as it would offline, so that the feature goes on as it does without a connection.
template <class T>
Task<T> Unreachable() {
    co_await NextFrame();
    throw DatabaseError(DatabaseError::Disconnected, "There is no database to reach");
}

}  // namespace

Json ServerTimestamp() {
    return Json::Object({{".sv", "timestamp"}});
}

// This and the next three change a copy, so a query can be kept and refined in several ways.
Query Query::OrderByChild(std::string field) const {
    Query query = *this;
    query._parameters.Set("orderBy", std::move(field));
    return query;
}

Query Query::StartAt(Json value) const {
    Query query = *this;
    query._parameters.Set("startAt", std::move(value));
    return query;
}

Query Query::EndAt(Json value) const {
    Query query = *this;
    query._parameters.Set("endAt", std::move(value));
    return query;
}

Query Query::LimitToLast(int count) const {
    Query query = *this;
    query._parameters.Set("limitToLast", count);
    return query;
}

Task<Snapshot> Query::Get() const {
    return _database ? _database->Read(*this) : Unreachable<Snapshot>();
}

Subscription Query::Listen(const Owner& subscriber, ValueHandler onValue, ErrorHandler onError) const {
    if (!_database) return {};
    return _database->Listen(*this, subscriber, std::move(onValue), std::move(onError));
}

Subscription Query::ListenToChildren(const Owner& subscriber, ChildHandler onChild,
                                     ErrorHandler onError) const {
    // The first snapshot is compared with an empty one, so each child in it is reported as Added.
    // Later, going from {a:1, b:2} to {b:3, c:4} gives Removed a, then Changed b and Added c. With
    // a limit, a child that drops out of the range counts as Removed.
    const auto compare = [onChild, life = subscriber.GetLife(),
                          known = Snapshot()](const Snapshot& now) mutable {
        const Snapshot before = std::exchange(known, now);
        for (const Snapshot& child : before.Children()) {
            // The handler may destroy the subscriber, so its life is tested before each call and
            // not just once.
            if (life.IsAlive() && !now.HasChild(child.Key())) onChild(ChildChange::Removed, child);
        }
        for (const Snapshot& child : now.Children()) {
            const Snapshot old = before.Child(child.Key());
            if (!life.IsAlive() || old.Value() == child.Value()) continue;
            onChild(old.Exists() ? ChildChange::Changed : ChildChange::Added, child);
        }
    };
    return Listen(subscriber, compare, std::move(onError));
}

DatabaseReference DatabaseReference::Child(std::string_view path) const {
    DatabaseReference child = *this;
    // A path may name several levels: "a/b" adds two keys.
    std::ranges::move(SplitPath(path), std::back_inserter(child._keys));
    return child;
}

DatabaseReference DatabaseReference::Push() const {
    return _database ? Child(_database->NewKey()) : *this;
}

Task<> DatabaseReference::Set(const Json& value) const {
    return SetRawJson(value.Dump());
}

Task<> DatabaseReference::SetRawJson(std::string json) const {
    return _database ? _database->Write(*this, "PUT", std::move(json)) : Unreachable<void>();
}

Task<> DatabaseReference::Remove() const {
    return _database ? _database->Write(*this, "DELETE", "") : Unreachable<void>();
}

Task<> DatabaseReference::Update(const Json& valuesByPath) const {
    if (!_database) return Unreachable<void>();
    // PATCH leaves the children that are not named as they are, whereas the PUT of Set replaces
    // the whole node.
    return _database->Write(*this, "PATCH", Json::Object(valuesByPath.AsObject()).Dump());
}

Task<Snapshot> DatabaseReference::RunTransaction(const Owner& owner, Transaction function) const {
    if (!_database) return Unreachable<Snapshot>();
    // Only the owner's Life is passed on, as the owner itself may be destroyed while the
    // transaction waits.
    return _database->Transact(*this, owner.GetLife(), std::move(function));
}

}  // namespace Platform
