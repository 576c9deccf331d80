/*
 * Builds the phone layout once, in the constructor: one column holding the widget that the locator
 * returns for the content.
 */
#include "mobile_create_local_authentication_screen.h"

#include <QVBoxLayout>

#include "core/presentation/device/widget_location_manager.h"
#include "create_local_authentication_content.h"

namespace tarnwell {

MobileCreateLocalAuthenticationScreen::MobileCreateLocalAuthenticationScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("MobileCreateLocalAuthenticationScreen"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 0, 30, 0);
    // The layout takes the locator's return value rather than the content passed in, so the
    // placement worked out there is kept.
    layout->addWidget(locateWidgetScreenContentBoxy(
        this, new CreateLocalAuthenticationContent(this),
        QStringLiteral("MobileCreateLocalAuthenticationScreenContent")));
}

}  // namespace tarnwell
