/*
 * Collects refresh requests in pending_ and works them off in flush(), which request() queues on
 * the event loop through schedule(). The scheduled_ flag lets further requests share the queued
 * call until flush() clears it. Entries are QPointers, so a widget destroyed while waiting turns
 * null and is skipped. Apart from that, an event filter on the watched window passes its resizes
 * to the enrolled widgets.
 */
#include "quillmere/src/form_widgets/refresh_scheduler.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"

namespace quillmere {

namespace {

// Loops of refreshes that keep asking for more stop here rather than hang the form.
constexpr int kMaxFlushRounds = 64;

}  // namespace

RefreshScheduler::RefreshScheduler(QObject* parent) : QObject(parent) {
}

void RefreshScheduler::request(DynamicWidget* widget) {
    if (!isPending(widget)) {
        pending_.emplace_back(widget);
    }
    schedule();
}

void RefreshScheduler::withdraw(DynamicWidget* widget) {
    std::erase_if(pending_, [widget](const QPointer<DynamicWidget>& entry) {
        return entry.isNull() || entry.data() == widget;
    });
}

bool RefreshScheduler::isPending(const DynamicWidget* widget) const {
    return std::ranges::any_of(pending_, [widget](const QPointer<DynamicWidget>& entry) {
        return entry.data() == widget;
    });
}

void RefreshScheduler::schedule() {
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    // Queued behind the change deliveries posted so far, so a turn's deliveries mark first.
    QMetaObject::invokeMethod(this, &RefreshScheduler::flush, Qt::QueuedConnection);
}

void RefreshScheduler::flush() {
    // Cleared before any refresh, so a request made during one queues another flush; that call
    // picks up whatever is left when the rounds run out.
    scheduled_ = false;
    for (int round = 0; round < kMaxFlushRounds && !pending_.empty(); ++round) {
        // Taking the list leaves pending_ free for requests made during the refreshes, which form
        // the next round.
        std::vector<QPointer<DynamicWidget>> batch = std::move(pending_);
        pending_.clear();
        // Null entries must go before the sort, whose projection dereferences each one.
        std::erase_if(batch, [](const QPointer<DynamicWidget>& entry) { return entry.isNull(); });
        std::ranges::stable_sort(
            batch, {}, [](const QPointer<DynamicWidget>& entry) { return entry->elementDepth(); });
        std::vector<int> countsBefore;
        for (const QPointer<DynamicWidget>& widget : batch) {
            countsBefore.push_back(widget->refreshCount());
        }
        for (std::size_t index = 0; index < batch.size(); ++index) {
            // An outer view's refresh may have destroyed or refreshed an inner one already.
            const QPointer<DynamicWidget>& widget = batch[index];
            // For example, outer and inner both start at count 5; if refreshing the outer brings
            // the inner to 6, the inner is skipped. withdraw() cannot do this here, as it edits
            // pending_ and not the batch.
            if (widget && widget->refreshCount() == countsBefore[index]) {
                widget->refresh();
            }
        }
    }
}

void RefreshScheduler::enrol(DynamicWidget* widget) {
    std::erase_if(enrolled_, [](const QPointer<DynamicWidget>& entry) { return entry.isNull(); });
    enrolled_.emplace_back(widget);
}

void RefreshScheduler::watchWindow(QWidget* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
    }
}

bool RefreshScheduler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        windowResized(window_->size());
    }
    return QObject::eventFilter(watched, event);
}

void RefreshScheduler::windowResized(QSizeF size) {
    // A copy, because an enrol() during setContext() would change enrolled_ under the loop.
    const std::vector<QPointer<DynamicWidget>> widgets = enrolled_;
    for (const QPointer<DynamicWidget>& widget : widgets) {
        if (widget) {
            widget->setContext(widget->context().withWindowSize(size));
        }
    }
}

}  // namespace quillmere
