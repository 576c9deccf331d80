#pragma once

#include <QString>
#include <expected>
#include <optional>
#include <string>

namespace tarnwell::plugins {

// An album of the gallery: a folder of its name in the XDG pictures folder (for images) and the
// XDG videos folder (for videos). XDG_PICTURES_DIR and XDG_VIDEOS_DIR, when set, name those.
class GalleryAlbum {
public:
    struct Error {
        std::string code;
        std::string message;
    };

    // Nothing unless the name is one plain folder name: not empty, not "." or "..", without
    // slashes, backslashes or control characters.
    static std::optional<GalleryAlbum> named(const QString& name);

    QString picturesFolder() const;
    QString videosFolder() const;

    // The album's folders exist or can be made, they can be written, and the photos permission
    // is not denied; makes them when asked to.
    bool hasAccess() const;
    bool requestAccess() const;

    // Copies the file into the album under the name, the extension following the content; an
    // existing name gets " (1)", " (2)", ... Gives the new file's path.
    std::expected<QString, Error> saveImage(const QString& source, const QString& name) const;
    // Copies the video into the album under its own name, the same way.
    std::expected<QString, Error> saveVideo(const QString& source) const;

private:
    explicit GalleryAlbum(QString name) : name_(std::move(name)) {}

    std::expected<QString, Error> copyInto(const QString& folder, const QString& source,
                                           const QString& baseName, const QString& suffix) const;

    QString name_;
};

}  // namespace tarnwell::plugins
