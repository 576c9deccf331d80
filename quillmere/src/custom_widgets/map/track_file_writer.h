#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

namespace quillmere {

// The one writer of a track file: appends go to the end of the file in the order they were
// asked for, one after another on a worker, each flushed to disk before the next starts; the
// file is created when missing. An append that cannot be written keeps its text, which is
// written before the text of the next append, so a passing error loses nothing.
class TrackFileWriter : public QObject, public std::enable_shared_from_this<TrackFileWriter> {
    Q_OBJECT

public:
    // The writer of the file while anyone holds it, else a new one. UI thread only.
    static std::shared_ptr<TrackFileWriter> forFile(const QString& path);
    ~TrackFileWriter() override;

    const QString& path() const { return path_; }
    // Returns at once.
    void append(QByteArray text);
    // The text asked for and not yet on disk, a failed append's included.
    qsizetype pendingBytes() const { return pending_.size() + inFlight_; }
    bool isWriting() const { return writing_; }
    // Completes once every append asked for until now has been written or has failed; true
    // when nothing is left unwritten.
    [[nodiscard]] QCoro::Task<bool> drained();

signals:
    void appendFailed(const QString& reason);
    // Nothing is being written.
    void idle();

private:
    explicit TrackFileWriter(QString path);

    // Writes what is pending until nothing is, or an append fails; keeps the writer alive.
    [[nodiscard]] static QCoro::Task<void> writePending(std::shared_ptr<TrackFileWriter> self);

    QString path_;
    QByteArray pending_;
    qsizetype inFlight_ = 0;
    bool writing_ = false;
};

}  // namespace quillmere
