/*
 * Collects closures under a mutex and runs them in batches on whichever thread drains.
 */
#include "engine/core/MainQueue.h"

namespace engine {

MainQueue& MainQueue::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* queue = new MainQueue();
    return *queue;
}

void MainQueue::post(std::function<void()> work) {
    std::function<void()> waker;
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
        waker = waker_;
    }
    // Called after unlocking, so the waker may use the queue itself.
    if (waker) waker();
}

void MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(work_);
    }
    // Runs unlocked, so work may post more; that lands in work_ and waits for the next drain.
    for (auto& w : batch) w();
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return work_.empty();
}

void MainQueue::setWaker(std::function<void()> waker) {
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
}

}  // namespace engine
