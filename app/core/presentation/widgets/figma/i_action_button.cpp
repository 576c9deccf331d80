/*
 * Holds the replaceable face of an action button and lays a page's buttons out in one white band.
 * The button's own column has no margins and carries one look at a time, put there by showLook.
 * For the band, expandActionButtonList pairs each button with its gap, and
 * buildActionButtonSection places those pairs in a row.
 */
#include "i_action_button.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"

namespace tarnwell {

IActionButton::IActionButton(std::optional<QString> viewKey, QWidget* parent)
    : QWidget(parent), viewKey_(std::move(viewKey)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
}

// The old look leaves the layout and is hidden at once but deleted later from the event loop, so a
// handler running in that look can still finish.
ActionButtonLook* IActionButton::showLook(ActionButtonLook* look) {
    if (look_ != nullptr) {
        layout()->removeWidget(look_);
        look_->hide();
        look_->deleteLater();
    }
    look_ = look;
    layout()->addWidget(look_);
    return look_;
}

QList<ActionButtonCell> IActionButton::expandActionButtonList(const QList<QWidget*>& buttons,
                                                              const QWidget* context) {
    const int gap =
        int(DeviceManager::getSizeByOrientationAndDeviceType(context, kGap, kTabletPortraitGap));
    QList<ActionButtonCell> cells;
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const bool last = index == buttons.size() - 1;
        // Three buttons with a gap of 8 get 8, 8 and 0, so the row ends flush with the band's
        // margin.
        cells.append(ActionButtonCell{buttons[index], last ? 0 : gap});
    }
    return cells;
}

QWidget* IActionButton::buildActionButtonSection(const QList<QWidget*>& buttons, QWidget* parent) {
    if (buttons.isEmpty()) {
        return nullptr;
    }
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("actionButtonSection"));
    band->setAutoFillBackground(true);
    // The height never grows past the size hint, so spare height on the page does not stretch the
    // band.
    band->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, Qt::white);
    band->setPalette(palette);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(16, 16, 16, 4);
    row->setSpacing(0);
    for (const ActionButtonCell& cell : expandActionButtonList(buttons, parent)) {
        // Adding the button makes the band its Qt parent. The equal stretch shares out what
        // margins and gaps leave: a band 200 wide with two buttons and a gap of 8 has 160 left, 80
        // for each if their minimum widths allow it.
        row->addWidget(cell.button, 1);
        // Shown where the band shows, unless the page hid the button itself.
        if (!(cell.button->isHidden()
              && cell.button->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
            cell.button->show();
        }
        if (cell.trailingGap > 0) {
            row->addSpacing(cell.trailingGap);
        }
    }
    return band;
}

}  // namespace tarnwell
