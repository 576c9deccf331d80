/*
 * Draws the credits of the current basemap in a rounded box at the bottom centre of the parent and
 * opens a credit's address on a click. refresh reads the credits from MapConstants, splits them
 * into coloured pieces and measures them; place then scales and positions the box from those
 * widths. Painting and hit tests rest on the same font, padding, line height and scale, so they
 * must change together. A refresh runs at construction and at every state change of the tile
 * cubit.
 */
#include "attribution_widget.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <algorithm>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/url_opener.h"

namespace tarnwell {

namespace {

const QColor kPlainColor(Qt::black);

}  // namespace

AttributionWidget::AttributionWidget(QWidget* parent, std::shared_ptr<TileCubit> tileCubit)
    : MapOverlay(parent) {
    setObjectName(QStringLiteral("attribution"));
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over a link.
    setMouseTracking(true);
    listenTo(std::move(tileCubit));
    refresh();
}

QList<AttributionPiece> AttributionWidget::getAttributionText(const QList<AttributionItem>& items) {
    QList<AttributionPiece> pieces;
    for (const AttributionItem& item : items) {
        // The last credit is recognised by its name, so names should be unique in a list. "Esri"
        // and "Maxar" read "Esri, Maxar."
        const QString separator =
            item.name == items.back().name ? QStringLiteral(".") : QStringLiteral(", ");
        if (item.isUrl) {
            // The separator is a span of its own so that it stays black beside the coloured name.
            // It still counts in the width of the piece and so belongs to the clickable area.
            pieces.append(
                {{{item.name, QColor::fromRgba(kLinkColor)}, {separator, kPlainColor}}, item.url});
        } else {
            pieces.append({{{item.name + separator, kPlainColor}}, std::nullopt});
        }
    }
    return pieces;
}

TextStyle AttributionWidget::textStyle() {
    return FigmaTextTheme::BodySemiBoldM().copyWith(12, 1.3333);
}

// Adds up natural widths and scales at the end, which gives widget coordinates. With widths 30 and
// 50 and a scale of 0.5, piece 1 starts at (kPadding + 30) * 0.5 and is 25 wide. An index past the
// end gives a width of 0.
QRectF AttributionWidget::pieceRect(int index) const {
    double left = kPadding;
    for (int piece = 0; piece < index && piece < pieceWidths_.size(); ++piece) {
        left += pieceWidths_[piece];
    }
    const double width = index < pieceWidths_.size() ? pieceWidths_[index] : 0;
    return {left * scale_, kPadding * scale_, width * scale_, lineHeight() * scale_};
}

void AttributionWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A cubit given to the constructor stays. Without one the lookup is repeated at each show
    // until it succeeds, and the refresh picks up a basemap changed in the meantime.
    if (tileCubit_ == nullptr) {
        listenTo(TopLevelBlocs::find<TileCubit>(this));
        refresh();
    }
}

void AttributionWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in natural units, so the sizes below must not be scaled
    // again.
    painter.scale(scale_, scale_);
    const QSizeF box = naturalBoxSize();
    QPainterPath frame;
    frame.addRoundedRect(QRectF(QPointF(0, 0), box), kRadius, kRadius);
    painter.fillPath(frame, QColor(255, 255, 255, kBackgroundAlpha));

    const QFont font = textStyle().toFont(this->font());
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // Centres the text's ascent and descent in the line. For a line of 16 with ascent 11 and
    // descent 3, the baseline lies 1 + 11 = 12 below the padding.
    const double baseline =
        kPadding + (lineHeight() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    double left = kPadding;
    for (const AttributionPiece& piece : pieces_) {
        for (const AttributionSpan& span : piece.spans) {
            painter.setPen(span.color);
            painter.drawText(QPointF(left, baseline), span.text);
            left += metrics.horizontalAdvance(span.text);
        }
    }
}

void AttributionWidget::mouseMoveEvent(QMouseEvent* event) {
    setCursor(linkAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void AttributionWidget::mouseReleaseEvent(QMouseEvent* event) {
    // linkAt returns only pieces that have an address, which is why the url can be dereferenced
    // below without a check.
    const int link = event->button() == Qt::LeftButton ? linkAt(event->position()) : -1;
    if (link < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Whether the system could open it changes nothing here.
    runDetached(this, UrlOpener::open(QUrl(*pieces_[link].url)), [](bool) {});
    event->accept();
}

void AttributionWidget::listenTo(std::shared_ptr<TileCubit> tileCubit) {
    tileCubit_ = std::move(tileCubit);
    if (tileCubit_ != nullptr) {
        // With this widget as receiver, Qt drops the connection when the widget is destroyed; the
        // shared pointer kept above holds the cubit alive until then.
        connect(tileCubit_.get(), &StateHolderBase::stateChanged, this,
                &AttributionWidget::refresh);
    }
}

void AttributionWidget::refresh() {
    pieces_ = getAttributionText(MapConstants::tileLayer().provider.attribution);
    const QFontMetricsF metrics(textStyle().toFont(font()));
    pieceWidths_.clear();
    for (const AttributionPiece& piece : pieces_) {
        double width = 0;
        for (const AttributionSpan& span : piece.spans) {
            width += metrics.horizontalAdvance(span.text);
        }
        pieceWidths_.append(width);
    }
    // Needs the widths just measured, so it must follow the loop.
    place();
    // place returns early without a parent, and this repaints in that case too.
    update();
}

void AttributionWidget::setBottomInset(double inset) {
    // A negative inset counts as 0 and cannot push the box below its normal place.
    bottomInset_ = std::max(0.0, inset);
    place();
}

void AttributionWidget::place() {
    const QWidget* area = parentWidget();
    if (area == nullptr) {
        return;
    }
    const QSizeF box = naturalBoxSize();
    // The gap is part of the height to fit and lies below the box: top is reckoned from this size,
    // while the widget gets only the size of the box.
    const QSizeF content(std::max(box.width(), kGap), box.height() + kGap);
    const double room = area->width() - 2 * kMargin;
    const double height = area->height() - 2 * kMargin - bottomInset_;
    // The smaller ratio makes both directions fit: 200 of room for a width of 250 and 50 for a
    // height of 40 give min(0.8, 1.25) = 0.8. The upper bound prevents enlarging; the lower one
    // covers a parent smaller than its margins, where the room is negative.
    scale_ = std::clamp(std::min(room / content.width(), height / content.height()), 0.0, 1.0);
    const QSizeF shown = box * scale_;
    const double left = (area->width() - shown.width()) / 2;
    const double top = area->height() - bottomInset_ - kMargin - content.height() * scale_;
    // Rounds outwards to whole pixels, so a fractional box is not cut at its edges.
    setGeometry(QRectF(QPointF(left, top), shown).toAlignedRect());
    update();
}

QSizeF AttributionWidget::naturalBoxSize() const {
    double width = 0;
    for (double piece : pieceWidths_) {
        width += piece;
    }
    // Without credits there is no line of text and only the padding remains.
    const double text = pieces_.isEmpty() ? 0 : lineHeight();
    return {width + 2 * kPadding, text + 2 * kPadding};
}

double AttributionWidget::lineHeight() const {
    const TextStyle style = textStyle();
    // A style without a height factor uses its size alone, so size 12 gives a line of 12.
    return style.size * style.height.value_or(1.0);
}

int AttributionWidget::linkAt(QPointF point) const {
    for (int index = 0; index < pieces_.size(); ++index) {
        // A piece without an address is passed over even when it is coloured as a link. The point
        // and the rectangle are both in scaled widget coordinates.
        if (pieces_[index].url && pieceRect(index).contains(point)) {
            return index;
        }
    }
    return -1;
}

}  // namespace tarnwell
