#pragma once

#include <QString>

namespace quillmere {

// A media file that the upload of a form's answers must send.
struct MediaFile {
    QString name;       // the file's base name
    QString fieldName;  // the answer's key in the object that holds it
    QString path;       // full local path

    bool operator==(const MediaFile&) const = default;
};

}  // namespace quillmere
