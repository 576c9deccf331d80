#pragma once

#include "core/error/exception.h"

namespace tarnwell {

// A result row that cannot be read into its row class: a NOT NULL column without a value, or a
// value that does not fit the column's type.
class DataMappingException : public Exception {
public:
    using Exception::Exception;
    QString toString() const override {
        return QStringLiteral("DataMappingException: ") + message();
    }
};

}  // namespace tarnwell
