/*
 * Keeps a row of equally wide entries inside a scroll area and moves it through the hidden
 * horizontal scroll bar, whose value is the strip's offset. setEntries rebuilds the row and frames
 * the remembered index again, while taps on a tile come out as that entry's index. Callers turn an
 * index into an offset with offsetFor, then pass it to animateTo or jumpTo.
 */
#include "quillmere/src/custom_widgets/media/photo_strip.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include "quillmere/src/custom_widgets/media/photo_strip_entry.h"
#include "quillmere/src/custom_widgets/media/photo_tile.h"

namespace quillmere {

PhotoStrip::PhotoStrip(QColor background, QColor highlight, QWidget* parent)
    : QScrollArea(parent),
      highlight_(std::move(highlight)),
      row_(new QWidget()),
      rowLayout_(new QHBoxLayout(row_)),
      scroll_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("photoStrip"));
    setFixedHeight(kHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    setStyleSheet(QStringLiteral("#photoStrip, #photoStrip > QWidget > QWidget { background: %1; }")
                      .arg(background.name()));
    row_->setObjectName(QStringLiteral("photoStripRow"));
    rowLayout_->setContentsMargins(0, 0, 0, 0);
    rowLayout_->setSpacing(0);
    // The row takes its size from its entries, since the scroll area does not resize it; the
    // scroll range follows from that width.
    rowLayout_->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(row_);
    scroll_->setDuration(kScrollMs);
    scroll_->setEasingCurve(QEasingCurve::Linear);
    connect(scroll_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { horizontalScrollBar()->setValue(value.toInt()); });
    connect(scroll_, &QVariantAnimation::finished, this, &PhotoStrip::scrollEnded);
}

void PhotoStrip::setEntries(const std::vector<std::optional<ImageView>>& views) {
    for (PhotoStripEntry* entry : entries_) {
        entry->hide();
        entry->deleteLater();
    }
    entries_.clear();
    for (std::size_t index = 0; index < views.size(); ++index) {
        auto* entry = new PhotoStripEntry(kEntryStep, highlight_, row_);
        entry->tile()->setView(views[index]);
        connect(entry->tile(), &PhotoTile::tapped, this,
                [this, index] { emit entryTapped(static_cast<int>(index)); });
        rowLayout_->addWidget(entry);
        entries_.push_back(entry);
    }
    // New entries start without a frame, so the stored index is applied again; one beyond the new
    // list frames nothing.
    setHighlighted(highlighted_);
}

void PhotoStrip::setHighlighted(std::optional<int> index) {
    highlighted_ = index;
    for (int at = 0; at < static_cast<int>(entries_.size()); ++at) {
        entries_[at]->setHighlighted(highlighted_ == at);
    }
}

PhotoTile* PhotoStrip::tile(int index) const {
    PhotoStripEntry* shown = entry(index);
    return shown ? shown->tile() : nullptr;
}

PhotoStripEntry* PhotoStrip::entry(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index] : nullptr;
}

// With 10 entries the row is 640 wide; in a 400 wide viewport the range ends at 240, so index 2
// gives 128 and index 5 gives 240 instead of 320. The range is only as current as the last layout
// of the row.
int PhotoStrip::offsetFor(int index) const {
    const QScrollBar* bar = horizontalScrollBar();
    return std::clamp(kEntryStep * index, bar->minimum(), bar->maximum());
}

// Stopping a scroll midway does not finish it, so scrollEnded comes only from a run that reaches
// its end, and not from jumpTo.
void PhotoStrip::animateTo(int offset) {
    scroll_->stop();
    scroll_->setStartValue(horizontalScrollBar()->value());
    scroll_->setEndValue(offset);
    scroll_->start();
}

void PhotoStrip::jumpTo(int offset) {
    scroll_->stop();
    horizontalScrollBar()->setValue(offset);
}

int PhotoStrip::offset() const {
    return horizontalScrollBar()->value();
}

bool PhotoStrip::isScrolling() const {
    return scroll_->state() == QAbstractAnimation::Running;
}

}  // namespace quillmere
