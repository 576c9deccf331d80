/*
 * Pins the widget to zero size, so that layouts cannot stretch it.
 */
#include "quillmere/src/reusable_widgets/invisible_widget.h"

namespace quillmere {

InvisibleWidget::InvisibleWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace quillmere
