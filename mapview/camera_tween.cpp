/*
 * Blends two cameras by a progress value. Both centres are projected at zoom 0 so that they share
 * one scale, whatever their own zooms.
 */
#include "mapview/camera_tween.h"

namespace tarnwell::mapview {
namespace {

double between(double from, double to, double progress) {
    return from + (to - from) * progress;
}

}  // namespace

MapCamera CameraTween::at(double progress, QSizeF size) const {
    // Handing back the stored target avoids rounding and stops any overshoot past 1.
    if (progress >= 1.0) {
        return to_.withSize(size);
    }
    const QPointF from = MapCamera::projectAtZoom(from_.center(), 0.0);
    const QPointF to = MapCamera::projectAtZoom(to_.center(), 0.0);
    const QPointF center = from + (to - from) * progress;
    return {MapCamera::unprojectAtZoom(center, 0.0), between(from_.zoom(), to_.zoom(), progress),
            between(from_.rotation(), to_.rotation(), progress), size};
}

}  // namespace tarnwell::mapview
