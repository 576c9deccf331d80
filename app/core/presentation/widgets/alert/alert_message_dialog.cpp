/*
 * Lays out the message card as a column of cross, text and "OK" row, and paints its white ground
 * itself. Both buttons lead to close(), which has the page host remove the dialog. The width is
 * fixed, while the height follows from how the message wraps.
 */
#include "alert_message_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "alert_close_cross.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

namespace {

const QColor kAlertAccent(0x78, 0x27, 0xFF);

}  // namespace

AlertMessageDialog::AlertMessageDialog(const QString& message, QWidget* parent)
    : QFrame(parent),
      message_(new QLabel(message, this)),
      close_(new AlertCloseCross(kAlertAccent, this)),
      ok_(new QPushButton(kOk, this)) {
    setObjectName(QStringLiteral("alertMessageDialog"));
    setFixedWidth(kWidth);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setFont(FigmaTextTheme::BodyRegularL().toFont());
    message_->setStyleSheet(QStringLiteral("color: #1A1A1A;"));
    // The side margins belong to the label, not to the column, so the cross and the "OK" row still
    // reach the card's edges.
    message_->setContentsMargins(kTextPadding, 0, kTextPadding, 0);

    ok_->setFlat(true);
    ok_->setDefault(true);
    ok_->setCursor(Qt::PointingHandCursor);
    ok_->setFont(FigmaTextTheme::BodySemiBoldL().toFont());
    ok_->setStyleSheet(
        QStringLiteral("QPushButton { color: #7827FF; border: none; "
                       "background: transparent; padding: 12px 16px; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(close_, 0, Qt::AlignRight | Qt::AlignTop);
    column->addWidget(message_);
    auto* actions = new QHBoxLayout();
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    actions->addWidget(ok_);
    column->addLayout(actions);

    connect(close_, &QAbstractButton::clicked, this, &AlertMessageDialog::close);
    connect(ok_, &QPushButton::clicked, this, &AlertMessageDialog::close);
}

QSize AlertMessageDialog::sizeHint() const {
    // Wrapped text makes the height depend on the width, so the layout is asked for its height at
    // the fixed width.
    return {kWidth, layout()->heightForWidth(kWidth)};
}

void AlertMessageDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a pen set, drawRoundedRect would also draw an outline round the card.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

// Hides QWidget::close(), which isn't virtual: a call through a QWidget pointer doesn't come here.
// Without a page host it does nothing.
void AlertMessageDialog::close() {
    if (quillmere::PageHost* host = quillmere::PageHost::of(this)) {
        host->pop(this);
    }
}

}  // namespace tarnwell
