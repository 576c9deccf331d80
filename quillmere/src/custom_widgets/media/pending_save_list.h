#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QString>
#include <memory>
#include <vector>

namespace quillmere {

// The saves of captures still being written, which a camera screen waits for before it closes.
// Each entry completes once: with "Done" when its capture is saved and in the answer, with the
// failure's text when the save failed, so that one failure never holds every later close.
class PendingSaveList {
public:
    static inline const QString kDone = QStringLiteral("Done");

    // Settles an entry; an entry that goes unsettled completes with "Cancelled".
    class Entry {
    public:
        Entry() = default;
        Entry(Entry&&) noexcept = default;
        Entry& operator=(Entry&&) noexcept;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry();

        void complete(const QString& result);
        bool isCompleted() const;

    private:
        friend class PendingSaveList;
        struct State;
        explicit Entry(std::shared_ptr<State> state);

        std::shared_ptr<State> state_;
    };

    // A new pending entry at the end of the list.
    Entry add();
    // Completes once every entry added so far has completed, at once when none is pending.
    [[nodiscard]] QCoro::Task<void> waitForAll() const;
    // The results of the entries, bottom first; empty text for one still pending.
    std::vector<QString> results() const;
    std::size_t size() const { return futures_.size(); }
    void clear() { futures_.clear(); }

private:
    [[nodiscard]] static QCoro::Task<void> waitFor(std::vector<QFuture<QString>> futures);

    std::vector<QFuture<QString>> futures_;
};

// The process-wide lists of the photo and the video screens.
PendingSaveList& savePhotoFeatures();
PendingSaveList& saveVideoFeatures();

}  // namespace quillmere
