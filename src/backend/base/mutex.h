// The lock of what the shared server's threads share. The backend that a web page embeds runs on the page's
// one thread, and its C++ library has no std::mutex.
#pragma once

#include <mutex>

namespace Backend {

#ifdef _LIBCPP_HAS_NO_THREADS
struct Mutex {
    void lock() {}
    void unlock() {}
    bool try_lock() { return true; }
};
#else
using Mutex = std::mutex;
#endif

}  // namespace Backend
