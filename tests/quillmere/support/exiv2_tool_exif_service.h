#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "quillmere/src/core/device_service_error.h"
#include "quillmere/src/core/i_exif_service.h"
#include "test_deadline.h"

namespace quillmere::testing {

// EXIF attributes through the exiv2 tool, for engine tests that cannot reach the EXIF plug-in:
// the caption (ImageDescription) and the orientation are read and written in the file itself.
// A file the tool cannot read fails as the plug-in does ("file_not_found", "unsupported").
class Exiv2ToolExifService final : public IExifService {
public:
    [[nodiscard]] QCoro::Task<ValueMap> readAttributes(QString path) override {
        checkReadable(path);
        const QString printed = run({QStringLiteral("-q"), QStringLiteral("-Pkt"), path}, true);
        ValueMap attributes;
        for (const QString& line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString key = line.section(QLatin1Char(' '), 0, 0);
            const QString value = line.mid(key.size()).trimmed();
            if (key == QStringLiteral("Exif.Image.ImageDescription")) {
                attributes.insert(QStringLiteral("ImageDescription"), value);
            } else if (key == QStringLiteral("Exif.Image.Orientation")) {
                attributes.insert(QStringLiteral("Orientation"), value);
            }
        }
        ++reads;
        co_return attributes;
    }
    [[nodiscard]] QCoro::Task<void> writeAttributes(QString path, ValueMap attributes) override {
        checkReadable(path);
        if (refuseWrites) {
            throw DeviceServiceError(QStringLiteral("exif_failed"), QStringLiteral("refused"));
        }
        const Value caption = attributes.value(QStringLiteral("ImageDescription"));
        const QString text = caption.asText() ? *caption.asText() : QString();
        // The tool takes no empty text: an empty caption removes the attribute, which reads the
        // same.
        const QString command =
            text.isEmpty() ? QStringLiteral("del Exif.Image.ImageDescription")
                           : QStringLiteral("set Exif.Image.ImageDescription Ascii ") + text;
        run({QStringLiteral("-M"), command, path}, false);
        writes << text;
        co_return;
    }

    int reads = 0;
    QStringList writes;
    bool refuseWrites = false;

private:
    static void checkReadable(const QString& path) {
        if (!QFileInfo::exists(path)) {
            throw DeviceServiceError(QStringLiteral("file_not_found"), path);
        }
    }
    static QString run(const QStringList& arguments, bool reading) {
        QProcess tool;
        tool.start(QStringLiteral("exiv2"), arguments);
        tool.waitForFinished(tarnwell::testing::remainingTestWaitMs());
        const QString out = QString::fromUtf8(tool.readAllStandardOutput());
        // Reading a JPEG without EXIF data ends with 253 and prints nothing.
        const bool noExif = reading && tool.exitCode() == 253;
        if (tool.exitStatus() != QProcess::NormalExit || (tool.exitCode() != 0 && !noExif)) {
            throw DeviceServiceError(QStringLiteral("unsupported"),
                                     QString::fromUtf8(tool.readAllStandardError()));
        }
        return out;
    }
};

}  // namespace quillmere::testing
