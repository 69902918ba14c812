#include <deque>
#include <map>
#include <utility>

#include "platform/http/http_transport.h"
#include "web/engine/page/page.h"

// Answers from the network through the browser's fetch. The page's script calls back into the functions at
// the end as pieces and answers arrive, between frames, so no lock is needed.
namespace Platform {
namespace {

std::string Origin(const std::string& url) {
    return url.substr(0, url.find('/', url.find("//") + 2));
}

class FetchTransport;
FetchTransport* current = nullptr;

class FetchTransport : public Transport {
public:
    explicit FetchTransport(std::string backendUrl) : _backendUrl(std::move(backendUrl)) {
        while (_backendUrl.ends_with('/')) _backendUrl.pop_back();
        current = this;
    }

    ~FetchTransport() override {
        for (const auto& [id, request] : _underWay) page_http_close(static_cast<double>(id));
        current = nullptr;
    }

    void Start(Id id, const HttpRequest& request) override {
        HttpRequest posted = request;
        if (posted.url.starts_with('/')) posted.url = _backendUrl + posted.url;
        if (posted.isStream) return Send(id, std::move(posted));
        std::deque<std::pair<Id, HttpRequest>>& queue = _queues[Origin(posted.url)];
        queue.emplace_back(id, std::move(posted));
        if (queue.size() == 1) Send(id, queue.front().second);
    }

    void CloseStream(Id id) override {
        if (_underWay.erase(id) > 0) page_http_close(static_cast<double>(id));
    }

    std::vector<Arrival> TakeArrivals() override { return std::exchange(_arrivals, {}); }

    void OnText(Id id, std::string text) {
        if (_underWay.contains(id)) _arrivals.push_back({id, std::move(text)});
    }

    // When the host does not answer, those behind in its queue fail too instead of timing out one by one.
    void OnAnswer(Id id, HttpResponse response) {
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
    void Send(Id id, HttpRequest request) {
        const HttpRequest& r = _underWay[id] = std::move(request);
        page_http_start(static_cast<double>(id), r.method.data(), r.method.size(), r.url.data(), r.url.size(),
                        r.body.data(), r.body.size(), r.contentType.data(), r.contentType.size(),
                        r.ifMatch.data(), r.ifMatch.size(), r.authorization.data(), r.authorization.size(),
                        r.wantsEtag, r.timeoutMs, r.isStream);
    }

    std::string _backendUrl;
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
