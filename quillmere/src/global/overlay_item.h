#pragma once

#include <QString>
#include <memory>

#include "quillmere/src/global/overlay_entry.h"

namespace quillmere {

// The floating track-recorder panel of one job and whether it is in its overlay layer now.
class OverlayItem {
public:
    static inline const QString kLocationTrackerKey = QStringLiteral("LocationTracker");

    OverlayItem(qint64 jobId, std::shared_ptr<OverlayEntry> entry, bool isShown)
        : jobId_(jobId), entry_(std::move(entry)), isShown_(isShown) {}

    const QString& key() const { return kLocationTrackerKey; }
    qint64 jobId() const { return jobId_; }
    const std::shared_ptr<OverlayEntry>& entry() const { return entry_; }
    bool isShown() const { return isShown_; }

    // The same job and entry with the given flag.
    OverlayItem copyWith(bool isShown) const { return OverlayItem(jobId_, entry_, isShown); }

private:
    qint64 jobId_;
    std::shared_ptr<OverlayEntry> entry_;
    bool isShown_;
};

}  // namespace quillmere
