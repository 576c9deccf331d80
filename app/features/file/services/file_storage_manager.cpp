/*
 * Hands out the paths for photos, videos, signatures, maps and attachments, creating folders as
 * needed. switchInstance has to come first; until then the path methods throw. Media lie in a
 * folder of their instance, user and job, attachments in one folder for each instance. A path
 * handed out is kept in reserved_ until its file is seen on disk or releasePath is called, so that
 * a name is held before anything is written to it.
 */
#include "file_storage_manager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

#include "core/domain/erp_instance_code.h"
#include "core/error/file_system_exception.h"
#include "core/platform/platform.h"
#include "core/platform/shared_data_folder.h"
#include "core/platform/support_folder.h"
#include "core/utils/windows_file_name.h"

namespace tarnwell {

namespace {

const QString kPhotos = QStringLiteral("photos");
const QString kVideos = QStringLiteral("videos");
const QString kSignatures = QStringLiteral("signatures");
const QString kMap = QStringLiteral("map");
const QString kMapFileName = QStringLiteral("location.txt");
const QString kNextCopyFolder = QStringLiteral("0");
const QString kEmptyAttachmentName = QStringLiteral("attachment");

QString joinedPath(const QString& folder, const QString& name) {
    return folder + QDir::separator() + name;
}

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool isTrailingJunk(QChar c) {
    return c == QLatin1Char('.') || c.isSpace();
}

}  // namespace

void FileStorageManager::switchInstance(QString erpInstanceCode, std::int64_t userId) {
    // Checked before either member changes, so a code refused by an exception leaves the earlier
    // instance in place.
    ErpInstanceCode::requireSafe(erpInstanceCode);
    erpInstanceCode_ = std::move(erpInstanceCode);
    userId_ = userId;
}

const QString& FileStorageManager::erpInstanceCode() const {
    if (!erpInstanceCode_ || !userId_) {
        throw std::logic_error("A file path was asked for before switchInstance");
    }
    return *erpInstanceCode_;
}

QString FileStorageManager::jobFolder(const QString& jobId) const {
    // The id must be a single path segment, because deleteJobFilesFolder removes this folder with
    // all its contents: an empty id would name the user's whole folder, and ".." the media folder
    // above it.
    if (jobId.isEmpty() || jobId == QLatin1String(".") || jobId == QLatin1String("..")
        || jobId.contains(QLatin1Char('/')) || jobId.contains(QLatin1Char('\\'))) {
        throw std::invalid_argument("The job id \"" + jobId.toStdString()
                                    + "\" cannot name a folder");
    }
    // This call also makes sure that userId_ is set, which the dereference below relies on.
    const QString code = erpInstanceCode();
    QString folder = joinedPath(SupportFolder::resolve(Platform::current()), code);
    folder = joinedPath(joinedPath(folder, QStringLiteral("media")), QString::number(*userId_));
    return joinedPath(folder, jobId);
}

// Does not check the code, so callers do that first. FileService limits its clean-up to this same
// folder, so a change here moves both where attachments are written and where they may be deleted.
QString FileStorageManager::attachmentsFolder(const IPlatform& platform,
                                              const QString& erpInstanceCode) {
    return SharedDataFolder::path(platform) + erpInstanceCode + QDir::separator()
           + QStringLiteral("attachments");
}

QString FileStorageManager::safeAttachmentName(const QString& fileName) {
    QString name = fileName;
    for (QChar& c : name) {
        if (isControl(c)) {
            c = QLatin1Char('_');
        }
    }
    name = SupportFolder::sanitiseName(name);
    // Windows drops dots and spaces at the end of a name, so the stored path would not match the
    // file. This runs before the device name check because chopping can expose one: "CON." becomes
    // "CON", then "_CON".
    while (!name.isEmpty() && isTrailingJunk(name.back())) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return kEmptyAttachmentName;
    }
    if (isWindowsDeviceName(name)) {
        name.prepend(QLatin1Char('_'));
    }
    return name;
}

bool FileStorageManager::isTaken(const QString& path) {
    const QFileInfo info(path);
    // A dangling link is taken too: writing there would follow it.
    if (info.exists() || info.isSymLink()) {
        // The file on disk now holds the name itself; without the reservation the path becomes
        // free again once the file is deleted.
        reserved_.remove(path);
        return true;
    }
    return reserved_.contains(path);
}

// Keeps the file name and goes one folder deeper for each clash: if photos/a.jpg is taken,
// photos/0/a.jpg is tried, then photos/0/0/a.jpg. The path is reserved before it is returned, so a
// second request made before the first file is written gets another one.
QString FileStorageManager::createUniqueFilePath(const QString& folder, const QString& fileName) {
    QString candidateFolder = folder;
    while (true) {
        const QString candidate = joinedPath(candidateFolder, fileName);
        if (!QFileInfo(candidateFolder).isDir()) {
            if (!QDir().mkpath(candidateFolder)) {
                throw FileSystemException(QStringLiteral("Cannot create the folder"),
                                          candidateFolder);
            }
            reserved_.insert(candidate);
            return candidate;
        }
        if (!isTaken(candidate)) {
            reserved_.insert(candidate);
            return candidate;
        }
        candidateFolder = joinedPath(candidateFolder, kNextCopyFolder);
    }
}

QString FileStorageManager::createMediaFilePath(const QString& kind, const QString& jobId,
                                                const QString& fileName) {
    return createUniqueFilePath(joinedPath(jobFolder(jobId), kind), fileName);
}

QCoro::Task<QString> FileStorageManager::getPhotoPath(QString jobId, QString fileName) {
    co_return createMediaFilePath(kPhotos, jobId, fileName);
}

QCoro::Task<QString> FileStorageManager::getVideoPath(QString jobId, QString fileName) {
    co_return createMediaFilePath(kVideos, jobId, fileName);
}

QCoro::Task<QString> FileStorageManager::getSignaturePath(QString jobId, QString fileName) {
    co_return createMediaFilePath(kSignatures, jobId, fileName);
}

QCoro::Task<QString> FileStorageManager::getMapPath(QString jobId, QString /*fileName*/) {
    // The name asked for is ignored; a second map of the same job goes to map/0/location.txt.
    co_return createMediaFilePath(kMap, jobId, kMapFileName);
}

QCoro::Task<QString> FileStorageManager::getMediaFolder(QString jobId) {
    co_return jobFolder(jobId);
}

QCoro::Task<QString> FileStorageManager::getAttachmentsPath(QString fileName) {
    const QString code = erpInstanceCode();
    const IPlatform& platform = Platform::current();
    SharedDataFolder::resolve(platform);
    co_return createUniqueFilePath(attachmentsFolder(platform, code), safeAttachmentName(fileName));
}

QCoro::Task<void> FileStorageManager::deleteJobFilesFolder(QString jobId) {
    QDir folder(jobFolder(jobId));
    if (folder.exists()) {
        folder.removeRecursively();
    }
    co_return;
}

QCoro::Task<bool> FileStorageManager::holdsJobFiles(QString jobId) {
    // Links count: whatever deleting the folder would remove is the job's.
    QDirIterator entries(jobFolder(jobId), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    // A missing folder has no entries and gives false, and so does one that holds nothing but
    // empty folders.
    co_return entries.hasNext();
}

// Gives back a name whose file was never written; a file that does exist still keeps its path
// taken.
void FileStorageManager::releasePath(const QString& path) {
    reserved_.remove(path);
}

}  // namespace tarnwell
