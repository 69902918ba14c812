// Keeps the value of one query up to date from the server's event stream, and opens that again whenever it
// breaks off.
#pragma once

#include "platform/database/database.h"

namespace Platform {

class Listener : public Owner {
public:
    Listener(Database& database, Query query, Query::ErrorHandler onError);

    Event<Snapshot> OnValue;

private:
    Task<> Follow();
    Task<> FollowInfo();
    Json Info() const;
    Task<> PublishWhenOnline();
    void Receive(const std::string& text);
    void Apply(std::string_view event, std::string_view data);
    void Publish();

    Database& _database;
    Query _query;
    Query::ErrorHandler _onError;
    std::string _unread;  // The start of a line.
    std::string _event;   // The name of the event whose data comes next.
    Snapshot _current;
    std::optional<Json> _published;
    Task<> _heldBack;
};

}  // namespace Platform
