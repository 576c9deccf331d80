/*
 * Puts together the option sets that the stage and page buttons hand to their base class, so that
 * weight, colours and icon are decided in one place. The icon looks go through lookWithIcon, and
 * active lays its icon over labelOnly. Options are needed while a button is being constructed,
 * whereas fit works on the finished button and so is called from its constructor body.
 */
#include "data_synchronisation_button_look.h"

#include "data_synchronisation_colours.h"
#include "data_synchronisation_icons.h"

namespace tarnwell {

namespace {

FigmaRoundButtonOptions lookWithIcon(const QWidget* parent, const QString& iconKey) {
    FigmaRoundButtonOptions options;
    options.fontWeight = QFont::DemiBold;
    // Without a parent the icon is drawn at ratio 1.
    options.icon =
        DataSynchronisationIcons::icon(iconKey, parent ? parent->devicePixelRatioF() : 1.0);
    return options;
}

}  // namespace

FigmaRoundButtonOptions DataSynchronisationButtonLook::active(const QWidget* parent,
                                                              const QString& iconKey) {
    FigmaRoundButtonOptions options = labelOnly();
    options.icon = lookWithIcon(parent, iconKey).icon;
    return options;
}

FigmaRoundButtonOptions DataSynchronisationButtonLook::disabled(const QWidget* parent,
                                                                const QString& iconKey,
                                                                const QColor& background) {
    FigmaRoundButtonOptions options = lookWithIcon(parent, iconKey);
    // Only the disabled colours are set here; the enabled ones keep the defaults of the options.
    options.disabledBackGroundColor = background;
    options.disabledForeGroundColor = Qt::white;
    return options;
}

FigmaRoundButtonOptions DataSynchronisationButtonLook::labelOnly() {
    FigmaRoundButtonOptions options;
    options.fontWeight = QFont::DemiBold;
    options.backgroundColor = DataSynchronisationColours::kPurple;
    options.foregroundColor = Qt::white;
    return options;
}

FigmaRoundButtonOptions DataSynchronisationButtonLook::secondary() {
    FigmaRoundButtonOptions options;
    options.backgroundColor = DataSynchronisationColours::kLightGrey;
    options.foregroundColor = DataSynchronisationColours::kPurple;
    return options;
}

void DataSynchronisationButtonLook::fit(FigmaIRoundButton* button) {
    // The size is in logical pixels: at ratio 2 the picture has 48 pixels a side and still fills
    // 24.
    button->setIconSize(QSize(DataSynchronisationIcons::kSize, DataSynchronisationIcons::kSize));
    button->setMinimumWidth(kMinimumWidth);
}

}  // namespace tarnwell
