#include "i_action_button.h"

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

QList<ActionButtonCell> IActionButton::expandActionButtonList(const QList<QWidget*>& buttons,
                                                              const QWidget* context) {
    const int gap =
        int(DeviceManager::getSizeByOrientationAndDeviceType(context, kGap, kTabletPortraitGap));
    QList<ActionButtonCell> cells;
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const bool last = index == buttons.size() - 1;
        cells.append(ActionButtonCell{buttons[index], last ? 0 : gap});
    }
    return cells;
}

}  // namespace tarnwell
