/*
 * Pairs each pending save with a future: the Entry handed out holds the promise, the list keeps
 * the future. A result therefore stays readable after its Entry is gone, until the list is
 * cleared.
 */
#include "quillmere/src/custom_widgets/media/pending_save_list.h"

#include <QCoroFuture>
#include <QPromise>

namespace quillmere {

struct PendingSaveList::Entry::State {
    QPromise<QString> promise;
    bool completed = false;
};

PendingSaveList::Entry::Entry(std::shared_ptr<State> state) : state_(std::move(state)) {
}

PendingSaveList::Entry& PendingSaveList::Entry::operator=(Entry&& other) noexcept {
    if (this != &other) {
        // The save being replaced is settled first; otherwise those waiting for it would never go
        // on.
        if (state_ && !state_->completed) {
            complete(QStringLiteral("Cancelled"));
        }
        state_ = std::move(other.state_);
    }
    return *this;
}

PendingSaveList::Entry::~Entry() {
    if (state_ && !state_->completed) {
        complete(QStringLiteral("Cancelled"));
    }
}

void PendingSaveList::Entry::complete(const QString& result) {
    if (!state_ || state_->completed) {
        return;
    }
    // Marked before the promise is touched, so a repeated call finds the entry settled and the
    // first result stands.
    state_->completed = true;
    state_->promise.addResult(result);
    state_->promise.finish();
}

bool PendingSaveList::Entry::isCompleted() const {
    return state_ && state_->completed;
}

PendingSaveList::Entry PendingSaveList::add() {
    auto state = std::make_shared<Entry::State>();
    state->promise.start();
    futures_.push_back(state->promise.future());
    return Entry(std::move(state));
}

QCoro::Task<void> PendingSaveList::waitForAll() const {
    // Hands over a copy of the futures, so entries added or cleared during the wait do not affect
    // it.
    return waitFor(futures_);
}

QCoro::Task<void> PendingSaveList::waitFor(std::vector<QFuture<QString>> futures) {
    // Waiting in turn is enough: the loop ends only when the slowest has finished.
    for (QFuture<QString>& future : futures) {
        if (!future.isFinished()) {
            co_await future;
        }
    }
}

std::vector<QString> PendingSaveList::results() const {
    std::vector<QString> results;
    for (const QFuture<QString>& future : futures_) {
        // Asking a pending future for its result would block, hence the check first.
        results.push_back(future.isFinished() && future.resultCount() > 0 ? future.result()
                                                                          : QString());
    }
    return results;
}

PendingSaveList& savePhotoFeatures() {
    static PendingSaveList list;
    return list;
}

PendingSaveList& saveVideoFeatures() {
    static PendingSaveList list;
    return list;
}

}  // namespace quillmere
