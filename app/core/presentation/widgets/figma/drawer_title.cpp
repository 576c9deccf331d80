/*
 * Styles a title label and picks its font again whenever the watcher reports a resized window.
 */
#include "drawer_title.h"

#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/window_resize_watcher.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "figma_colors.h"

namespace tarnwell {

DrawerTitle::DrawerTitle(const QString& title, QWidget* parent) : ITitle(title, parent) {
    setObjectName(QStringLiteral("drawerTitle"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ignored leaves the text's width out of the layout's reckoning, so a long title wraps instead
    // of widening the page.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    restyle();
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &DrawerTitle::restyle);
}

void DrawerTitle::restyle() {
    // The minimum height below follows this style: a size of 16 without a line height of its own
    // gives qRound(16 * 1.2) = 19.
    const TextStyle style = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::HeadlineS(), FigmaTextTheme::HeadlineM(), this);
    applyTextStyle(this, style.withColor(FigmaColors::kValueText));
    // One line at the style's line height at least.
    setMinimumHeight(qRound(style.size * style.height.value_or(1.2)));
}

}  // namespace tarnwell
