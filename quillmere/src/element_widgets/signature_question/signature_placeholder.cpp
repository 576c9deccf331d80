/*
 * Builds the dotted box that invites a signature. The constructor sets the parts of the look that
 * do not change; configure sets the rest from the view context and the question's state, and can
 * be called again on the same box.
 */
#include "quillmere/src/element_widgets/signature_question/signature_placeholder.h"

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

SignaturePlaceholder::SignaturePlaceholder(QWidget* parent)
    : DottedPromptBox(
        IconManager::getSpecificSizeIcon(QStringLiteral("active_signature"), IconManager::kIconS),
        kText, kBackground, parent) {
    setObjectName(QStringLiteral("signaturePlaceholder"));
    DottedBorder& border = editBorder();
    border.dash = 7;
    border.gap = 3;
    border.radius = 8;
}

void SignaturePlaceholder::configure(const ViewContext& context, bool readOnly, bool holdsError,
                                     bool required) {
    const QColor colour = readOnly ? kReadOnlyTextColor : kTextColor;
    // The multiplier below is 20 / 14, so at size 14 the line comes to 14 × 1.42857… = 20.
    TextStyle phone = FormEngineTextTheme::BodySemiBoldL().withSize(14);
    phone.height = 1.4285714285714286;
    const TextStyle style = TextStyleManager::getTextStyle(
        context, phone, FormEngineTextTheme::BodySemiBoldL(), colour);
    const bool tabletPortrait = DisplayDeviceManager::isTabletPortrait(context);
    setLook(readOnly ? IconManager::getInactiveSignatureIcon(context)
                     : IconManager::getActiveSignatureIcon(context),
            style, colour, tabletPortrait ? 6 : 4, tabletPortrait ? 36 : 24);
    DottedBorder& border = editBorder();
    // Width follows the error alone while the colour also needs required: an optional question
    // with an error gets a 2 wide border in the ordinary kBorder colour.
    border.width = holdsError ? 2 : 1;
    border.color = required && holdsError ? kErrorBorder : kBorder;
    setTappable(!readOnly);
}

}  // namespace quillmere
