/*
 * Paints suggestion rows in two passes: the style draws the item without its text, then the
 * entry's texts go on top. entryAt decides for both paint and sizeHint whether a row holds an
 * entry or is left to the default drawing. The two methods also share the vertical padding and the
 * smaller font, so a change to the layout in one must be matched in the other. The model is held
 * by reference and must outlive the delegate.
 */
#include "quillmere/src/element_widgets/local_lookup/lookup_suggestion_delegate.h"

#include <QPainter>

#include "quillmere/src/element_widgets/local_lookup/lookup_entry_texts.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"

namespace quillmere {

namespace {

const QColor kRowMuted(0x63, 0x6B, 0x80);
constexpr int kRowPadX = 12;
constexpr int kRowPadY = 8;

// paint leaves out a subtitle or trailing text that is empty.
struct RowTexts {
    QString title;
    QString subtitle;
    QString trailing;
};

RowTexts rowTexts(const LookupEntry& entry) {
    if (LookupEntryTexts::isContact(entry)) {
        return {entry.name(), LookupEntryTexts::category(entry), LookupEntryTexts::summary(entry)};
    }
    return {entry.displayName(), entry.summary(), QString()};
}

// A QFont is sized in pixels or in points, and the unused measure reads as -1, so the one in use
// is scaled. A 20-pixel font becomes 17.
QFont smallerRowFont(QFont font) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * 0.85));
    } else {
        font.setPointSizeF(font.pointSizeF() * 0.85);
    }
    return font;
}

}  // namespace

LookupSuggestionDelegate::LookupSuggestionDelegate(const TypeAheadSuggestionModel& model,
                                                   QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {
}

std::shared_ptr<const LookupEntry> LookupSuggestionDelegate::entryAt(int row) const {
    const TypeAheadSuggestion* suggestion = model_.suggestionAt(row);
    if (!suggestion) {
        return nullptr;
    }
    // A variant holding another type converts to a null pointer, so such a row is drawn like a
    // status row.
    return suggestion->value.value<std::shared_ptr<const LookupEntry>>();
}

void LookupSuggestionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const std::shared_ptr<const LookupEntry> entry = entryAt(index.row());
    if (!entry) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    // initStyleOption fills in the text from the index, so the clearing has to follow it;
    // otherwise the default text would show beneath the custom one.
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
    const RowTexts texts = rowTexts(*entry);
    const QRect area = option.rect.adjusted(kRowPadX, kRowPadY, -kRowPadX, -kRowPadY);
    const QFontMetrics metrics(option.font);
    const QFont small = smallerRowFont(option.font);
    const QFontMetrics smallMetrics(small);
    painter->save();
    int trailingWidth = 0;
    if (!texts.trailing.isEmpty()) {
        trailingWidth = smallMetrics.horizontalAdvance(texts.trailing);
        painter->setFont(small);
        painter->setPen(kRowMuted);
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, texts.trailing);
    }
    // In a row 300 wide the area is 276; a trailing text of 80 leaves 276 - 80 - 12 = 184 for the
    // title and subtitle, which are elided to fit. Without trailing text they get the full 276.
    const int textWidth = area.width() - (trailingWidth ? trailingWidth + kRowPadX : 0);
    QRect line(area.left(), area.top(), textWidth, metrics.height());
    if (texts.subtitle.isEmpty()) {
        // A title on its own is centred vertically in the row.
        line.moveTop(area.center().y() - metrics.height() / 2);
    }
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(texts.title, Qt::ElideRight, textWidth));
    if (!texts.subtitle.isEmpty()) {
        // QRect's bottom() is top + height - 1, so adding 2 leaves one blank pixel row: a line at
        // 8 with height 20 ends at 27 and the subtitle starts at 29.
        const QRect under(area.left(), line.bottom() + 2, textWidth, smallMetrics.height());
        painter->setFont(small);
        painter->setPen(kRowMuted);
        painter->drawText(under, Qt::AlignLeft | Qt::AlignVCenter,
                          smallMetrics.elidedText(texts.subtitle, Qt::ElideRight, textWidth));
    }
    painter->restore();
}

QSize LookupSuggestionDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    if (!entryAt(index.row())) {
        return base;
    }
    // Two lines are reserved even when there is no subtitle, so entry rows in the same font are
    // equally high. Line heights of 20 and 17 give 20 + 2 + 17 + 16 = 55.
    const int height = QFontMetrics(option.font).height() + 2
                       + QFontMetrics(smallerRowFont(option.font)).height() + 2 * kRowPadY;
    return {base.width(), height};
}

}  // namespace quillmere
