#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace quillmere {

class IFilePathManager;

// Answer data names files by full path, and stored or downloaded answers can name any path; so
// every media path is checked to lie under the job's media folder before a file is read,
// written, thumbnailed, deleted or uploaded.
class MediaPathGuard {
public:
    explicit MediaPathGuard(QString mediaFolder);

    [[nodiscard]] static QCoro::Task<MediaPathGuard> forJob(
        std::shared_ptr<IFilePathManager> filePathManager, QString jobId);

    const QString& mediaFolder() const { return mediaFolder_; }

    // Whether the path names a file under the media folder, once "..", "." and symbolic links of
    // the existing part are resolved.
    bool allows(const QString& path) const;
    // Throws UnsafeMediaPathException when the path is not allowed.
    void check(const QString& path) const;

private:
    // The absolute path with its existing part resolved; none when a ".." follows a part that
    // does not exist yet, which cannot be judged.
    static std::optional<QString> resolved(const QString& path);

    QString mediaFolder_;
    std::optional<QString> resolvedFolder_;
};

}  // namespace quillmere
