// Web requests as tasks. An answer always arrives on a later frame, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/async/task.h"
#include "platform/http/transport.h"

namespace Platform {

using namespace Engine;

using Form = std::vector<std::pair<std::string, std::string>>;

std::string EncodeForm(const Form& form);

// For tests: makes the next requests that match go wrong, without sending them.
struct InjectedFailure {
    std::string urlPart;  // Such as "teams_messages", "accounts:delete" or "firebase:fetch".
    std::string method;   // Empty for any.
    int skip = 0;         // So many matching requests pass first.
    int times = 1;
    HttpResponse response = {0, "Injected failure"};
    bool cancel = false;  // The task ends cancelled instead.
};

class Network : public Owner {
public:
    explicit Network(std::unique_ptr<Transport> transport);

    // These never fault: a request that got no answer has the status 0.
    Task<HttpResponse> Send(const HttpRequest& request);
    Task<HttpResponse> PostForm(std::string url, const Form& form);

    // Hands over the text of an event stream until it ends or its reader is destroyed.
    Task<HttpResponse> Stream(const Owner& reader, std::string url,
                              std::function<void(const std::string&)> onText);

    // The device's connection. Switching it off cuts the streams and fails every new request.
    void SetOnline(bool online);
    bool IsOnline() const { return _online; }
    // As when the connection drops mid-way: every request in flight loses its answer, though the server may
    // have acted on it, and every stream is cut.
    void DropTransfers();

    // Counts the switches and the transfers that broke off: each is a reason to check the connection.
    int Disturbances() const { return _disturbances; }

    void Inject(InjectedFailure failure) { _failures.push_back(std::move(failure)); }

private:
    struct Transfer {
        TaskSource<HttpResponse> end;
        Life reader;
        std::function<void(const std::string&)> onText;
        bool isDropped = false;
    };

    Task<HttpResponse> Start(const HttpRequest& request, Transfer transfer);
    std::optional<InjectedFailure> TakeFailure(const HttpRequest& request);
    Task<> Deliver();

    std::unique_ptr<Transport> _transport;
    std::map<Transport::Id, Transfer> _transfers;
    std::vector<InjectedFailure> _failures;
    Transport::Id _lastId = 0;
    int _disturbances = 0;
    bool _online = true;
};

}  // namespace Platform
