#include "drop_down_arrow_style.h"

#include <QFile>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

namespace {

const QString kDropDownArrowIcon = QStringLiteral("assets/icons/dropdown_enabled_icon.svg");

}  // namespace

QString dropDownArrowStyle() {
    const QString icon = AppAssets::path(kDropDownArrowIcon);
    if (!QFile::exists(icon)) {
        return {};
    }
    // The drop-down area is sized here too: unstyled, it shrinks to a sliver beside the themed
    // padding and hides the arrow.
    return QStringLiteral(
               "QComboBox::drop-down { subcontrol-origin: padding; "
               "subcontrol-position: center right; width: 24px; border: none; "
               "background: transparent; }\n"
               "QComboBox::down-arrow { image: url(%1); width: 16px; height: 16px; }")
        .arg(icon);
}

}  // namespace tarnwell
