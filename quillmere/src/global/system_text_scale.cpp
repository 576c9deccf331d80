/*
 * Holds one process-wide text scale factor, which starts at 1 and is stored as given.
 */
#include "quillmere/src/global/system_text_scale.h"

namespace quillmere {

namespace {

double currentFactor = 1.0;

}  // namespace

double SystemTextScale::factor() {
    return currentFactor;
}

void SystemTextScale::setFactor(double factor) {
    currentFactor = factor;
}

}  // namespace quillmere
