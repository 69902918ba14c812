/*
 * Runs the jobs that the loops submit, one batch after another on a single thread. Serve gives the
 * server all writes of a batch together, then starts the new listeners; results go back through
 * Loop::Post to the loop that asked. Events gather in each stream's unsent text, and _appended
 * notes which streams have some, until SendEvents posts them.
 */
#include "backend/http/writer.h"

#include "backend/http/loop.h"

namespace Backend {
namespace {

constexpr auto kKeepAlivePeriod = std::chrono::seconds(15);
constexpr size_t kLargestBatch = 512;

}  // namespace

void Writer::Start() {
    _thread = std::thread([this] { Work(); });
}

void Writer::Stop() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _woken.notify_one();
    if (_thread.joinable()) _thread.join();
}

void Writer::Submit(Request request, bool wantsEvents, Loop& loop, uint64_t connection) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back({std::move(request), wantsEvents, &loop, connection});
    }
    _woken.notify_one();
}

void Writer::Work() {
    auto nextKeepAlive = std::chrono::steady_clock::now() + kKeepAlivePeriod;
    for (;;) {
        std::vector<Job> jobs;
        {
            std::unique_lock lock(_mutex);
            _woken.wait_until(lock, nextKeepAlive, [this] { return _stopping || !_jobs.empty(); });
            // Jobs queued before the stop are still served, as the thread ends only when none are
            // left.
            if (_stopping && _jobs.empty()) return;
            while (!_jobs.empty() && jobs.size() < kLargestBatch) {
                jobs.push_back(std::move(_jobs.front()));
                _jobs.pop_front();
            }
        }
        // Checked in each round, so a steady flow of jobs cannot put off the keep-alive.
        if (std::chrono::steady_clock::now() >= nextKeepAlive) {
            _server.KeepAlive();
            nextKeepAlive = std::chrono::steady_clock::now() + kKeepAlivePeriod;
        }
        Serve(jobs);
        SendEvents();
    }
}

// Listeners hear of the writes only after they are committed, and their writers only after that.
void Writer::Serve(std::vector<Job>& jobs) {
    std::vector<Request> writes;
    for (Job& job : jobs) {
        if (!job.wantsEvents) writes.push_back(std::move(job.request));
    }
    const std::vector<Response> answers =
        writes.empty() ? std::vector<Response>() : _server.HandleAll(writes);
    SendEvents();
    // Moves on only for writes, so HandleAll must answer in order, one for each. For a write, a
    // listener and a write, the answers go to the first and third jobs.
    auto answer = answers.begin();
    for (const Job& job : jobs) {
        if (job.wantsEvents) {
            Listen(job);
        } else {
            job.loop->Post(
                [id = job.connection, response = *answer++](Loop& loop) { loop.Answer(id, response); });
        }
    }
}

void Writer::Listen(const Job& job) {
    Response refusal;
    const std::shared_ptr<EventStream> stream = _server.Listen(job.request, refusal);
    if (!stream) {
        job.loop->Post([id = job.connection, refusal](Loop& loop) { loop.Answer(id, refusal); });
        return;
    }
    // The audience holds the stream weakly; otherwise the stream would own itself through its own
    // callback and never be freed.
    stream->onAppended = [this, audience = Audience{stream, job.loop, job.connection}] {
        _appended.push_back(audience);
    };
    // Taking the text out of `unsent` keeps SendEvents from sending it again.
    job.loop->Post([id = job.connection, stream, first = std::exchange(stream->unsent, {})](Loop& loop) {
        loop.StartEvents(id, stream, first);
    });
}

void Writer::SendEvents() {
    for (const Audience& audience : std::exchange(_appended, {})) {
        const auto stream = audience.stream.lock();
        // A stream listed twice sends everything at its first entry. An ended one is reported even
        // without text.
        if (!stream || (stream->unsent.empty() && !stream->ended)) continue;
        audience.loop->Post([id = audience.connection, events = std::exchange(stream->unsent, {}),
                             ended = stream->ended](Loop& loop) { loop.SendEvents(id, events, ended); });
    }
}

}  // namespace Backend
