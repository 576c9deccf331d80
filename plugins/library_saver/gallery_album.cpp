/*
 * Copies images and videos into an album, a folder of the same name under the pictures and the
 * videos folder. named is the way to obtain an album and checks its name; the save methods then
 * check the source, choose an extension and leave the rest to copyInto. That one checks the
 * permission, makes the folder and finds a free name. Failures come back as a code with a message,
 * not as exceptions.
 */
#include "gallery_album.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "denied_permissions.h"

namespace tarnwell::plugins {

namespace {

QString xdgFolder(const char* variable, QStandardPaths::StandardLocation location) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable)
                                               : QStandardPaths::writableLocation(location);
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// Makes the folder when missing; true when it can be written afterwards.
bool makeWritable(const QString& folder) {
    // mkpath makes missing parents as well. Writability is tested last in either case, as a folder
    // already there may be read-only.
    return (QFileInfo(folder).isDir() || QDir().mkpath(folder)) && isWritableFolder(folder);
}

// The folder exists and can be written, or its nearest existing parent can.
bool couldMake(const QString& folder) {
    QFileInfo info(folder);
    // Climbs to the nearest thing that exists: for "/home/u/Pictures/Trip" with only "/home/u"
    // present, that folder is judged. The root ends the climb, and a plain file in the way fails
    // the folder test.
    while (!info.exists() && !info.isRoot()) {
        info = QFileInfo(info.absolutePath());
    }
    return info.isDir() && info.isWritable();
}

GalleryAlbum::Error refused(const QString& folder) {
    return {"access_denied", "The album folder " + folder.toStdString() + " cannot be written"};
}

}  // namespace

// Refusing separators and the dot names keeps the joined path directly inside the gallery folder.
// saveImage uses the same test for file names.
std::optional<GalleryAlbum> GalleryAlbum::named(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        return std::nullopt;
    }
    for (const QChar character : name) {
        if (character.category() == QChar::Other_Control) {
            return std::nullopt;
        }
    }
    return GalleryAlbum(name);
}

QString GalleryAlbum::picturesFolder() const {
    return QDir(xdgFolder("XDG_PICTURES_DIR", QStandardPaths::PicturesLocation)).filePath(name_);
}

QString GalleryAlbum::videosFolder() const {
    return QDir(xdgFolder("XDG_VIDEOS_DIR", QStandardPaths::MoviesLocation)).filePath(name_);
}

// Changes nothing on the disk, so true may mean that the folders are still to be made. Both
// folders must pass, even if just images are to be saved.
bool GalleryAlbum::hasAccess() const {
    return !isPermissionDenied("photos") && couldMake(picturesFolder())
           && couldMake(videosFolder());
}

// The order matters: with the permission denied no folder is made, and if the pictures folder
// fails the videos folder is not tried.
bool GalleryAlbum::requestAccess() const {
    return !isPermissionDenied("photos") && makeWritable(picturesFolder())
           && makeWritable(videosFolder());
}

std::expected<QString, GalleryAlbum::Error> GalleryAlbum::saveImage(const QString& source,
                                                                    const QString& name) const {
    if (!QFileInfo(source).isFile()) {
        return std::unexpected(Error{"file_not_found", "The image has gone"});
    }
    // Judged by content, not by name: a PNG called "photo.jpg" is saved with the extension png,
    // and a text file called "photo.png" is refused.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(source, QMimeDatabase::MatchContent);
    if (!type.name().startsWith(QLatin1String("image/"))) {
        return std::unexpected(Error{"not_an_image", "The file holds no image"});
    }
    if (!GalleryAlbum::named(name)) {
        return std::unexpected(Error{"bad_arguments", "The name is not a plain file name"});
    }
    return copyInto(picturesFolder(), source, name, type.preferredSuffix());
}

std::expected<QString, GalleryAlbum::Error> GalleryAlbum::saveVideo(const QString& source) const {
    const QFileInfo info(source);
    if (!info.isFile()) {
        return std::unexpected(Error{"file_not_found", "The video has gone"});
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(source, QMimeDatabase::MatchContent);
    // Unlike an image, a file not recognised as a video is still accepted and keeps the suffix it
    // came with.
    const QString suffix =
        type.name().startsWith(QLatin1String("video/")) ? type.preferredSuffix() : info.suffix();
    // Just the last suffix is taken off: "trip.day1.mp4" gives "trip.day1", and the extension is
    // added again.
    return copyInto(videosFolder(), source, info.completeBaseName(), suffix);
}

std::expected<QString, GalleryAlbum::Error> GalleryAlbum::copyInto(const QString& folder,
                                                                   const QString& source,
                                                                   const QString& baseName,
                                                                   const QString& suffix) const {
    // Tested before makeWritable, so a denied permission leaves no new folder behind.
    if (isPermissionDenied("photos")) {
        return std::unexpected(Error{"access_denied", "The photos permission is denied"});
    }
    if (!makeWritable(folder)) {
        return std::unexpected(refused(folder));
    }
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    const QDir album(folder);
    QString target = album.filePath(baseName + extension);
    // The plain name is tried first. With "a.jpg" and "a (1).jpg" taken, the loop stops at "a
    // (2).jpg".
    for (int copy = 1; QFileInfo::exists(target); ++copy) {
        target = album.filePath(QStringLiteral("%1 (%2)%3").arg(baseName).arg(copy).arg(extension));
    }
    // QFile::copy never replaces a file: a name taken meanwhile fails rather than overwrites.
    if (!QFile::copy(source, target)) {
        return std::unexpected(Error{"write_failed", "The file cannot be copied into the album"});
    }
    return target;
}

}  // namespace tarnwell::plugins
