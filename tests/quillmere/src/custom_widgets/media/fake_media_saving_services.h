/*
 * Gives the media-saving code an EXIF service that lives in memory and a gallery that is an
 * ordinary folder. A test switches either one to failure with its flag, runs a save, and then
 * reads written and saved to see how far the save came. The EXIF service goes by path alone and
 * never touches the file, so a file's bytes stay comparable after a save.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <memory>

#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_exif_service.h"
#include "quillmere/src/core/i_gallery.h"
#include "quillmere/src/custom_widgets/media/media_saving_services.h"
#include "support/fake_device_services.h"

namespace quillmere::testing {

// Keeps the attributes written into each file; fails every write when told to.
class RecordingExifService final : public IExifService {
public:
    [[nodiscard]] QCoro::Task<ValueMap> readAttributes(QString path) override {
        // A path that was never written gives an empty map, not an error.
        ValueMap found = written.value(path);
        co_return found;
    }
    [[nodiscard]] QCoro::Task<void> writeAttributes(QString path, ValueMap attributes) override {
        if (failing) {
            throw DeviceServiceError(QStringLiteral("exif_failed"),
                                     QStringLiteral("The EXIF data cannot be written"));
        }
        // A second write to the same path replaces the whole earlier map; the two are not merged.
        written.insert(path, std::move(attributes));
        co_return;
    }

    QHash<QString, ValueMap> written;
    bool failing = false;
};

// Copies into an album folder; refuses when told to, as the gallery plug-in does.
class FolderGallery final : public IGallery {
public:
    explicit FolderGallery(QString folder) : folder_(std::move(folder)) {}

    [[nodiscard]] QCoro::Task<bool> hasAccess(QString) override { co_return !refusing; }
    [[nodiscard]] QCoro::Task<bool> requestAccess(QString) override { co_return !refusing; }
    [[nodiscard]] QCoro::Task<QString> saveImage(QString path, QString name,
                                                 QString album) override {
        // The extension is added here, so callers pass the name without it.
        QString copy = copyIn(path, album + QLatin1Char('/') + name + QStringLiteral(".jpg"));
        co_return copy;
    }
    [[nodiscard]] QCoro::Task<QString> saveVideo(QString path, QString album) override {
        // No name is passed for a video: the gallery keeps the file's own, so a caller who wants
        // another must rename or copy the file first.
        QString copy = copyIn(path, album + QLatin1Char('/') + QFileInfo(path).fileName());
        co_return copy;
    }

    QStringList saved;
    bool refusing = false;

private:
    QString copyIn(const QString& path, const QString& name) {
        // Thrown before a folder or file is made, so a refused copy leaves no trace in saved.
        if (refusing) {
            throw DeviceServiceError(QStringLiteral("access_denied"),
                                     QStringLiteral("The photos permission is denied"));
        }
        const QString copy = folder_ + QLatin1Char('/') + name;
        // QFile::copy does not create folders, so the album has to exist first.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(path, copy);
        saved << copy;
        return copy;
    }

    QString folder_;
};

}  // namespace quillmere::testing
