/*
 * Supplies the title bar of a camera screen and places the controls over its body. The bar is
 * rebuilt only when its height no longer suits the device. The flash slot, zoom area and action
 * panel get their geometry by hand: a column near the right edge of a wide body, or spread over
 * the top and bottom of a narrow one.
 */
#include "quillmere/src/custom_widgets/media/camera_screen_layout.h"

#include <QWidget>

#include "quillmere/src/custom_widgets/media/camera_action.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/reusable_widgets/action_bar.h"
#include "quillmere/src/reusable_widgets/custom_icon_button.h"

namespace quillmere {

int CameraScreenLayout::barHeight(const ViewContext& context) {
    return DisplayDeviceManager::isTablet(context) ? 72 : 52;
}

QWidget* CameraScreenLayout::makeBar(const QString& title, std::function<void()> onClose,
                                     const ViewContext& context, const EngineTheme& theme,
                                     QWidget* parent) {
    auto* close = new CustomIconButton(QStringLiteral("packages/quillmere/assets/icons/close.svg"),
                                       std::move(onClose), context);
    close->setObjectName(QStringLiteral("cameraCloseButton"));
    auto* bar =
        new ActionBar({.trailing = close, .title = title, .height = double(barHeight(context))},
                      context, theme, parent);
    bar->setObjectName(QStringLiteral("cameraActionBar"));
    return bar;
}

QWidget* CameraScreenLayout::barFor(QWidget* current, const QString& title,
                                    std::function<void()> onClose, const ViewContext& context,
                                    const EngineTheme& theme, QWidget* parent) {
    // The height tells whether the bar still fits: 72 on a tablet, 52 elsewhere. A bar that is
    // kept also keeps its old title and close handler.
    if (current && current->height() == barHeight(context)) {
        return current;
    }
    // The caller's old pointer is dead from here on, so it must take the returned one.
    delete current;
    QWidget* bar = makeBar(title, std::move(onClose), context, theme, parent);
    // A child added to a parent already on screen stays hidden until it is shown.
    bar->show();
    return bar;
}

void CameraScreenLayout::placeControls(const QRect& body, QWidget* flashSlot, QWidget* zoomArea,
                                       CameraAction* action) {
    const bool wide = body.width() > kWideBody;
    // Has to come before setGeometry: the size limits of the previous shape would otherwise clamp
    // the new rectangle.
    action->setWide(wide);
    // A widget without a layout has an invalid size hint of -1 by -1; the minimum size then takes
    // its place.
    const QSize flash = flashSlot->sizeHint().expandedTo(flashSlot->minimumSize());
    const QSize zoom = zoomArea->minimumSize().expandedTo(zoomArea->sizeHint());
    if (wide) {
        const int columnWidth = std::max(flash.width(), int(CameraAction::kColumnWidth));
        const int columnHeight = flash.height() + CameraAction::kColumnHeight;
        // QRect::right() is the last pixel inside, so 1 is added to get the edge: a body 800 wide
        // from 0 has right 799 and edge 800.
        const int columnLeft = body.right() + 1 - kColumnRightGap - columnWidth;
        // Flash slot and action panel are centred as one block. With a flash 44 high the block is
        // 264, so in a body 600 high it starts 168 down and the panel 212 down.
        const int columnTop = body.top() + (body.height() - columnHeight) / 2;
        flashSlot->setGeometry(columnLeft + (columnWidth - flash.width()) / 2, columnTop,
                               flash.width(), flash.height());
        action->setGeometry(columnLeft + (columnWidth - CameraAction::kColumnWidth) / 2,
                            columnTop + flash.height(), CameraAction::kColumnWidth,
                            CameraAction::kColumnHeight);
        zoomArea->setGeometry(columnLeft - zoom.width(),
                              body.top() + (body.height() - zoom.height()) / 2, zoom.width(),
                              zoom.height());
        return;
    }
    flashSlot->setGeometry(body.left(), body.top() + kNarrowTopGap, flash.width(), flash.height());
    // In a body 600 high from 0 the bar starts at 480, and the zoom area ends exactly there.
    const int barTop = body.bottom() + 1 - CameraAction::kBarHeight;
    action->setGeometry(body.left(), barTop, body.width(), CameraAction::kBarHeight);
    zoomArea->setGeometry(body.left() + (body.width() - zoom.width()) / 2, barTop - zoom.height(),
                          zoom.width(), zoom.height());
}

}  // namespace quillmere
