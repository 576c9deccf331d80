/*
 * Streams the source into a QSaveFile piece by piece and commits once at the end, so the target
 * path changes only at the commit. Failures travel as exceptions that carry a readable text. Off
 * the calling thread, the worker returns that text through a future and the awaiting coroutine
 * throws it anew, an empty text standing for success.
 */
#include "quillmere/src/custom_widgets/media/whole_file_copy.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent>
#include <stdexcept>

namespace quillmere {

namespace {

// 1,048,576 bytes at a time, which bounds the memory held: a file of two and a half such pieces
// takes three reads.
constexpr qint64 kWholeCopyChunk = 1 << 20;

[[noreturn]] void failWholeCopy(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

void copyChunks(QFile& input, QSaveFile& output, const QString& target) {
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kWholeCopyChunk);
        // An empty read alone is no failure, so the error state decides; without an error, zero
        // bytes are written and the loop asks for the end again.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            failWholeCopy(QStringLiteral("The file %1 cannot be read: %2")
                              .arg(input.fileName(), input.errorString()));
        }
        if (output.write(chunk) != chunk.size()) {
            // Kept before the cancelling, so that the text tells of the failed write.
            const QString reason = output.errorString();
            output.cancelWriting();
            failWholeCopy(QStringLiteral("The file %1 cannot be written: %2").arg(target, reason));
        }
    }
}

}  // namespace

void copyFileWhole(const QString& source, const QString& target) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        failWholeCopy(
            QStringLiteral("The file %1 cannot be read: %2").arg(source, input.errorString()));
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        failWholeCopy(QStringLiteral("The folder %1 cannot be made").arg(folder));
    }
    QSaveFile output(target);
    // A plain temporary file and rename even where the folder forbids the direct write fallback.
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly)) {
        failWholeCopy(
            QStringLiteral("The file %1 cannot be written: %2").arg(target, output.errorString()));
    }
    copyChunks(input, output, target);
    if (!output.commit()) {
        failWholeCopy(
            QStringLiteral("The file %1 cannot be written: %2").arg(target, output.errorString()));
    }
}

// The paths are taken by value because the coroutine outlives the call once it suspends, and
// references could dangle.
QCoro::Task<void> copyFileWholeOffThread(QString source, QString target) {
    // The worker's failure comes back as its text: an exception must not cross the threads.
    QFuture<QString> copied = QtConcurrent::run([source, target]() -> QString {
        try {
            copyFileWhole(source, target);
            return QString();
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
    });
    const QString failure = co_await copied;
    if (!failure.isEmpty()) {
        failWholeCopy(failure);
    }
}

}  // namespace quillmere
