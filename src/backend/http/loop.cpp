/*
 * Runs one event loop on its own thread and owns the connections accepted there. Work from other
 * threads comes in through Post, which queues it and wakes the loop by an eventfd; RunPosted then
 * runs it here, so the map of connections needs no lock. A connection that ends moves to a second
 * list and is destroyed at the end of RunPosted. At the connection limit, or when file handles run
 * out, idle connections are evicted.
 */
#include "backend/http/loop.h"

#include <chrono>

#include <event2/event.h>
#include <event2/listener.h>
#include <malloc.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/http/connection.h"

namespace Backend {
namespace {

// How long the listener stays off after a failed accept. The client still waiting keeps the socket
// readable, so without a pause the loop would fail on it again and again.
constexpr timeval kAcceptPause = {.tv_usec = 100'000};
constexpr auto kComplaintPeriod = std::chrono::minutes(1);
constexpr size_t kRoomMade = 8;
constexpr int kSendBuffer =
    256 << 10;  // In the kernel, for each connection; what does not fit waits with us.

constexpr timeval kGiveBackPause = {.tv_sec = 1};

// Shared by all loops and not reused, so a late answer for a connection that has gone cannot reach
// a newer one.
std::atomic<uint64_t> lastConnectionId = 0;
std::atomic<bool> givingBack = false;  // A loop is about to give memory back.

// Running out of file handles is said once a minute, with how often it happened.
void ComplainOfAccept(int error) {
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point lastSaid;
    static int unsaid = 0;
    const std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    ++unsaid;
    // A zero time means nothing has been said yet, so the first failure is printed at once. With
    // failures at 0, 10 and 70 seconds, the first prints 1 time, the second is only counted, and
    // the third prints 2 times.
    if (lastSaid != std::chrono::steady_clock::time_point() && now - lastSaid < kComplaintPeriod) return;
    fmt::print(stderr,
               "Cannot accept connections ({}, {} times): taking fewer, and closing the oldest idle ones\n",
               std::strerror(error), unsaid);
    lastSaid = now;
    unsaid = 0;
}

}  // namespace

Loop::Loop(const ServerOptions& options, Writer& writer, int listener, const Limits& limits)
    : _reader(options),
      _writer(writer),
      _limits(limits),
      _base(event_base_new(), event_base_free),
      _listener(nullptr, evconnlistener_free),
      _resume(nullptr, event_free),
      _wake(nullptr, event_free),
      _giveBack(nullptr, event_free),
      _wakeSignal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!_base || _wakeSignal < 0) throw std::runtime_error("Cannot start a loop");
    const auto accept = [](evconnlistener*, int socket, sockaddr*, int, void* self) {
        static_cast<Loop*>(self)->Accept(socket);
    };
    // A backlog of 0 tells libevent that the socket is listening already. Without a close-on-free
    // flag, freeing the listener leaves the socket open.
    _listener.reset(evconnlistener_new(_base.get(), accept, this, LEV_OPT_CLOSE_ON_EXEC, 0, listener));
    if (!_listener) throw std::runtime_error("Cannot listen");
    evconnlistener_set_error_cb(
        _listener.get(), [](evconnlistener*, void* self) { static_cast<Loop*>(self)->AcceptFailed(); });
    _resume.reset(evtimer_new(
        _base.get(),
        [](int, short, void* listener) { evconnlistener_enable(static_cast<evconnlistener*>(listener)); },
        _listener.get()));
    _wake.reset(event_new(
        _base.get(), _wakeSignal, EV_READ | EV_PERSIST,
        [](int, short, void* self) { static_cast<Loop*>(self)->RunPosted(); }, this));
    event_add(_wake.get(), nullptr);
    _giveBack.reset(evtimer_new(
        _base.get(),
        [](int, short, void*) {
            // Cleared before the trim, so that memory freed while it runs can ask for another.
            givingBack = false;
            malloc_trim(0);
        },
        nullptr));
}

Loop::~Loop() {
    Stop();
    _connections.clear();
    _dropped.clear();
    close(_wakeSignal);
}

void Loop::Start() {
    _thread = std::thread([this] { event_base_loop(_base.get(), EVLOOP_NO_EXIT_ON_EMPTY); });
}

void Loop::Stop() {
    // The destructor calls this too, so a second call, or one without Start, does nothing. The
    // break is posted to run on the loop's thread; work taken in the same batch still runs before
    // the loop ends.
    if (!_thread.joinable()) return;
    Post([](Loop& loop) { event_base_loopbreak(loop.Base()); });
    _thread.join();
}

void Loop::Post(std::function<void(Loop&)> work) {
    {
        const std::lock_guard lock(_postedMutex);
        _posted.push_back(std::move(work));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = write(_wakeSignal, &one, sizeof(one));
}

void Loop::Answer(uint64_t connection, Response response) {
    const auto found = _connections.find(connection);
    if (found != _connections.end()) found->second->Answer(std::move(response));
}

void Loop::StartEvents(uint64_t connection, std::shared_ptr<EventStream> stream, const std::string& first) {
    const auto found = _connections.find(connection);
    if (found != _connections.end()) found->second->StartEvents(std::move(stream), first);
}

void Loop::SendEvents(uint64_t connection, const std::string& events, bool ended) {
    const auto found = _connections.find(connection);
    if (found != _connections.end()) found->second->SendEvents(events, ended);
}

void Loop::Drop(uint64_t connection) {
    const auto found = _connections.find(connection);
    if (found == _connections.end()) return;
    // The caller may be one of this connection's own methods, so the object is only set aside.
    // Activating the wake event by hand makes RunPosted run, and destroy it, even if nothing is
    // posted.
    _dropped.push_back(std::move(found->second));
    _connections.erase(found);
    event_active(_wake.get(), EV_READ, 0);
}

void Loop::GiveBackMemory() {
    if (!givingBack.exchange(true)) evtimer_add(_giveBack.get(), &kGiveBackPause);
}

// At the limit, the connection that has waited longest for a request makes room.
void Loop::Accept(int socket) {
    if (_connections.size() >= _limits.connections && !EvictOne()) {
        close(socket);
        return;
    }
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof(kSendBuffer));
    try {
        const uint64_t id = ++lastConnectionId;
        _connections.emplace(id, std::make_unique<Connection>(*this, id, socket));
    } catch (const std::exception&) {
        close(socket);
    }
}

// Out of file handles, the limit comes down to what they allow, with room for a few more: from then on, a new
// connection takes the place of the oldest idle one.
void Loop::AcceptFailed() {
    const int error = EVUTIL_SOCKET_ERROR();
    ComplainOfAccept(error);
    evconnlistener_disable(_listener.get());
    if (error == EMFILE || error == ENFILE) {
        // With 500 connections and a higher limit, the limit becomes 492, and evictions go on
        // until 491 are left or none may go. With 8 or fewer it becomes 1, never 0.
        const size_t held = std::min(_limits.connections, _connections.size());
        _limits.connections = held > kRoomMade ? held - kRoomMade : 1;
        while (_connections.size() >= _limits.connections && EvictOne()) {
        }
    }
    evtimer_add(_resume.get(), &kAcceptPause);
}

bool Loop::EvictOne() {
    auto oldest = _connections.end();
    for (auto entry = _connections.begin(); entry != _connections.end(); ++entry) {
        const Connection& connection = *entry->second;
        if (connection.MayEvict() &&
            (oldest == _connections.end() || connection.LastActive() < oldest->second->LastActive())) {
            oldest = entry;
        }
    }
    if (oldest == _connections.end()) return false;
    oldest->second->Shut();
    Drop(oldest->first);
    return true;
}

void Loop::RunPosted() {
    uint64_t count;
    // Reading resets the counter and must come before the swap: a post that arrives after the swap
    // then sets it again and wakes the loop once more. After a Drop alone there may be nothing to
    // read, and the non-blocking read just fails.
    [[maybe_unused]] const auto read = ::read(_wakeSignal, &count, sizeof(count));
    std::vector<std::function<void(Loop&)>> posted;
    {
        const std::lock_guard lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const auto& work : posted) work(*this);
    _dropped.clear();
}

}  // namespace Backend
