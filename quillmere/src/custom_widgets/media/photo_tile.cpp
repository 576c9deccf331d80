/*
 * Decodes a photo to the tile's size in a coroutine and paints the result, a placeholder or
 * nothing, depending on the state. setView starts each request under a new generation number, and
 * decodeInto stores its result only if that number is still current. Painting clips to the rounded
 * shape first, so the photo, the placeholder and the cover all share the same corners.
 */
#include "quillmere/src/custom_widgets/media/photo_tile.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "quillmere/src/custom_widgets/media/scaled_image_loader.h"

namespace quillmere {

PhotoTile::PhotoTile(double side, QWidget* parent)
    : TappableWidget(parent), side_(std::isfinite(side) && side > 0 ? side : 0) {
    const int shown = qRound(side_);
    setFixedSize(shown, shown);
}

QSize PhotoTile::sizeHint() const {
    const int shown = qRound(side_);
    return {shown, shown};
}

void PhotoTile::setView(const std::optional<ImageView>& view) {
    ++generation_;
    image_ = QImage();
    if (!view || view->isAsset()) {
        source_.clear();
        state_ = State::failed;
        update();
        // Here the signal is sent before setView returns, so a receiver has to be connected
        // beforehand.
        emit loaded();
        return;
    }
    source_ = view->source();
    state_ = State::loading;
    update();
    const double ratio = devicePixelRatioF();
    // The box is in device pixels: a side of 46 at ratio 2 asks for 92. The minimum of 1 keeps the
    // box from being empty for a tile of side 0.
    const int pixels = std::max(1, qRound(side_ * ratio));
    static_cast<void>(decodeInto(this, source_, QSize(pixels, pixels), generation_));
}

// Static, with a guarded pointer and arguments by value, because the tile may be destroyed while
// the load is awaited. After that wait the pointer is checked before anything else is touched; a
// result overtaken by a later setView is dropped without a loaded signal.
QCoro::Task<void> PhotoTile::decodeInto(QPointer<PhotoTile> self, QString path, QSize box,
                                        int generation) {
    DecodedImage decoded = co_await ScaledImageLoader::load(std::move(path), box, ImageFit::cover);
    QImage image = std::move(decoded.image);
    if (!self || self->generation_ != generation) {
        co_return;
    }
    self->image_ = std::move(image);
    self->state_ = self->image_.isNull() ? State::failed : State::shown;
    self->update();
    emit self->loaded();
}

void PhotoTile::setMoreCover(std::optional<int> more, const QColor& background,
                             const QColor& text) {
    more_ = more;
    coverBackground_ = background;
    coverText_ = text;
    update();
}

void PhotoTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF box = rect();
    QPainterPath rounded;
    rounded.addRoundedRect(box, kRadius, kRadius);
    painter.setClipPath(rounded);
    if (state_ == State::shown) {
        QSizeF drawn = image_.deviceIndependentSize();
        // A 120 x 90 image in a 46 square grows to about 61.3 x 46 and starts at x = -7.7, so the
        // clip cuts both sides equally.
        drawn.scale(box.size(), Qt::KeepAspectRatioByExpanding);
        const QPointF corner((box.width() - drawn.width()) / 2,
                             (box.height() - drawn.height()) / 2);
        painter.drawImage(QRectF(corner, drawn), image_);
    } else if (state_ == State::failed) {
        paintPlaceholder(painter, box);
    }
    if (more_) {
        paintMoreCover(painter, box);
    }
}

void PhotoTile::paintPlaceholder(QPainter& painter, const QRectF& box) const {
    painter.fillRect(box, kPlaceholderBackground);
    // A 46 square gives a mark of 23, and sides from 48 up give 24. Below a side of 12 the mark
    // would be under 6, so only the background is painted.
    const double mark = std::min(24.0, std::min(box.width(), box.height()) * 0.5);
    if (mark < 6) {
        return;
    }
    // A frame with a smaller filled frame in its lower right corner.
    const QRectF outer(box.center().x() - mark / 2, box.center().y() - mark * 0.4, mark,
                       mark * 0.8);
    painter.setPen(QPen(kPlaceholderMark, std::max(1.5, mark / 12)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer, mark / 12, mark / 12);
    const QRectF inner(outer.center().x() + mark * 0.05, outer.center().y() + mark * 0.02,
                       mark * 0.35, mark * 0.26);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlaceholderMark);
    painter.drawRect(inner);
}

// Needs a count in more_, which paintEvent checks before the call. The two line heights are
// centred as one block: with 20 each in a box of 100, the lines start at 30 and 50.
void PhotoTile::paintMoreCover(QPainter& painter, const QRectF& box) const {
    painter.fillRect(box, coverBackground_);
    QFont first = font();
    first.setPixelSize(16);
    first.setWeight(QFont::DemiBold);
    QFont second = first;
    second.setWeight(QFont::Medium);
    const QFontMetricsF firstMetrics(first);
    const QFontMetricsF secondMetrics(second);
    const double height = firstMetrics.height() + secondMetrics.height();
    const double top = (box.height() - height) / 2;
    painter.setPen(coverText_);
    painter.setFont(first);
    painter.drawText(QRectF(0, top, box.width(), firstMetrics.height()), Qt::AlignCenter,
                     QStringLiteral("+%1").arg(*more_));
    painter.setFont(second);
    painter.drawText(QRectF(0, top + firstMetrics.height(), box.width(), secondMetrics.height()),
                     Qt::AlignCenter, QStringLiteral("more"));
}

}  // namespace quillmere
