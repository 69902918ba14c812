/*
 * Runs curl on a worker thread and trades with the caller's thread through a mailbox and a list of
 * arrivals, both under one mutex. Start and CloseStream post mail and wake the worker; it queues
 * requests by host, drives the transfers and hands back texts and answers for TakeArrivals.
 * Streams skip the queues, so a long-lived listener does not hold up writes.
 */
#include "platform/http/http_transport.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/http/curl_transfer.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kWaitPerFrame = 16ms;
constexpr auto kWaitAtExit = 1s;
constexpr int kLongestSleepMs = 250;

std::string Origin(const std::string& url) {
    return url.substr(0, url.find('/', url.find("//") + 2));
}

class HttpTransport : public Transport {
public:
    HttpTransport(std::string backendUrl, bool waitForAnswers)
        : _backendUrl(std::move(backendUrl)), _waitForAnswers(waitForAnswers) {
        while (_backendUrl.ends_with('/')) _backendUrl.pop_back();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // The thread comes last because Work uses _multi at once.
        _worker = std::thread(&HttpTransport::Work, this);
    }

    // The lock is released before the join, since the worker needs it to finish. The multi handle
    // is freed after the worker has cleared its transfers, whose destructors still use it.
    ~HttpTransport() override {
        {
            std::unique_lock lock(_mutex);
            _answered.wait_for(lock, kWaitAtExit, [this] { return _unanswered == 0; });
            _mail.stop = true;
        }
        curl_multi_wakeup(_multi);
        _worker.join();
        curl_multi_cleanup(_multi);
    }

    void Start(Id id, const HttpRequest& request) override {
        const std::scoped_lock lock(_mutex);
        HttpRequest& posted = _mail.started.emplace_back(id, request).second;
        if (posted.url.starts_with('/')) posted.url = _backendUrl + posted.url;
        // Streams are not counted, or an open one would keep the waits on _unanswered running to
        // their time limits.
        if (!posted.isStream) ++_unanswered;
        curl_multi_wakeup(_multi);
    }

    void CloseStream(Id id) override {
        const std::scoped_lock lock(_mutex);
        _mail.closed.push_back(id);
        curl_multi_wakeup(_multi);
    }

    std::vector<Arrival> TakeArrivals() override {
        std::unique_lock lock(_mutex);
        if (_waitForAnswers) _answered.wait_for(lock, kWaitPerFrame, [this] { return _unanswered == 0; });
        return std::exchange(_arrivals, {});
    }

private:
    using Queued = std::pair<Id, HttpRequest>;

    struct Mail {
        std::vector<Queued> started;
        std::vector<Id> closed;
        bool stop = false;
    };

    void Work() {
        while (ReadMail()) {
            int running = 0;
            curl_multi_perform(_multi, &running);
            for (auto& [id, transfer] : _transfers) {
                // Stream text is handed over before finished transfers are read, so that it
                // arrives ahead of the stream's end.
                if (std::string text = transfer.TakeStreamText(); !text.empty()) Hand({id, std::move(text)});
            }
            // curl's message becomes invalid once its handle is removed, so both values are passed
            // on before Finish destroys the transfer.
            while (const CURLMsg* done = curl_multi_info_read(_multi, &running)) {
                Finish(done->easy_handle, done->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, kLongestSleepMs, nullptr);
        }
        _transfers.clear();
    }

    // The mail is taken in one exchange and worked through unlocked, so callers do not wait for
    // transfers to be set up.
    bool ReadMail() {
        std::unique_lock lock(_mutex);
        const Mail mail = std::exchange(_mail, {});
        lock.unlock();
        for (const auto& [id, request] : mail.started) {
            if (!request.isStream) {
                std::deque<Queued>& queue = _queues[Origin(request.url)];
                queue.emplace_back(id, request);
                // A longer queue means that an earlier request to this host is under way; Finish
                // starts this one when its turn comes.
                if (queue.size() > 1) continue;
            }
            _transfers.try_emplace(id, _multi, request);
        }
        // Closing comes after starting, so a stream opened and closed within one batch does not
        // linger.
        for (const Id id : mail.closed) _transfers.erase(id);
        return !mail.stop;
    }

    void Finish(const CURL* handle, CURLcode result) {
        const auto found =
            std::ranges::find_if(_transfers, [&](auto& open) { return open.second.Is(handle); });
        const auto ended = _transfers.extract(found);
        const HttpResponse response = ended.mapped().Finish(result);
        if (ended.mapped().Request().isStream) return Hand({ended.key(), "", response});

        // When the host does not answer, those behind in its queue fail too instead of timing out one by one.
        std::deque<Queued>& queue = _queues[Origin(ended.mapped().Request().url)];
        // The front entry is the request that has just ended. With three queued, a status of 500
        // answers the first and starts the second, while a status of 0 answers all three.
        do {
            Hand({queue.front().first, "", response}, true);
            queue.pop_front();
        } while (response.status == 0 && !queue.empty());
        if (!queue.empty()) _transfers.try_emplace(queue.front().first, _multi, queue.front().second);
    }

    // `answersRequest` is set just for queued requests, matching what Start counted.
    void Hand(Arrival arrival, bool answersRequest = false) {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back(std::move(arrival));
        if (answersRequest && --_unanswered == 0) _answered.notify_all();
    }

    std::string _backendUrl;
    bool _waitForAnswers;
    CURLM* _multi = nullptr;
    std::thread _worker;

    // Shared by the two threads.
    std::mutex _mutex;
    std::condition_variable _answered;
    Mail _mail;
    std::vector<Arrival> _arrivals;
    int _unanswered = 0;

    // The worker's own. Only the first request in a host's queue is under way, which keeps writes in order.
    std::map<std::string, std::deque<Queued>> _queues;
    // Transfers are built in place and leave by extract, because curl points into them and a map's
    // nodes do not move.
    std::map<Id, CurlTransfer> _transfers;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string backendUrl, bool waitForAnswers) {
    return std::make_unique<HttpTransport>(std::move(backendUrl), waitForAnswers);
}

}  // namespace Platform
