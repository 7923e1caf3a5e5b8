#pragma once
// Work handed to the main thread from elsewhere (the HTTP worker, the host's threads). It runs
// at the start of the next frame, in the order it was queued.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
public:
    static MainQueue& shared();
    /// Thread-safe.
    void post(std::function<void()> work);
    /// Runs everything queued so far; main thread only.
    void drain();
    bool empty() const;
    /// Called (from any thread) after each post, so that an idle loop wakes up.
    void setWaker(std::function<void()> waker);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
    std::function<void()> waker_;
};

}  // namespace engine
