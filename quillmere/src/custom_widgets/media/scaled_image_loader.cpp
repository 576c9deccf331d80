/*
 * Reads an image file into memory in chunks, then decodes it from that buffer at a reduced size.
 * load() runs decode() on a pool thread, and decode() asks decodeSize() for the size to request.
 * The two atomics of ImageReadProgress are the only state shared between the worker and a thread
 * that watches it.
 */
#include "quillmere/src/custom_widgets/media/scaled_image_loader.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QFile>
#include <QImageReader>
#include <QtConcurrent>
#include <cmath>

namespace quillmere {

namespace {

constexpr qint64 kScaledLoaderChunk = 256 * 1024;

// The file's bytes, read in chunks so that the progress moves.
QByteArray readWithProgress(const QString& path, ImageReadProgress* progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 total = file.size();
    if (progress) {
        // Set before the first chunk, so a watcher can show a true fraction from then on.
        progress->total = total;
    }
    QByteArray bytes;
    bytes.reserve(total);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kScaledLoaderChunk);
        if (chunk.isEmpty()) {
            break;
        }
        bytes += chunk;
        if (progress) {
            progress->read = bytes.size();
        }
    }
    return bytes;
}

}  // namespace

double ImageReadProgress::fraction() const {
    const qint64 expected = total.load();
    // With 1048576 bytes expected, the first chunk of 262144 gives 0.25. Before the size is known
    // this is 0 / 1, not a division by zero.
    return static_cast<double>(read.load()) / static_cast<double>(expected > 0 ? expected : 1);
}

QSize ScaledImageLoader::decodeSize(QSize stored, bool turned, QSize box, ImageFit fit) {
    if (!stored.isValid() || stored.isEmpty() || box.isEmpty()) {
        return stored;
    }
    // The box is compared with the upright picture, but the result is in stored orientation. A
    // stored 4000x2000 that is turned stands 2000x4000; for a 500x500 box the ratios are 0.25 and
    // 0.125, so cover returns 1000x500 and the other fits 500x250.
    const QSize upright = turned ? stored.transposed() : stored;
    const double across = static_cast<double>(box.width()) / upright.width();
    const double down = static_cast<double>(box.height()) / upright.height();
    const double scale = fit == ImageFit::cover ? std::max(across, down) : std::min(across, down);
    if (scale >= 1) {
        return stored;
    }
    return QSize(std::max(1, static_cast<int>(std::ceil(stored.width() * scale))),
                 std::max(1, static_cast<int>(std::ceil(stored.height() * scale))));
}

DecodedImage ScaledImageLoader::decode(const QString& path, QSize box, ImageFit fit,
                                       ImageReadProgress* progress) {
    QByteArray bytes = readWithProgress(path, progress);
    if (bytes.isEmpty()) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The quarter-turn bit is also set in the 270 degree and the mirrored quarter-turn values, so
    // this catches every orientation that swaps width and height.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        reader.setScaledSize(decodeSize(stored, turned, box, fit));
    }
    DecodedImage decoded{reader.read(), turned ? stored.transposed() : stored};
    if (decoded.image.isNull()) {
        decoded.uprightSize = QSize();
    }
    return decoded;
}

QCoro::Task<DecodedImage> ScaledImageLoader::load(QString path, QSize box, ImageFit fit,
                                                  std::shared_ptr<ImageReadProgress> progress) {
    // The future is held before the wait: a capturing closure as a temporary of the awaited
    // expression is destroyed twice by this compiler.
    QFuture<DecodedImage> decoding = QtConcurrent::run(
        [path, box, fit, progress]() { return decode(path, box, fit, progress.get()); });
    DecodedImage image = co_await decoding;
    co_return image;
}

}  // namespace quillmere
