/*
 * Styles the shared sign-in block as a white card with a soft shadow and shows a loader as its
 * progress view. Size and position are left to the parent, which reads kWidth and kHeight.
 */
#include "tablet_portrait_external_login_dialog.h"

#include <QGraphicsDropShadowEffect>
#include <QLayout>

#include "core/presentation/screens/loader_screen.h"

namespace tarnwell {

TabletPortraitExternalLoginDialog::TabletPortraitExternalLoginDialog(ExternalLoginSources sources,
                                                                     QWidget* parent)
    : ExternalLoginStateContent(std::move(sources), parent) {
    setObjectName(QStringLiteral("TabletPortraitExternalLoginDialog"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#TabletPortraitExternalLoginDialog { background-color: white; border-radius: 16px; }"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    // The layout comes from the base class, so it must exist before this body runs.
    layout()->setContentsMargins(32, 32, 32, 32);
    refresh();
}

QWidget* TabletPortraitExternalLoginDialog::buildProgress() {
    return new LoaderScreen(this);
}

}  // namespace tarnwell
