#pragma once

#include <QScrollArea>
#include <QVariantAnimation>
#include <optional>
#include <vector>

#include "quillmere/src/core/image_view.h"

class QHBoxLayout;

namespace quillmere {

class PhotoStripEntry;
class PhotoTile;

// The viewer's strip of small photos along the bottom, 64 high, on the shadow colour: one entry
// per photo in list order, each framed by a 3-pixel border that marks the current photo. Its
// scroll moves over 250 ms along a straight curve, or jumps.
class PhotoStrip final : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kHeight = 64;
    static constexpr int kEntryStep = 64;
    static constexpr int kScrollMs = 250;

    PhotoStrip(QColor background, QColor highlight, QWidget* parent = nullptr);

    // The entries anew; none for a photo that may not be read.
    void setEntries(const std::vector<std::optional<ImageView>>& views);
    // The entry framed as current; none frames nothing.
    void setHighlighted(std::optional<int> index);
    std::optional<int> highlighted() const { return highlighted_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    PhotoTile* tile(int index) const;
    PhotoStripEntry* entry(int index) const;

    // 64 × the index, held inside the scroll range.
    int offsetFor(int index) const;
    void animateTo(int offset);
    void jumpTo(int offset);
    int offset() const;
    bool isScrolling() const;

signals:
    void entryTapped(int index);
    // After an animated scroll has ended.
    void scrollEnded();

private:
    QColor highlight_;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
    std::vector<PhotoStripEntry*> entries_;
    std::optional<int> highlighted_;
    QVariantAnimation* scroll_;
};

}  // namespace quillmere
