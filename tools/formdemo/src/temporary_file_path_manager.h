#pragma once

#include <QTemporaryDir>

#include "quillmere/i_file_path_manager.h"

namespace quillmere::formdemo {

// Media folders of a job under a temporary folder that goes with this object:
// <folder>/<jobId>/photos, videos, signatures and map ("location.txt" whatever the name).
class TemporaryFilePathManager final : public IFilePathManager {
public:
    TemporaryFilePathManager();

    const QTemporaryDir& folder() const { return folder_; }

    [[nodiscard]] QCoro::Task<QString> getPhotoPath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getVideoPath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getSignaturePath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getMapPath(QString jobId, QString fileName) override;
    [[nodiscard]] QCoro::Task<QString> getMediaFolder(QString jobId) override;

private:
    QString pathIn(const QString& jobId, const QString& kind, const QString& fileName) const;

    QTemporaryDir folder_;
};

}  // namespace quillmere::formdemo
