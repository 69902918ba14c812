// One client's connection: its requests one at a time, in the order they came, each answer written before the
// next request is read.
#pragma once

#include <memory>
#include <string>

#include "backend/http/request_parser.h"

struct bufferevent;
struct event;

namespace Backend {

class Loop;

class Connection {
public:
    Connection(Loop& loop, uint64_t id, int socket);
    ~Connection();
    Connection(const Connection&) = delete;

    void Answer(Response response);
    void StartEvents(std::shared_ptr<EventStream> stream, const std::string& first);
    void SendEvents(const std::string& events, bool ended);

    // Whether it may be closed to make room: it waits for nothing of ours, and has had a moment to send its
    // request. The oldest goes first.
    bool MayEvict() const;
    int64_t LastActive() const { return _lastActive; }

    // Closes the socket at once; the object goes later.
    void Shut();

private:
    void Pump();
    void Dispatch(IncomingRequest incoming);
    void Refuse(const Refusal& refusal);
    void Write(const std::string& text);
    void Hand(std::string text);  // Without copying it.
    void FinishOutput();
    void Linger();
    void Close();
    size_t Waiting() const;
    size_t Held() const;  // Of its requests and answers.
    void WatchRequestTime();

    static void OnRead(bufferevent*, void* self);
    static void OnWritten(bufferevent*, void* self);
    static void OnEvent(bufferevent*, short what, void* self);
    static void OnDeadline(int, short, void* self);

    Loop& _loop;
    uint64_t _id;
    bufferevent* _channel;
    event* _deadline;
    RequestParser _parser;
    std::string _input;
    bool _busy = false;  // The writer has its request.
    bool _keepAlive = true;
    bool _closing = false;    // Once what waits is written, it closes.
    bool _lingering = false;  // Written and half closed: the rest of what comes is read and dropped.
    bool _deadlineSet = false;
    std::shared_ptr<EventStream> _stream;
    int64_t _lastActive = 0;
};

}  // namespace Backend
