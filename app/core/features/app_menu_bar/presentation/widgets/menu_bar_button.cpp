/*
 * Draws and drives the tab buttons of the menu bar. The constructor fixes the icon, colours, font
 * and width for the button's lifetime, and a click runs the stored action. sizeHint and paintEvent
 * both branch on the arrangement and share the same icon size and paddings, so a change to one
 * layout has to be made in both.
 */
#include "menu_bar_button.h"

#include <QFile>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

namespace {

constexpr int kLabelGap = 4;
constexpr int kVerticalPadding = 6;

QIcon iconOf(const QString& key) {
    const QString file = AppAssets::path(key);
    // A null icon stands for a missing asset; paintEvent then skips the picture but keeps its
    // space.
    return !file.isEmpty() && QFile::exists(file) ? QIcon(file) : QIcon();
}

}  // namespace

MenuBarButton::MenuBarButton(const QString& label, const QString& iconKey, bool active,
                             Action action, Arrangement arrangement, int width,
                             TextStyle labelStyle, QWidget* parent)
    : QAbstractButton(parent),
      iconKey_(iconKey),
      icon_(iconOf(iconKey)),
      active_(active),
      action_(std::move(action)),
      arrangement_(arrangement),
      width_(width),
      labelStyle_(std::move(labelStyle)) {
    setText(label);
    // Set before any measuring, because sizeHint and paintEvent take their metrics from the
    // widget's font.
    setFont(labelStyle_.toFont(font()));
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(width_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) {
            action_();
        }
    });
}

QSize MenuBarButton::sizeHint() const {
    const int textHeight = fontMetrics().height();
    if (arrangement_ == Arrangement::iconAboveLabel) {
        // With a text height of 16 this gives 12 + 24 + 4 + 16 = 56.
        return QSize(width_, kVerticalPadding * 2 + kIconSize + kLabelGap + textHeight);
    }
    return QSize(width_, kVerticalPadding * 2 + qMax(kIconSize, textHeight));
}

void MenuBarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(labelColor());
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    QRect iconArea;
    QRect textArea;
    if (arrangement_ == Arrangement::iconAboveLabel) {
        const int top = (height() - kIconSize - kLabelGap - metrics.height()) / 2;
        iconArea = QRect((width() - kIconSize) / 2, top, kIconSize, kIconSize);
        // QRect::bottom() is top + height - 1, hence the + 1; right() below needs the same.
        textArea = QRect(0, iconArea.bottom() + 1 + kLabelGap, width(), metrics.height());
    } else {
        // Icon, gap and label are centred as one group: at width 120 and text width 40, left is
        // 26.
        const int left = (width() - kIconSize - kLabelGap - textWidth) / 2;
        iconArea = QRect(left, (height() - kIconSize) / 2, kIconSize, kIconSize);
        textArea = QRect(iconArea.right() + 1 + kLabelGap, 0, textWidth, height());
    }
    if (!icon_.isNull()) {
        icon_.paint(&painter, iconArea);
    }
    painter.drawText(textArea, Qt::AlignCenter, text());
}

}  // namespace tarnwell
