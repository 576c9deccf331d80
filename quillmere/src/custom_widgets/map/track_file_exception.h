#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A track file that could not be read, or whose record holds a coordinate that is not a number.
class TrackFileException : public std::runtime_error {
public:
    explicit TrackFileException(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

}  // namespace quillmere
