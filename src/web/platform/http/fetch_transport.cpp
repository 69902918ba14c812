#include <deque>
#include <map>
#include <utility>

#include "engine/base/json.h"
#include "platform/http/http_transport.h"
#include "web/engine/page/page.h"

// Answers from the network through the browser's fetch. The page's script calls back into the functions at
// the end as pieces and answers arrive, between frames, so no lock is needed.
namespace Platform {
namespace {

using Engine::Json;

std::string Origin(const std::string& url) {
    return url.substr(0, url.find('/', url.find("//") + 2));
}

void StartOnPage(Transport::Id id, const HttpRequest& r) {
    page_http_start(static_cast<double>(id), r.method.data(), r.method.size(), r.url.data(), r.url.size(),
                    r.body.data(), r.body.size(), r.contentType.data(), r.contentType.size(),
                    r.ifMatch.data(), r.ifMatch.size(), r.authorization.data(), r.authorization.size(),
                    r.wantsEtag, r.timeoutMs, r.isStream);
}

// A browser speaks HTTP/1.1 to our own backend, over at most six connections to it, and a listen of the
// game's holds one for as long as it lasts. So the backend's listens share one stream (its "/listen" route),
// opened again with the new list whenever a listen comes or goes; each event comes tagged with its listen's
// place in that list. The hosted database speaks HTTP/2, over which the browser's streams share a connection
// anyway.
class SharedListens {
public:
    using Id = Transport::Id;

    explicit SharedListens(const std::string& backendUrl) : _route(backendUrl + "/listen") {}
    ~SharedListens() { Close(); }

    void Add(Id id, std::string target) {
        _listens[id] = std::move(target);
        _hasChanged = true;
    }

    // Whether it was one of them.
    bool Remove(Id id) {
        if (_listens.erase(id) == 0) return false;
        _hasChanged = true;
        return true;
    }

    // Once a frame, so that the listens that come and go together open the stream once.
    void Follow() {
        if (!std::exchange(_hasChanged, false)) return;
        Close();
        if (_listens.empty()) return;
        Json targets = Json::Array();
        for (const auto& [id, target] : _listens) {
            _order.push_back(id);
            targets.Append(target);
        }
        _stream = _nextId--;
        StartOnPage(_stream, {.method = "POST", .url = _route, .body = targets.Dump(), .isStream = true});
    }

    bool Owns(Id id) const { return id == _stream && _stream != 0; }

    // Hands each whole event to its listen, and each listen's end as its answer.
    void OnText(const std::string& text, std::vector<Transport::Arrival>& arrivals) {
        _unread += text;
        for (size_t end; (end = _unread.find("\n\n")) != std::string::npos; _unread.erase(0, end + 2)) {
            const std::string_view event = std::string_view(_unread).substr(0, end + 2);
            const size_t lineEnd = event.find('\n');
            if (!event.starts_with("listen: ")) continue;
            const size_t index = std::strtoul(event.data() + 8, nullptr, 10);
            if (index >= _order.size() || !_listens.contains(_order[index])) continue;
            const Id id = _order[index];
            const std::string_view rest = event.substr(lineEnd + 1);
            if (!rest.starts_with("event: end\n")) {
                arrivals.push_back({id, std::string(rest)});
                continue;
            }
            const Json answer = Json::TryParse(rest.substr(rest.find("data:") + 5)).value_or(Json());
            arrivals.push_back({id, "",
                                HttpResponse{answer["status"].IsInteger() ? answer["status"].AsInt() : 0,
                                             answer["body"].IsString() ? answer["body"].AsString() : ""}});
            _listens.erase(id);
        }
    }

    // The stream's end ends every listen it still carried, as their own would have.
    void OnAnswer(const HttpResponse& response, std::vector<Transport::Arrival>& arrivals) {
        for (const Id id : _order) {
            if (_listens.erase(id) > 0) arrivals.push_back({id, "", response});
        }
        _stream = 0;
        _order.clear();
        _unread.clear();
    }

private:
    void Close() {
        if (_stream != 0) page_http_close(static_cast<double>(_stream));
        _stream = 0;
        _order.clear();
        _unread.clear();
    }

    std::string _route;
    std::map<Id, std::string> _listens;  // The backend's listens, by their ids, with their targets.
    bool _hasChanged = false;
    Id _stream = 0;  // The shared stream's own id, or 0.
    Id _nextId =
        (Id{1} << 53) - 1;   // Counting down, away from the game's ids; the page's script counts in doubles.
    std::vector<Id> _order;  // The listens that the stream carries, in its order.
    std::string _unread;
};

class FetchTransport;
FetchTransport* current = nullptr;

class FetchTransport : public Transport {
public:
    explicit FetchTransport(std::string backendUrl)
        : _backendUrl(WithoutEndSlashes(std::move(backendUrl))), _shared(_backendUrl) {
        current = this;
    }

    ~FetchTransport() override {
        for (const auto& [id, request] : _underWay) page_http_close(static_cast<double>(id));
        current = nullptr;
    }

    void Start(Id id, const HttpRequest& request) override {
        if (request.isStream && request.url.starts_with('/') && request.authorization.empty()) {
            return _shared.Add(id, request.url);
        }
        HttpRequest posted = request;
        if (posted.url.starts_with('/')) posted.url = _backendUrl + posted.url;
        if (posted.isStream) return Send(id, std::move(posted));
        std::deque<std::pair<Id, HttpRequest>>& queue = _queues[Origin(posted.url)];
        queue.emplace_back(id, std::move(posted));
        if (queue.size() == 1) Send(id, queue.front().second);
    }

    void CloseStream(Id id) override {
        if (_shared.Remove(id)) return;
        if (_underWay.erase(id) > 0) page_http_close(static_cast<double>(id));
    }

    std::vector<Arrival> TakeArrivals() override {
        _shared.Follow();
        return std::exchange(_arrivals, {});
    }

    void OnText(Id id, std::string text) {
        if (_shared.Owns(id)) return _shared.OnText(text, _arrivals);
        if (_underWay.contains(id)) _arrivals.push_back({id, std::move(text)});
    }

    // When the host does not answer, those behind in its queue fail too instead of timing out one by one.
    void OnAnswer(Id id, HttpResponse response) {
        if (_shared.Owns(id)) return _shared.OnAnswer(response, _arrivals);
        const auto found = _underWay.find(id);
        if (found == _underWay.end()) return;
        const HttpRequest request = std::move(found->second);
        _underWay.erase(found);
        if (request.isStream) return _arrivals.push_back({id, "", std::move(response)});
        std::deque<std::pair<Id, HttpRequest>>& queue = _queues[Origin(request.url)];
        do {
            _arrivals.push_back({queue.front().first, "", response});
            queue.pop_front();
        } while (response.status == 0 && !queue.empty());
        if (!queue.empty()) Send(queue.front().first, queue.front().second);
    }

private:
    static std::string WithoutEndSlashes(std::string url) {
        while (url.ends_with('/')) url.pop_back();
        return url;
    }

    void Send(Id id, HttpRequest request) { StartOnPage(id, _underWay[id] = std::move(request)); }

    std::string _backendUrl;
    SharedListens _shared;
    std::map<std::string, std::deque<std::pair<Id, HttpRequest>>> _queues;  // The first of each is under way.
    std::map<Id, HttpRequest> _underWay;
    std::vector<Arrival> _arrivals;
};

}  // namespace

// A browser runs fetches while the page's frames go on, so there is nothing to wait for.
std::unique_ptr<Transport> MakeHttpTransport(std::string backendUrl, bool) {
    return std::make_unique<FetchTransport>(std::move(backendUrl));
}

}  // namespace Platform

extern "C" {

__attribute__((export_name("stackmoor_http_text"))) void StackmoorHttpText(double id, const char* text,
                                                                           size_t length) {
    if (Platform::current) Platform::current->OnText(static_cast<uint64_t>(id), {text, length});
}

// A status of 0 is no answer, and the body says why.
__attribute__((export_name("stackmoor_http_answer"))) void StackmoorHttpAnswer(
    double id, int status, const char* body, size_t length, const char* etag, size_t etagLength) {
    if (Platform::current) {
        Platform::current->OnAnswer(static_cast<uint64_t>(id), {status, {body, length}, {etag, etagLength}});
    }
}
}
