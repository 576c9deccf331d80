/*
 * Lays out a chosen entry as labels and an optional close button, over a background painted by
 * hand. The constructor fixes the content once from the lookup type and the editable flag, so a
 * change to either needs a new card. The card only signals that removal was requested; it changes
 * neither the answer nor itself.
 */
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_texts.h"
#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

namespace {

const QColor kCardText(0x0A, 0x18, 0x39);
const QColor kCardMuted(0x63, 0x6B, 0x80);
constexpr int kAccentWidth = 6;
constexpr qreal kRadius = 8;

QLabel* cardLabel(const QString& text, const TextStyle& style) {
    auto* label = new QLabel(text);
    // QLabel would otherwise detect rich text by itself, and a name such as "<b>Oak</b>" would
    // lose its tags and turn bold.
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.toFont(label->font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color.value_or(kCardText));
    label->setPalette(palette);
    return label;
}

}  // namespace

// The entry must not be null, since its texts are read right here.
LookupEntryCard::LookupEntryCard(std::shared_ptr<const LookupEntry> entry, LookupType lookupType,
                                 bool editable, const ElementContext& context, QWidget* parent)
    : TappableWidget(parent),
      entry_(std::move(entry)),
      accent_(context.theme().colorScheme.primary) {
    auto* row = new QHBoxLayout(this);
    // The text starts 6 + 12 = 18 pixels in, which leaves 12 clear of the accent bar. The right
    // margin drops from 12 to 4 when editable because the close button brings 4 pixels of padding
    // of its own.
    row->setContentsMargins(kAccentWidth + 12, 10, editable ? 4 : 12, 10);
    row->setSpacing(8);
    const TextStyle body =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodyRegularL(),
                                       FormEngineTextTheme::BodyRegularXXL(), kCardText);
    // Both branches must set title_, which has no default; summary_ stays null for other kinds.
    if (lookupType == LookupType::contact) {
        TextStyle name = body;
        name.weight = 500;
        title_ = cardLabel(entry_->name(), name);
        TextStyle muted = body;
        muted.color = kCardMuted;
        summary_ = cardLabel(LookupEntryTexts::summary(*entry_), muted);
        summary_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The stretch gives the title the spare width and so pushes the summary to the right.
        row->addWidget(title_, 1);
        row->addWidget(summary_);
    } else {
        title_ = cardLabel(entry_->displayName(), body);
        title_->setWordWrap(true);
        row->addWidget(title_, 1);
    }
    if (editable) {
        close_ = new QToolButton(this);
        close_->setAutoRaise(true);
        close_->setCursor(Qt::PointingHandCursor);
        close_->setFocusPolicy(Qt::NoFocus);
        close_->setToolTip(QStringLiteral("Remove"));
        const SvgIcon icon = IconManager::getClose(context);
        close_->setIcon(QIcon(QPixmap::fromImage(icon.toImage(devicePixelRatioF()))));
        close_->setIconSize(QSize(qRound(icon.width()), qRound(icon.height())));
        close_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 4px; }"));
        connect(close_, &QToolButton::clicked, this, &LookupEntryCard::removeRequested);
        row->addWidget(close_);
    }
}

void LookupEntryCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of the 1-pixel border on pixel centres: a card 200 wide
    // is outlined from 0.5 to 199.5, so the straight edges stay sharp and inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(outline, Qt::white);
    painter.save();
    // The clip cuts the square accent bar to the rounded corners. It is lifted before the border
    // is drawn, as it would cut off the border's outer half.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(card.left(), card.top(), kAccentWidth, card.height()), accent_);
    painter.restore();
    painter.setPen(QPen(QColor(0xE6, 0xE6, 0xE6), 1));
    painter.drawPath(outline);
}

}  // namespace quillmere
