/*
 * Ties a tick box to a bool owned elsewhere. A toggle writes the flag and then calls the changed
 * callback; in the other direction showFlag copies the flag into the box with signals blocked, so
 * the two paths cannot set each other off.
 */
#include "data_synchronisation_checkbox.h"

#include <QSignalBlocker>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/figma_colors.h"

namespace tarnwell {

namespace {

const QString kCheckboxTick = QStringLiteral("assets/icons/data_sync/checkbox_tick.svg");

// Filled with a tick when ticked, an empty square when not.
QString boxStyle() {
    return QStringLiteral(
               "QCheckBox { spacing: 12px; }"
               "QCheckBox::indicator { width: 20px; height: 20px; border: 2px solid %1; "
               "border-radius: 4px; background-color: white; }"
               "QCheckBox::indicator:checked { border-color: %2; background-color: %2; "
               "image: url(%3); }")
        .arg(FigmaColors::kBoxBorder.name(), FigmaColors::kAccent.name(),
             AppAssets::path(kCheckboxTick));
}

}  // namespace

DataSynchronisationCheckbox::DataSynchronisationCheckbox(const QString& label, bool* flag,
                                                         std::function<void()> changed,
                                                         QWidget* parent)
    : QCheckBox(label, parent), flag_(flag), changed_(std::move(changed)) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(boxStyle());
    applyTextStyle(this, FigmaTextTheme::BodyMediumL());
    // Reads the flag at once, so the pointer must already lead to a live bool when the box is
    // made.
    showFlag();
    // The flag is written before the callback runs, so a page that shows its flags again from
    // there sees the new value. The write goes through the virtual checkboxOnChange, so a subclass
    // can change what a toggle sets.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        checkboxOnChange(checked);
        if (changed_) {
            changed_();
        }
    });
}

void DataSynchronisationCheckbox::checkboxOnChange(bool value) {
    *flag_ = value;
}

void DataSynchronisationCheckbox::showFlag() {
    // Without this, setChecked would emit toggled whenever the box changes, and the callback would
    // run as if the user had clicked.
    const QSignalBlocker quiet(this);
    setChecked(*flag_);
}

}  // namespace tarnwell
