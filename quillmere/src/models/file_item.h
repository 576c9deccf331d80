#pragma once

#include <QString>
#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/models/media_file.h"

namespace quillmere {

// A file answer: a photo, video, signature or recorded track on disk. Items are equal when of
// the same kind with the same JSON form.
class FileItem : public ValueObject {
public:
    FileItem(QString path, DateTime createdDate);

    // Has members path and createdDate.
    static bool looksLikeOne(const ValueMap& map);
    // For a map that looks like a file item, path must be a text and createdDate a date-time
    // (else TypeError); any other map gives an empty item created now.
    static FileItem fromJson(const ValueMap& map);
    static FileItem fromString(const QString& text);

    // The media reference that the server form holds in place of the file (name, fieldName,
    // index inside a repeater instance, createdDate); the file joins mediaFiles.
    static Value compact(const QString& fieldName, const ValueMap& map, int repIndex,
                         std::vector<MediaFile>& mediaFiles);

    // The local time as yyyyMMdd_HHmmssSSS, ".", the extension.
    static QString generateFileName(const QString& extension,
                                    const DateTime& now = DateTime::now());
    // The last component of a path, whichever separator it uses.
    static QString fileNameOf(const QString& path);

    const QString& path() const { return path_; }
    const DateTime& createdDate() const { return createdDate_; }

    // path, createdDate (a date-time, which the serialiser writes as ISO text).
    virtual ValueMap toJson() const;

    std::optional<Value> jsonForm() const override;
    bool equals(const Value& other) const override;
    // The JSON text of toJson.
    QString toString() const override;

    bool operator==(const FileItem& other) const;

protected:
    // The path with the first occurrence of from in its file name replaced, so that a folder
    // whose name holds it is never touched.
    static QString replaceInFileName(const QString& path, const QString& from, const QString& to);
    // The file's folder as written in the path, with its trailing separator.
    static QString folderOf(const QString& path);

private:
    QString path_;
    DateTime createdDate_;
};

}  // namespace quillmere
