/*
 * Dresses the dashed prompt box as the button that records a location. The constructor fixes the
 * text, background and object name, while configure sets what depends on the context and the error
 * state and can be called again at any change.
 */
#include "quillmere/src/element_widgets/track_location_question/record_location_button.h"

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

namespace {

const QColor kRecordLocationErrorBorder(0xE6, 0x00, 0x60);
const QColor kRecordLocationBorder(0x9D, 0xA2, 0xAF);

}  // namespace

RecordLocationButton::RecordLocationButton(QWidget* parent)
    : DashedPromptBox(kText, kBackground, parent) {
    setObjectName(QStringLiteral("recordLocationButton"));
}

void RecordLocationButton::configure(const ViewContext& context, bool holdsError,
                                     bool showsRequiredError) {
    applyLook(context, IconManager::getAddLocation(context),
              TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldL(),
                                             FormEngineTextTheme::BodySemiBoldL(), kTextColor),
              kTextColor);
    // Width and colour follow separate flags: holdsError without showsRequiredError gives a grey
    // border 2 wide.
    border_.width = holdsError ? 2 : 1;
    border_.color = showsRequiredError ? kRecordLocationErrorBorder : kRecordLocationBorder;
    border_.radius = 8;
    // The border fields are assigned directly, so the repaint has to be requested here.
    update();
}

}  // namespace quillmere
