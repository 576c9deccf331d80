/*
 * Holds the last measured height and emits only when a new one differs.
 */
#include "quillmere/src/element_widgets/reference_text/reference_height_notifier.h"

namespace quillmere {

void ReferenceHeightNotifier::update(double height) {
    if (height == height_) {
        return;
    }
    height_ = height;
    emit changed(height_);
}

}  // namespace quillmere
