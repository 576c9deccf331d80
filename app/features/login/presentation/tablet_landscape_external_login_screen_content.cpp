/*
 * Adapts the shared sign-in block to the side panel, with its own background, side margins and a
 * loader as progress view.
 */
#include "tablet_landscape_external_login_screen_content.h"

#include <QLayout>

#include "core/presentation/screens/loader_screen.h"

namespace tarnwell {

TabletLandscapeExternalLoginScreenContent::TabletLandscapeExternalLoginScreenContent(
    ExternalLoginSources sources, QWidget* parent)
    : ExternalLoginStateContent(std::move(sources), parent) {
    setObjectName(QStringLiteral("TabletLandscapeExternalLoginScreenContent"));
    setAutoFillBackground(true);
    layout()->setContentsMargins(30, 0, 30, 0);
    // Runs last, when the virtual buildProgress() of this class can be reached.
    refresh();
}

QWidget* TabletLandscapeExternalLoginScreenContent::buildProgress() {
    return new LoaderScreen(this);
}

}  // namespace tarnwell
