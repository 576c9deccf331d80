/*
 * Passes the sources on to the content block, which follows the sign-in, and leaves this widget
 * only the indent and the placement.
 */
#include "mobile_external_login_screen.h"

#include <QVBoxLayout>

#include "core/presentation/device/widget_location_manager.h"
#include "mobile_external_login_screen_content.h"

namespace tarnwell {

MobileExternalLoginScreen::MobileExternalLoginScreen(ExternalLoginSources sources, QWidget* parent)
    : QWidget(parent), content_(new MobileExternalLoginScreenContent(std::move(sources), this)) {
    setObjectName(QStringLiteral("MobileExternalLoginScreen"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kIndent, 0, kIndent, 0);
    // content_ keeps pointing to the block itself for content(), while the layout receives the
    // widget returned by the locator.
    QWidget* located = locateWidgetScreenContentBoxy(
        this, content_, QStringLiteral("MobileExternalLoginScreenContent"));
    layout->addWidget(located);
}

}  // namespace tarnwell
