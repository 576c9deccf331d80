#include "database_worker.h"

namespace tarnwell {

DatabaseWorker::DatabaseWorker() : thread_([this] { loop(); }) {
}

DatabaseWorker::~DatabaseWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DatabaseWorker::enqueue(Job job) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(job));
        wake = workerWaiting_;
    }
    // A busy worker finds the job without being woken.
    if (wake) {
        wake_.notify_one();
    }
}

void DatabaseWorker::loop() {
    std::deque<Job> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            workerWaiting_ = true;
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            workerWaiting_ = false;
            if (pending_.empty()) {
                break;
            }
            // Everything given so far in one go: the lock is taken once per batch, not per job.
            batch.swap(pending_);
        }
        for (Job& job : batch) {
            job.work(connection_);
            finish(job.resume);
        }
        batch.clear();
    }
    connection_.close();
}

void DatabaseWorker::finish(std::coroutine_handle<> resume) {
    bool schedule = false;
    {
        std::lock_guard lock(mutex_);
        finished_.push_back(resume);
        schedule = !std::exchange(deliveryScheduled_, true);
    }
    // Each result goes back as soon as it is there, so that the caller works on it while the
    // jobs behind it run; one wake-up of the caller's thread carries every result finished by
    // then.
    if (schedule) {
        QMetaObject::invokeMethod(
            &home_, [this] { deliverFinished(); }, Qt::QueuedConnection);
    }
}

void DatabaseWorker::deliverFinished() {
    std::deque<std::coroutine_handle<>> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
        deliveryScheduled_ = false;
    }
    for (std::coroutine_handle<> waiting : finished) {
        waiting.resume();
    }
}

}  // namespace tarnwell
