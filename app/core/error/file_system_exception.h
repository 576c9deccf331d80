#pragma once

#include "exception.h"

namespace tarnwell {

// A file or folder could not be read, written, created or deleted; the message names it.
class FileSystemException : public Exception {
public:
    FileSystemException(QString message, QString path)
        : Exception(std::move(message)), path_(std::move(path)) {}

    const QString& path() const { return path_; }
    QString toString() const override {
        return QStringLiteral("FileSystemException: %1, path = '%2'").arg(message(), path_);
    }

private:
    QString path_;
};

}  // namespace tarnwell
