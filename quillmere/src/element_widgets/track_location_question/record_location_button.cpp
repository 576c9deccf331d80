#include "quillmere/src/element_widgets/track_location_question/record_location_button.h"

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

namespace {

const QColor kRecordLocationErrorBorder(0xE6, 0x00, 0x60);
const QColor kRecordLocationBorder(0x9D, 0xA2, 0xAF);

}  // namespace

RecordLocationButton::RecordLocationButton(QWidget* parent)
    : DottedPromptBox(
        IconManager::getSpecificSizeIcon(QStringLiteral("add_location_icon"), IconManager::kIconS),
        kText, kBackground, parent) {
    setObjectName(QStringLiteral("recordLocationButton"));
}

void RecordLocationButton::configure(const ViewContext& context, bool holdsError,
                                     bool showsRequiredError) {
    const TextStyle style =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldL(),
                                       FormEngineTextTheme::BodySemiBoldL(), kTextColor);
    setLook(IconManager::getAddLocation(context), style, kTextColor,
            qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 4, 6)),
            qRound(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 24, 36)));
    DottedBorder& border = editBorder();
    border.width = holdsError ? 2 : 1;
    border.color = showsRequiredError ? kRecordLocationErrorBorder : kRecordLocationBorder;
    border.radius = 8;
}

}  // namespace quillmere
