#include "quillmere/src/custom_widgets/map/track_file_writer.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillmere {

namespace {

QHash<QString, std::weak_ptr<TrackFileWriter>>& trackWriters() {
    static QHash<QString, std::weak_ptr<TrackFileWriter>> writers;
    return writers;
}

// One thread for all track files: a writer has one write in flight at a time, so each file's
// appends keep their order.
QThreadPool& trackWritingPool() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool();
        made->setMaxThreadCount(1);
        return made;
    }();
    return *pool;
}

bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Empty when the whole text is on disk, else why not. A write that fails part way is cut off
// again, so that the text, written once more later, does not appear twice.
std::optional<QString> appendToTrackFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return file.errorString();
    }
    const qint64 sizeBefore = file.size();
    if (file.write(text) != text.size() || !file.flush() || !syncToDisk(file)) {
        const QString reason = file.errorString();
        file.resize(sizeBefore);
        return reason;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<TrackFileWriter> TrackFileWriter::forFile(const QString& path) {
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (std::shared_ptr<TrackFileWriter> existing = trackWriters().value(key).lock()) {
        return existing;
    }
    std::shared_ptr<TrackFileWriter> made(new TrackFileWriter(path));
    trackWriters().insert(key, made);
    return made;
}

TrackFileWriter::TrackFileWriter(QString path) : path_(std::move(path)) {
}

TrackFileWriter::~TrackFileWriter() {
    const QString key = QDir::cleanPath(QFileInfo(path_).absoluteFilePath());
    if (trackWriters().value(key).expired()) {
        trackWriters().remove(key);
    }
}

void TrackFileWriter::append(QByteArray text) {
    pending_ += text;
    if (writing_) {
        return;
    }
    writing_ = true;
    static_cast<void>(writePending(shared_from_this()));
}

QCoro::Task<bool> TrackFileWriter::drained() {
    if (writing_) {
        co_await qCoro(this, &TrackFileWriter::idle);
    }
    co_return pending_.isEmpty();
}

QCoro::Task<void> TrackFileWriter::writePending(std::shared_ptr<TrackFileWriter> self) {
    while (!self->pending_.isEmpty()) {
        const QByteArray text = std::exchange(self->pending_, QByteArray());
        self->inFlight_ = text.size();
        const std::optional<QString> failure =
            co_await QtConcurrent::run(&trackWritingPool(), &appendToTrackFile, self->path_, text);
        self->inFlight_ = 0;
        if (failure) {
            self->pending_.prepend(text);
            emit self->appendFailed(*failure);
            break;
        }
    }
    self->writing_ = false;
    emit self->idle();
}

}  // namespace quillmere
