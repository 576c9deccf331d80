#pragma once

#include <QString>
#include <stdexcept>

namespace quillmere {

// A media path from answer data that does not lie under the job's media folder.
class UnsafeMediaPathException : public std::runtime_error {
public:
    explicit UnsafeMediaPathException(const QString& path)
        : std::runtime_error(("Media path outside the job's media folder: " + path).toStdString()),
          path_(path) {}

    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace quillmere
