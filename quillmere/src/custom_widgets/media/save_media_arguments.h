#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/position.h"

namespace quillmere {

// What the save of one capture needs: the file the camera wrote, the answer's path, and for a
// photo the position, the heading and the EXIF orientation (0 for a video).
struct SaveMediaArguments {
    QString sourcePath;
    QString targetPath;
    std::optional<Position> position;
    std::optional<double> direction;
    int orientation = 0;
};

}  // namespace quillmere
