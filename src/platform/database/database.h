// One instance of the database. The game works with the references that its root leads to.
#pragma once

#include <list>

#include "platform/database/reference.h"

namespace Platform {

class Auth;
class ConnectionWatch;
class Listener;
class Network;
class PushKeys;
struct HttpRequest;
struct HttpResponse;

class Database : public Owner {
public:
    // What the instances of one client have in common.
    struct Shared {
        Network& network;
        Auth& auth;
        ConnectionWatch& connection;
        PushKeys& pushKeys;
    };

    // The address is a base URL, with a query if the host needs one: "/?ns=teams".
    Database(Shared shared, std::string address);
    ~Database() override;

    DatabaseReference Root();

    // Offline, tasks fault and listeners pause. Going offline and back within one frame changes nothing.
    void GoOffline() { _isSwitchedOn = false; }
    void GoOnline() { _isSwitchedOn = true; }

    // This client keeps nothing on disk: asking it to is a fault.
    void SetPersistenceEnabled(bool enabled);

private:
    friend class DatabaseReference;
    friend class Listener;
    friend class Query;

    Task<Snapshot> Read(Query query);
    Task<> Write(Query place, std::string method, std::string body);
    Task<Snapshot> Transact(Query place, Life owner, DatabaseReference::Transaction function);
    Subscription Listen(Query query, const Owner& subscriber, Query::ValueHandler onValue,
                        Query::ErrorHandler onError);
    std::string NewKey();

    Task<HttpResponse> Send(Query query, HttpRequest request);
    Task<> DropIdleListeners();
    bool IsOffline() const;
    std::string Url(const Query& query, const std::string& token) const;
    static Snapshot MakeSnapshot(const Query& query, Json value);
    static bool IsTokenRefusal(const HttpResponse& response);
    static DatabaseError ErrorOf(const HttpResponse& response);

    Shared _shared;
    std::string _address;
    std::list<std::unique_ptr<Listener>> _listeners;
    bool _isSwitchedOn = true;
};

}  // namespace Platform
