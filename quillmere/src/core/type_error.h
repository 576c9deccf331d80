#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A value read from answers or definitions is not of the type its reader needs.
class TypeError : public std::runtime_error {
public:
    explicit TypeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace quillmere
