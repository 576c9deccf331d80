#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A text that is not an expression of the language.
class ParseError : public std::runtime_error {
public:
    ParseError(const QString& message, qsizetype position)
        : std::runtime_error(
            QStringLiteral("%1 at position %2").arg(message).arg(position).toStdString()) {}
};

}  // namespace quillmere
