// One thread's share of the connections: it accepts some, reads their requests, answers the reads itself and
// hands the rest to the writer. Each connection holds at most a fixed amount: while its answers wait to be
// taken, no more of its requests are read.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backend/server.h"

struct event;
struct event_base;
struct evconnlistener;

namespace Backend {

class Writer;
class Connection;

struct Limits {
    size_t connections = 1000;  // Of one loop.
    int idleSeconds = 60;       // Without a request.
    int requestSeconds = 30;    // From the first byte of a request to its last.
    int stalledSeconds = 30;    // With answers that the client does not take.
};

class Loop {
public:
    Loop(const ServerOptions& options, Writer& writer, int listener, const Limits& limits);
    ~Loop();

    void Start();
    void Stop();
    void SetConnectionLimit(size_t limit) { _limits.connections = limit; }

    // From any thread: runs the work on this loop's thread.
    void Post(std::function<void(Loop&)> work);

    void Answer(uint64_t connection, Response response);
    void StartEvents(uint64_t connection, std::shared_ptr<EventStream> stream, const std::string& first);
    void SendEvents(uint64_t connection, const std::string& events, bool ended);

    // For the connections.
    event_base* Base() const { return _base.get(); }
    Server& Reader() { return _reader; }
    Writer& TheWriter() { return _writer; }
    const Limits& TheLimits() const { return _limits; }
    void Drop(uint64_t connection);
    // Soon, and once a second at most for all the loops: the allocator keeps what was freed of its own
    // accord.
    void GiveBackMemory();

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Accept(int socket);
    void AcceptFailed();
    bool EvictOne();
    void RunPosted();

    Server _reader;
    Writer& _writer;
    Limits _limits;
    Owned<event_base> _base;
    Owned<evconnlistener> _listener;
    Owned<event> _resume;  // Accepting again after running out of file handles.
    Owned<event> _wake;
    Owned<event> _giveBack;
    int _wakeSignal;  // An eventfd.
    std::mutex _postedMutex;
    std::vector<std::function<void(Loop&)>> _posted;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> _connections;
    std::vector<std::unique_ptr<Connection>> _dropped;
    std::thread _thread;
};

}  // namespace Backend
