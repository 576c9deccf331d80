/*
 * Stacks a counter label over the top edge of a field. The field sits in the column layout while
 * the counter is placed by hand, so placeCounter has to run after each change of text, font or
 * width.
 */
#include "quillmere/src/custom_widgets/counted_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillmere {

namespace {

constexpr int kCounterHorizontalPadding = 3;

}  // namespace

CountedField::CountedField(QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), field_(column_) {
    column_->setContentsMargins(0, 0, 0, 0);
    counter_ = new QLabel(this);
    counter_->setTextFormat(Qt::PlainText);
    // The label paints its own background, which hides the field's border behind the digits.
    counter_->setAutoFillBackground(true);
    counter_->setContentsMargins(kCounterHorizontalPadding, 0, kCounterHorizontalPadding, 0);
    counter_->hide();
}

void CountedField::setField(QWidget* field) {
    field_.set(field);
    // A widget that joins the parent later is stacked above its siblings, so the counter is
    // brought back to the front.
    counter_->raise();
}

void CountedField::setCount(int typed, std::optional<int> most) {
    counter_->setVisible(most.has_value());
    // The top margin exists only while the counter shows, so a field without a limit starts at the
    // top.
    column_->setContentsMargins(0, most ? kFieldOffset : 0, 0, 0);
    if (!most) {
        return;
    }
    const QString text = QStringLiteral("%1/%2").arg(typed).arg(*most);
    if (counter_->text() != text) {
        counter_->setText(text);
    }
    placeCounter();
}

void CountedField::setCounterLook(const TextStyle& style, const QColor& background) {
    counter_->setFont(style.toFont(counter_->font()));
    QPalette palette = counter_->palette();
    palette.setColor(QPalette::Window, background);
    if (style.color) {
        palette.setColor(QPalette::WindowText, *style.color);
    }
    counter_->setPalette(palette);
    placeCounter();
}

void CountedField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCounter();
}

void CountedField::placeCounter() {
    counter_->adjustSize();
    // With a width of 300 and a hint 40 wide, the counter starts at 300 - 18 - 40 = 242.
    const QSize size = counter_->sizeHint();
    // From the top, so it reaches over the field's top edge 8 below.
    counter_->setGeometry(width() - kCounterRightInset - size.width(), 0, size.width(),
                          size.height());
    counter_->raise();
}

}  // namespace quillmere
