#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A definition's validator list names a kind that no reader knows.
class UnknownValidatorException : public std::runtime_error {
public:
    explicit UnknownValidatorException(const QString& type)
        : std::runtime_error(QStringLiteral("Unknown validator type: %1").arg(type).toStdString()),
          type_(type) {}

    const QString& type() const { return type_; }

private:
    QString type_;
};

}  // namespace quillmere
