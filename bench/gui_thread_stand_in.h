// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Stands in for the GUI thread: the calls the output's threads post run here, in order.
class CallQueue {
public:
    // May be called from any thread; the lock covers only the push, so the woken RunFor can take
    // the mutex as soon as it is notified.
    void Post(std::function<void()> call) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        posted_.notify_one();
    }
    // Runs the posted calls in order until span has passed. The wait checks the queue before the
    // clock, so calls still queued at the deadline run too, and it returns only once the queue is
    // empty after until.
    void RunFor(std::chrono::steady_clock::duration span) {
        const auto until = std::chrono::steady_clock::now() + span;
        std::unique_lock lock(mutex_);
        while (posted_.wait_until(lock, until, [this] { return !calls_.empty(); })) {
            std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            // Each call runs without the lock, so it can Post further calls without deadlocking.
            lock.unlock();
            call();
            lock.lock();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};
