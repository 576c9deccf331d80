/*
 * Works out where a job's media files belong inside one temporary folder. The photo, video,
 * signature and map getters each give pathIn() their own subfolder name. Paths are only put
 * together here: no folder is created for them, and the tasks finish without waiting.
 */
#include "temporary_file_path_manager.h"

#include <QDir>
#include <QFileInfo>

namespace quillmere::formdemo {

// QTemporaryDir replaces the XXXXXX with characters that make the name unique, so demos running
// side by side do not share a folder.
TemporaryFilePathManager::TemporaryFilePathManager()
    : folder_(QDir::tempPath() + QStringLiteral("/quillmere-form-demo-XXXXXX")) {
}

QString TemporaryFilePathManager::pathIn(const QString& jobId, const QString& kind,
                                         const QString& fileName) const {
    // Only the name's last part counts, so a name cannot lead out of the job's folder.
    const QString name = QFileInfo(fileName).fileName();
    // Job "1" with kind "photos" gives <folder>/1/photos, so the name "a/b.jpg" ends up as
    // <folder>/1/photos/b.jpg.
    const QString folder = QDir(folder_.path()).filePath(jobId + QLatin1Char('/') + kind);
    const QString path = QDir(folder).filePath(name);
    return QFileInfo::exists(path) ? QDir(folder).filePath(QStringLiteral("0/") + name) : path;
}

QCoro::Task<QString> TemporaryFilePathManager::getPhotoPath(QString jobId, QString fileName) {
    const QString path = pathIn(jobId, QStringLiteral("photos"), fileName);
    co_return path;
}

QCoro::Task<QString> TemporaryFilePathManager::getVideoPath(QString jobId, QString fileName) {
    const QString path = pathIn(jobId, QStringLiteral("videos"), fileName);
    co_return path;
}

QCoro::Task<QString> TemporaryFilePathManager::getSignaturePath(QString jobId, QString fileName) {
    const QString path = pathIn(jobId, QStringLiteral("signatures"), fileName);
    co_return path;
}

QCoro::Task<QString> TemporaryFilePathManager::getMapPath(QString jobId, QString) {
    const QString path = pathIn(jobId, QStringLiteral("map"), QStringLiteral("location.txt"));
    co_return path;
}

QCoro::Task<QString> TemporaryFilePathManager::getMediaFolder(QString jobId) {
    const QString path = QDir(folder_.path()).filePath(jobId);
    co_return path;
}

}  // namespace quillmere::formdemo
