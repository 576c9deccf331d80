/*
 * Places the shared column on a phone, with a trailing stretch that keeps it at the top.
 */
#include "mobile_oops_screen.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "oops_content.h"

namespace tarnwell {

MobileOopsScreen::MobileOopsScreen(QWidget* parent)
    : QWidget(parent), content_(new OopsContent(Qt::AlignLeft, false, 150, this)) {
    setObjectName(QStringLiteral("MobileOopsScreen"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content_);
    layout->addStretch();
    layout->setContentsMargins(30, 0, 30, 0);
}

// The top margin follows the height, so it is set again on each resize: a height of 800 gives 160.
void MobileOopsScreen::resizeEvent(QResizeEvent* event) {
    layout()->setContentsMargins(30, event->size().height() / 5, 30, 0);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
