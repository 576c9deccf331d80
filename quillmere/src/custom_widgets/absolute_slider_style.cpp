/*
 * Names the left button as the one that sets a slider's position directly, and leaves every other
 * hint to the base style.
 */
#include "quillmere/src/custom_widgets/absolute_slider_style.h"

namespace quillmere {

int AbsoluteSliderStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                   const QWidget* widget, QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_Slider_AbsoluteSetButtons) {
        return Qt::LeftButton;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace quillmere
