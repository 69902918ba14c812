#include "platform/database/reference.h"

#include "platform/database/database.h"

namespace Platform {

Json ServerTimestamp() {
    return Json::Object({{".sv", "timestamp"}});
}

Json ServerIncrement(int64_t step) {
    return Json::Object({{".sv", Json::Object({{"increment", step}})}});
}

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
    return _database->Read(*this);
}

Subscription Query::Listen(const Owner& subscriber, ValueHandler onValue, ErrorHandler onError) const {
    return _database->Listen(*this, subscriber, std::move(onValue), std::move(onError));
}

Subscription Query::ListenToChildren(const Owner& subscriber, ChildHandler onChild,
                                     ErrorHandler onError) const {
    const auto compare = [onChild, life = subscriber.GetLife(),
                          known = Snapshot()](const Snapshot& now) mutable {
        const Snapshot before = std::exchange(known, now);
        for (const Snapshot& child : before.Children()) {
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
    std::ranges::move(SplitPath(path), std::back_inserter(child._keys));
    return child;
}

DatabaseReference DatabaseReference::Push() const {
    return Child(_database->NewKey());
}

Task<> DatabaseReference::Set(const Json& value) const {
    return SetRawJson(value.Dump());
}

Task<> DatabaseReference::SetRawJson(std::string json) const {
    return _database->Write(*this, "PUT", std::move(json));
}

Task<> DatabaseReference::Remove() const {
    return _database->Write(*this, "DELETE", "");
}

Task<> DatabaseReference::Update(const Json& valuesByPath) const {
    return _database->Write(*this, "PATCH", Json::Object(valuesByPath.AsObject()).Dump());
}

Task<Snapshot> DatabaseReference::RunTransaction(const Owner& owner, Transaction function) const {
    return _database->Transact(*this, owner.GetLife(), std::move(function));
}

}  // namespace Platform
