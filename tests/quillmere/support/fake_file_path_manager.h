/*
 * Composes media paths as text under a given root and notes the file requests, so a test can check
 * both the resulting path and what was asked for. Nothing is created on disk, so a test that
 * writes to a path has to make its folder first.
 */
#pragma once

#include <QDir>
#include <QStringList>

#include "quillmere/i_file_path_manager.h"

namespace quillmere::testing {

// Media folders under one root, as the application lays them out: <root>/<job>/<kind>/<name>.
class FakeFilePathManager : public IFilePathManager {
public:
    explicit FakeFilePathManager(QString root) : root_(std::move(root)) {}

    [[nodiscard]] QCoro::Task<QString> getPhotoPath(QString jobId, QString fileName) override {
        const QString kind = QStringLiteral("photos");
        QString path = pathIn(jobId, kind, fileName);
        co_return path;
    }
    [[nodiscard]] QCoro::Task<QString> getVideoPath(QString jobId, QString fileName) override {
        const QString kind = QStringLiteral("videos");
        QString path = pathIn(jobId, kind, fileName);
        co_return path;
    }
    [[nodiscard]] QCoro::Task<QString> getSignaturePath(QString jobId, QString fileName) override {
        const QString kind = QStringLiteral("signatures");
        QString path = pathIn(jobId, kind, fileName);
        co_return path;
    }
    // The file name asked for is ignored: with root /r, job 7 gives /r/7/map/location.txt.
    [[nodiscard]] QCoro::Task<QString> getMapPath(QString jobId, QString) override {
        const QString kind = QStringLiteral("map");
        const QString name = QStringLiteral("location.txt");
        QString path = pathIn(jobId, kind, name);
        co_return path;
    }
    // Unlike the file paths, this leaves no entry in requests.
    [[nodiscard]] QCoro::Task<QString> getMediaFolder(QString jobId) override {
        QString folder = root_ + QLatin1Char('/') + jobId;
        co_return folder;
    }

    QStringList requests;

private:
    QString pathIn(const QString& jobId, const QString& kind, const QString& fileName) {
        // Written as kind:job:name, so photo a.jpg of job 7 is noted as photos:7:a.jpg.
        requests << kind + QLatin1Char(':') + jobId + QLatin1Char(':') + fileName;
        return root_ + QLatin1Char('/') + jobId + QLatin1Char('/') + kind + QLatin1Char('/')
               + fileName;
    }

    QString root_;
};

}  // namespace quillmere::testing
