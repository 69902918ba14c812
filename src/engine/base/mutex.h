// The locks around what workers share with the main thread. A build without threads, the web page, has
// nothing to guard, and its C++ library has no std::mutex.
#pragma once

#include <mutex>

namespace Engine {

#ifdef _LIBCPP_HAS_NO_THREADS
struct Mutex {
    void lock() {}
    void unlock() {}
    bool try_lock() { return true; }
};
using RecursiveMutex = Mutex;
#else
using Mutex = std::mutex;
using RecursiveMutex = std::recursive_mutex;
#endif

}  // namespace Engine
