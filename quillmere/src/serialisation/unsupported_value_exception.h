#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A value that has no JSON form: nothing of the encoding is written.
class UnsupportedValueException : public std::runtime_error {
public:
    explicit UnsupportedValueException(const QString& description)
        : std::runtime_error(
            ("Converting object to an encodable object failed: " + description).toStdString()) {}
};

}  // namespace quillmere
