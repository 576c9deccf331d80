/*
 * Decides whether a media path lies inside one job's folder. The folder is resolved once, when the
 * guard is built, and a path is resolved the same way when it is tested, so the two compare as
 * plain strings. A path or folder that cannot be resolved is refused.
 */
#include "quillmere/src/core/media_path_guard.h"

#include <QDir>
#include <QFileInfo>

#include "quillmere/i_file_path_manager.h"
#include "quillmere/src/core/unsafe_media_path_exception.h"

namespace quillmere {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

}  // namespace

// mediaFolder_ is declared before resolvedFolder_ and so is initialised first; resolved() reads
// the member, not the moved-from parameter. Swapping the declarations would break this.
MediaPathGuard::MediaPathGuard(QString mediaFolder)
    : mediaFolder_(std::move(mediaFolder)), resolvedFolder_(resolved(mediaFolder_)) {
}

// Taking the manager by value keeps it alive in the coroutine while the folder is awaited.
QCoro::Task<MediaPathGuard> MediaPathGuard::forJob(
    std::shared_ptr<IFilePathManager> filePathManager, QString jobId) {
    QString folder = co_await filePathManager->getMediaFolder(std::move(jobId));
    MediaPathGuard guard(std::move(folder));
    co_return guard;
}

bool MediaPathGuard::allows(const QString& path) const {
    if (!resolvedFolder_ || resolvedFolder_->isEmpty() || path.isEmpty()) {
        return false;
    }
    const std::optional<QString> file = resolved(path);
    if (!file) {
        return false;
    }
    QString folder = *resolvedFolder_;
    // The closing slash makes the prefix end at a folder name: without it, "/m/job1" would also
    // match "/m/job10/a.jpg".
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return file->size() > folder.size() && file->startsWith(folder, kPathCase);
}

void MediaPathGuard::check(const QString& path) const {
    if (!allows(path)) {
        throw UnsafeMediaPathException(path);
    }
}

std::optional<QString> MediaPathGuard::resolved(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // Not QFileInfo::absoluteFilePath: it drops ".." by the text alone, where a link before it
    // leads elsewhere.
    const QString native = QDir::fromNativeSeparators(path);
    const QString absolute =
        QDir::isAbsolutePath(native) ? native : QDir::currentPath() + QLatin1Char('/') + native;
    const QStringList parts = absolute.split(QLatin1Char('/'));
    // The longest leading part that exists is resolved by the file system, links included.
    qsizetype existing = parts.size();
    // With only "/m/job" existing, "/m/job/new/a.jpg" splits into five parts (the first is empty)
    // and the count falls to 3; "new" and "a.jpg" are then appended as text below.
    while (existing > 1 && !QFileInfo::exists(parts.first(existing).join(QLatin1Char('/')))) {
        --existing;
    }
    QString result = QFileInfo(parts.first(existing).join(QLatin1Char('/'))).canonicalFilePath();
    if (result.isEmpty()) {
        result = QDir::rootPath();
    }
    for (qsizetype index = existing; index < parts.size(); ++index) {
        const QString& part = parts[index];
        if (part == QLatin1String("..")) {
            return std::nullopt;
        }
        // Empty parts come from doubled or trailing slashes.
        if (part.isEmpty() || part == QLatin1String(".")) {
            continue;
        }
        if (!result.endsWith(QLatin1Char('/'))) {
            result += QLatin1Char('/');
        }
        result += part;
    }
    return result;
}

}  // namespace quillmere
