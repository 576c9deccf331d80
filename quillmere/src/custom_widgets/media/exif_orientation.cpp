/*
 * Maps the device's turn and the camera's sensor orientation to an EXIF orientation code by adding
 * or subtracting the two angles modulo 360.
 */
#include "quillmere/src/custom_widgets/media/exif_orientation.h"

namespace quillmere {

namespace {

int deviceAngleOf(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::landscapeLeft:
            return 90;
        case DeviceOrientation::portraitDown:
            return 180;
        case DeviceOrientation::landscapeRight:
            return 270;
        case DeviceOrientation::portraitUp:
            break;
    }
    return 0;
}

}  // namespace

int exifOrientation(DeviceOrientation orientation, const CameraInfo& camera) {
    const int lensSign = camera.lens == CameraLens::front ? -1 : 1;
    // A sensor orientation outside 0..359 still lands in range.
    const int turned =
        ((camera.sensorOrientation - deviceAngleOf(orientation) * lensSign) % 360 + 360) % 360;
    // A back sensor at 90 with the device in landscapeRight gives 90 - 270 = -180, wrapped to 180
    // and so 3. An angle that is not a quarter turn falls back to 1.
    switch (turned) {
        case 90:
            return 6;
        case 180:
            return 3;
        case 270:
            return 8;
        default:
            return 1;
    }
}

}  // namespace quillmere
