/*
 * Answers both height questions from a small table keyed by width. A miss overwrites the slots in
 * turn, so a fifth distinct width replaces the oldest entry; invalidate() empties them all,
 * because a changed item can alter the height at any width.
 */
#include "quillmere/src/reusable_widgets/height_caching_column_layout.h"

namespace quillmere {

int HeightCachingColumnLayout::heightForWidth(int width) const {
    return entryFor(width).height;
}

int HeightCachingColumnLayout::minimumHeightForWidth(int width) const {
    return entryFor(width).minimumHeight;
}

void HeightCachingColumnLayout::invalidate() {
    entries_.fill(Entry{});
    QVBoxLayout::invalidate();
}

const HeightCachingColumnLayout::Entry& HeightCachingColumnLayout::entryFor(int width) const {
    for (const Entry& entry : entries_) {
        if (entry.used && entry.width == width) {
            return entry;
        }
    }
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % kEntries;
    entry = Entry{.used = true, .width = width, .height = QVBoxLayout::heightForWidth(width)};
    // The box layout's minimum asks heightForWidth again, which the entry now answers.
    entry.minimumHeight = QVBoxLayout::minimumHeightForWidth(width);
    return entry;
}

}  // namespace quillmere
