/*
 * Insets a photo tile in a fixed square and paints a frame around it while highlighted.
 */
#include "quillmere/src/custom_widgets/media/photo_strip_entry.h"

#include <QPainter>

#include "quillmere/src/custom_widgets/media/photo_tile.h"

namespace quillmere {

PhotoStripEntry::PhotoStripEntry(int side, QColor highlight, QWidget* parent)
    : QWidget(parent),
      highlight_(std::move(highlight)),
      tile_(new PhotoTile(side - 2 * (kBorder + kInner + kOuter), this)) {
    setFixedSize(side, side);
    const int inset = kBorder + kInner + kOuter;
    tile_->move(inset, inset);
}

void PhotoStripEntry::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void PhotoStripEntry::paintEvent(QPaintEvent*) {
    if (!highlighted_) {
        return;
    }
    QPainter painter(this);
    // The pen is centred on its path, so an inset of 4 + 1.5 makes the stroke cover pixels 4 to 7
    // from the edge, clear of the tile at 9.
    const double half = kBorder / 2.0;
    painter.setPen(QPen(highlight_, kBorder));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(rect()).adjusted(kOuter + half, kOuter + half, -kOuter - half, -kOuter - half));
}

}  // namespace quillmere
