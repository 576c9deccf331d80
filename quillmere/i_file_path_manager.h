#pragma once

#include <QCoroTask>
#include <QString>

namespace quillmere {

// Where the engine writes a job's media files; the application implements it and hands it to
// every engine it opens. Each path operation gives the full path for a new file of that name,
// which the engine then creates with any missing folders. The job id is its decimal text.
class IFilePathManager {
public:
    virtual ~IFilePathManager() = default;

    [[nodiscard]] virtual QCoro::Task<QString> getPhotoPath(QString jobId, QString fileName) = 0;
    [[nodiscard]] virtual QCoro::Task<QString> getVideoPath(QString jobId, QString fileName) = 0;
    [[nodiscard]] virtual QCoro::Task<QString> getSignaturePath(QString jobId,
                                                                QString fileName) = 0;
    [[nodiscard]] virtual QCoro::Task<QString> getMapPath(QString jobId, QString fileName) = 0;
    // The job's media folder, under which all four kinds of path lie: media paths read from
    // answers are only used when they lie under it.
    [[nodiscard]] virtual QCoro::Task<QString> getMediaFolder(QString jobId) = 0;
};

}  // namespace quillmere
