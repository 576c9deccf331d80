/*
 * Shows a message as wrapped white text over a bar filled with one colour. Text, colour and
 * duration are set once in the constructor; the duration is only stored for the host to read, and
 * no timer runs here.
 */
#include "quillmere/src/reusable_widgets/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quillmere {

SnackBar::SnackBar(const QString& text, const QColor& background,
                   std::chrono::milliseconds duration, QWidget* parent)
    : QWidget(parent),
      label_(new QLabel(text, this)),
      background_(background),
      duration_(duration) {
    setObjectName(QStringLiteral("snackBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kHorizontalPadding, kVerticalPadding, kHorizontalPadding,
                               kVerticalPadding);
    label_->setWordWrap(true);
    QFont font = label_->font();
    font.setPixelSize(14);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);
    layout->addWidget(label_);
}

QString SnackBar::text() const {
    return label_->text();
}

void SnackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The label is a child widget, so Qt paints it after this fill and the text lies on top.
    painter.fillRect(rect(), background_);
}

}  // namespace quillmere
