/*
 * Holds the right-aligned column with the contact message, kept at the top by the stretch below
 * it.
 */
#include "tablet_landscape_oops_screen_content.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include "oops_content.h"

namespace tarnwell {

TabletLandscapeOopsScreenContent::TabletLandscapeOopsScreenContent(QWidget* parent)
    : QWidget(parent), content_(new OopsContent(Qt::AlignRight, true, 100, this)) {
    setObjectName(QStringLiteral("TabletLandscapeOopsScreenContent"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(content_);
    layout->addStretch();
    layout->setContentsMargins(30, 0, 30, 0);
}

// The top margin is a fifth of the current height, so each resize sets it again; 600 high gives
// 120.
void TabletLandscapeOopsScreenContent::resizeEvent(QResizeEvent* event) {
    layout()->setContentsMargins(30, event->size().height() / 5, 30, 0);
    QWidget::resizeEvent(event);
}

}  // namespace tarnwell
