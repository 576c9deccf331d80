#include "quillmere/src/element_widgets/map_question/add_location_box.h"

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"

namespace quillmere {

AddLocationBox::AddLocationBox(QWidget* parent) : DashedPromptBox(kText, std::nullopt, parent) {
    setObjectName(QStringLiteral("addLocationBox"));
    border_ = DottedBorder{.color = kBorderColor, .width = 1, .radius = 8, .dash = 7, .gap = 3};
}

void AddLocationBox::configure(const ViewContext& context, bool holdsError, bool showsRequiredError,
                               bool readOnly) {
    const QColor textColor = readOnly ? kReadOnlyTextColor : kTextColor;
    applyLook(
        context,
        readOnly ? IconManager::getInactiveLocation(context) : IconManager::getAddLocation(context),
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodySemiBoldM(),
                                       FormEngineTextTheme::BodySemiBoldL(), textColor),
        textColor);
    border_.width = holdsError ? 2 : 1;
    border_.color = showsRequiredError ? kErrorBorderColor : kBorderColor;
    setTappable(!readOnly);
}

}  // namespace quillmere
