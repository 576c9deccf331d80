/*
 * Gives the dashed prompt box its look in two steps: the constructor sets the text, object name
 * and dash pattern, which stay as they are, and configure sets icon, text style, sizes and border
 * state, so it has to run again when one of its inputs changes.
 */
#include "quillmere/src/element_widgets/map_question/add_location_box.h"

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

AddLocationBox::AddLocationBox(QWidget* parent)
    : DottedPromptBox(
        IconManager::getSpecificSizeIcon(QStringLiteral("add_location_icon"), IconManager::kIconS),
        kText, Qt::transparent, parent) {
    setObjectName(QStringLiteral("addLocationBox"));
    editBorder() =
        DottedBorder{.color = kBorderColor, .width = 1, .radius = 8, .dash = 7, .gap = 3};
}

void AddLocationBox::configure(const ViewContext& context, bool holdsError, bool showsRequiredError,
                               bool readOnly) {
    const QColor textColor = readOnly ? kReadOnlyTextColor : kTextColor;
    setLook(
        readOnly ? IconManager::getInactiveLocation(context) : IconManager::getAddLocation(context),
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldM(),
                                       FormEngineTextTheme::BodySemiBoldL(), textColor),
        textColor, qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 4, 6)),
        qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 24, 36)));
    DottedBorder& border = editBorder();
    // Width and colour follow separate flags: holdsError alone gives a border 2 wide in the normal
    // grey. Both are assigned on every call, so a cleared error goes back to width 1.
    border.width = holdsError ? 2 : 1;
    border.color = showsRequiredError ? kErrorBorderColor : kBorderColor;
    // The border was changed through a reference, which by itself schedules no repaint.
    update();
    setTappable(!readOnly);
}

}  // namespace quillmere
