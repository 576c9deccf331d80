/*
 * Paints a rounded card and its shadow under a content widget, with the border on a separate
 * overlay above the content. The layout's margins reserve the room for the shadow, and cardRect
 * derives the card from them, so fill, border and content share one rectangle. The overlay is
 * outside the layout, so the card has to resize it and keep it on top.
 */
#include "quillmere/src/reusable_widgets/shadow_card.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmere {

// Lies over the content and draws only the card's border; taps pass through it.
class ShadowCard::BorderOverlay final : public QWidget {
public:
    explicit BorderOverlay(ShadowCard* card) : QWidget(card), card_(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const std::optional<BoxBorder>& border = card_->border();
        if (!border || border->width <= 0) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A stroke is centred on its line, so half its width is taken off to keep it inside the
        // card: a width of 2 moves the line in by 1.
        const double half = border->width / 2.0;
        const QRectF box = card_->cardRect().adjusted(half, half, -half, -half);
        painter.setPen(QPen(border->color, border->width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, kRadius, kRadius);
    }

private:
    ShadowCard* card_;
};

ShadowCard::ShadowCard(QWidget* parent)
    : QWidget(parent),
      layout_(new QVBoxLayout(this)),
      content_(layout_),
      overlay_(new BorderOverlay(this)) {
    // The shadow reaches 4 around a card dropped by 2, so it needs 2 above, 4 at each side and 6
    // below.
    layout_->setContentsMargins(kShadowReach, kShadowReach / 2, kShadowReach,
                                kShadowReach + kShadowReach / 2);
    layout_->setSpacing(0);
}

void ShadowCard::setContent(QWidget* content) {
    content_.set(content);
    // A newly added child lies above its older siblings, so the overlay must be raised again or
    // the content would cover the border.
    overlay_->raise();
}

void ShadowCard::setShadowColor(const QColor& color) {
    if (color != shadow_) {
        shadow_ = color;
        update();
    }
}

void ShadowCard::setFill(const QColor& color) {
    if (color != fill_) {
        fill_ = color;
        update();
    }
}

void ShadowCard::setBorder(const std::optional<BoxBorder>& border) {
    if (border != border_) {
        border_ = border;
        overlay_->update();
    }
}

// For a widget of 100 by 60 this is 92 by 52, starting at (4, 2).
QRectF ShadowCard::cardRect() const {
    const QMargins room = layout_->contentsMargins();
    return QRectF(rect().marginsRemoved(room));
}

void ShadowCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    // The shadow falls a little below the card and fades out over its reach.
    const QRectF dropped = card.translated(0, kShadowReach / 2.0);
    painter.setPen(Qt::NoPen);
    // Drawn from the outermost ring inwards, with the layers adding up towards the card. Step 4
    // has a tenth of the shadow's alpha, step 1 four tenths.
    for (int step = kShadowReach; step >= 1; --step) {
        QColor ring = shadow_;
        ring.setAlphaF(shadow_.alphaF() * (1.0f - static_cast<float>(step) / (kShadowReach + 1))
                       / 2.0f);
        painter.setBrush(ring);
        painter.drawRoundedRect(dropped.adjusted(-step, -step, step, step), kRadius + step,
                                kRadius + step);
    }
    // The fill comes last, to cover the part of the shadow that lies under the card.
    painter.setBrush(fill_);
    painter.drawRoundedRect(card, kRadius, kRadius);
}

void ShadowCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    overlay_->setGeometry(rect());
    overlay_->raise();
}

}  // namespace quillmere
