/*
 * Picks a layout group's background by the parity of its nesting level, so level 0 takes the
 * surface colour.
 */
#include "quillmere/src/global/form_ui_utils.h"

namespace quillmere {

QColor FormUiUtils::getLayoutGroupBackgroundColor(int layoutGroupLevel, const QColor& shadow,
                                                  const QColor& surface) {
    if (layoutGroupLevel % 2 == 0) {
        return surface;
    }
    return shadow.isValid() ? shadow : QColor(Qt::black);
}

}  // namespace quillmere
