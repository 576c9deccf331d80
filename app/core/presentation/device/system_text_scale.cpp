/*
 * Holds the text scale factor in one process-wide variable, 1.0 until setFactor() replaces it.
 */
#include "system_text_scale.h"

namespace tarnwell {

namespace {

double currentFactor = 1.0;

}  // namespace

double SystemTextScale::factor() {
    return currentFactor;
}

void SystemTextScale::setFactor(double factor) {
    currentFactor = factor;
}

}  // namespace tarnwell
