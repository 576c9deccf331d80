/*
 * Draws a fixed-size white card with rounded corners and a shadow, and keeps the shared column at
 * its top.
 */
#include "tablet_portrait_oops_dialog.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include "oops_content.h"

namespace tarnwell {

TabletPortraitOopsDialog::TabletPortraitOopsDialog(QWidget* parent)
    : QFrame(parent), content_(new OopsContent(Qt::AlignLeft, true, 100, this)) {
    setObjectName(QStringLiteral("TabletPortraitOopsDialog"));
    setFixedSize(kSide, kSide);
    // The selector matches the object name set above, so the two must change together; it also
    // keeps the background and radius off the child widgets.
    setStyleSheet(QStringLiteral(
        "#TabletPortraitOopsDialog { background-color: white; border-radius: 16px; }"));
    // Elevation 16 of the card, as a soft shadow.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(content_);
    layout->addStretch();
}

}  // namespace tarnwell
