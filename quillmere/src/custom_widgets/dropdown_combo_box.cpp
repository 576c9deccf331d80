/*
 * Paints a combo box by hand and keeps its entries in the standard item model that QComboBox
 * creates by default, where an entry's flags say whether it can be picked. The icons, text colour
 * and menu state set by the other methods are read back in paintEvent(), so each of those setters
 * asks for a repaint. Opening and closing the menu go through the two popup overrides, which keep
 * menuOpen_ in step with what is drawn.
 */
#include "quillmere/src/custom_widgets/dropdown_combo_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>

namespace quillmere {

namespace {

constexpr int kMinimumMenuWidth = 112;

}  // namespace

DropdownComboBox::DropdownComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DropdownComboBox::setIcons(SvgIcon enabled, SvgIcon disabled, double iconBox) {
    enabledIcon_ = std::move(enabled);
    disabledIcon_ = std::move(disabled);
    iconBox_ = iconBox;
    // The icon box enters both size hints, so the layout has to ask for them again.
    updateGeometry();
    update();
}

void DropdownComboBox::setEntries(const QList<QPair<QString, bool>>& entries) {
    bool same = count() == entries.size();
    for (int index = 0; same && index < count(); ++index) {
        same = itemText(index) == entries[index].first
               && isEntryEnabled(index) == entries[index].second;
    }
    // An unchanged list is left alone, which keeps the current index and an open menu as they are.
    if (same) {
        return;
    }
    // Clearing and refilling can move the current index; blocking the signals keeps that from
    // being announced as a change. The caller sets the index afterwards.
    const QSignalBlocker quiet(this);
    clear();
    auto* items = qobject_cast<QStandardItemModel*>(model());
    for (const auto& [label, enabled] : entries) {
        auto* item = new QStandardItem(label);
        item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
        items->appendRow(item);
    }
}

bool DropdownComboBox::isEntryEnabled(int index) const {
    const auto* items = qobject_cast<const QStandardItemModel*>(model());
    const QStandardItem* item = items ? items->item(index) : nullptr;
    return item && item->isEnabled();
}

void DropdownComboBox::setTextLook(const QFont& font, const QColor& color) {
    setFont(font);
    view()->setFont(font);
    textColor_ = color;
    // The menu is a separate view with its own palette, so the colour is set there as well as kept
    // for paintEvent().
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Text, color);
    view()->setPalette(palette);
    update();
}

void DropdownComboBox::showPopup() {
    if (!isEnabled()) {
        return;
    }
    // A box 80 pixels wide still opens a menu of 112; one of 300 opens a menu of 300.
    view()->setMinimumWidth(qMax(width(), kMinimumMenuWidth));
    menuOpen_ = true;
    update();
    QComboBox::showPopup();
}

void DropdownComboBox::hidePopup() {
    QComboBox::hidePopup();
    menuOpen_ = false;
    update();
}

QSize DropdownComboBox::sizeHint() const {
    const int textHeight = fontMetrics().height();
    // With text 20 pixels high and an icon box of 28, the height is max(24, 28) = 28.
    return {QComboBox::sizeHint().width(), qMax(textHeight + 4, qRound(iconBox_))};
}

QSize DropdownComboBox::minimumSizeHint() const {
    return {qRound(iconBox_) + kMinimumMenuWidth / 2, sizeHint().height()};
}

void DropdownComboBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int box = qRound(iconBox_);
    const QRect iconArea(width() - box, (height() - box) / 2, box, box);
    // The text stops 4 pixels before the icon: in a box 200 wide with an icon box of 28, the text
    // gets 168 and the icon starts at 172.
    const QRect textArea = rect().adjusted(0, 0, -box - 4, 0);
    const bool chosen = currentIndex() >= 0;
    const QString text = chosen ? currentText() : placeholderText();
    QColor color = textColor_.isValid() ? textColor_ : palette().color(QPalette::Text);
    if (!chosen) {
        color = palette().color(QPalette::PlaceholderText);
    }
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text, Qt::ElideRight, textArea.width()));
    const std::optional<SvgIcon>& icon = isEnabled() ? enabledIcon_ : disabledIcon_;
    if (!icon) {
        return;
    }
    painter.save();
    // The origin moves to the middle of the icon area, so the half turn for an open menu flips the
    // icon in place.
    painter.translate(iconArea.center());
    if (menuOpen_) {
        painter.rotate(180);
    }
    const double size = icon->width();
    icon->paint(painter, QRectF(-size / 2, -size / 2, size, size));
    painter.restore();
}

}  // namespace quillmere
