/*
 * A bare widget of fixed size that paints nothing of its own.
 */
#include "quillmere/src/custom_widgets/media/zoom_controller.h"

namespace quillmere {

ZoomController::ZoomController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("zoomController"));
    setFixedSize(kWidth, kHeight);
}

}  // namespace quillmere
