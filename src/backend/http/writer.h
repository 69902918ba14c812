// The one thread that changes the database. It takes every request that may write, or that opens an event
// stream, and commits the writes that wait together, so that the disk is waited for once for all of them.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "backend/server.h"

namespace Backend {

class Loop;

class Writer {
public:
    explicit Writer(const ServerOptions& options) : _server(options) {}
    ~Writer() { Stop(); }

    void Start();
    void Stop();  // Answers what has been submitted first.

    // The answer goes to the connection on its loop.
    void Submit(Request request, bool wantsEvents, Loop& loop, uint64_t connection);

private:
    struct Job {
        Request request;
        bool wantsEvents;
        Loop* loop;
        uint64_t connection;
    };
    struct Audience {
        std::weak_ptr<EventStream> stream;
        Loop* loop;
        uint64_t connection;
    };

    void Work();
    void Serve(std::vector<Job>& jobs);
    void Listen(const Job& job);
    void SendEvents();

    Server _server;
    std::mutex _mutex;
    std::condition_variable _woken;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::vector<Audience> _appended;  // Streams that have events to send, once the writes are committed.
    std::thread _thread;
};

}  // namespace Backend
