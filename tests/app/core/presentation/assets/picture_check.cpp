/*
 * Turns an asset key into a file, tells what is wrong with that file, and collects the keys to be
 * checked. A check first settles where the key lives, then whether the file exists, and then goes
 * by its suffix to the SVG or the PNG rules; the first fault found ends it and becomes the
 * message. The collecting side reads C++ sources as text and adds the keys that exist only as
 * composed names. No state is kept between calls apart from constants and the compiled pattern.
 */
#include "picture_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>

#include "core/presentation/assets/expected_pictures.h"
#include "quillmere/src/constants/icon_names.h"

namespace tarnwell::testing {

namespace {

const QString kPackagesPrefix = QStringLiteral("packages/");

bool hasProportions(const QSizeF& size, int width, int height) {
    return !size.isEmpty()
           && std::abs(size.width() * height - size.height() * width)
                  <= 0.01 * size.height() * width;
}

QString proportionsText(const QSizeF& size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString svgProblem(const QString& key, const QString& file, int width, int height) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        return key + QStringLiteral(": no readable SVG drawing at ") + file;
    }
    // The proportions come from the view box, the area the drawing is scaled from when rendered.
    const QSizeF size = renderer.viewBoxF().size();
    if (!hasProportions(size, width, height)) {
        return key + QStringLiteral(": drawn ") + proportionsText(size)
               + QStringLiteral(", expected proportions %1 : %2").arg(width).arg(height);
    }
    return {};
}

// The decoded size of a PNG, or an empty size when the file does not decode.
QSize decodedSize(const QString& file) {
    QImageReader reader(file, "png");
    // Decodes the pixels instead of asking for the size in the header, so a file with a good
    // header and broken data counts as unreadable.
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

QString pngProblem(const QString& key, const QString& file, int width, int height) {
    const QSize single = decodedSize(file);
    if (single.isEmpty()) {
        return key + QStringLiteral(": no decodable PNG at ") + file;
    }
    if (!hasProportions(single, width, height)) {
        return key
               + QStringLiteral(": %1 pixels, expected proportions %2 : %3")
                     .arg(proportionsText(single))
                     .arg(width)
                     .arg(height);
    }
    const QFileInfo info(file);
    // The variant has the same name one folder deeper: images/a.png goes with images/2.0x/a.png.
    const QString variant = info.dir().filePath(QStringLiteral("2.0x/") + info.fileName());
    // A missing or undecodable variant has the empty size, which never equals twice a size already
    // known not to be empty. So one comparison covers absent, broken and wrongly sized: 10 by 10
    // asks for exactly 20 by 20.
    if (decodedSize(variant) != single * 2) {
        return key + QStringLiteral(": no 2.0x variant of twice the size at ") + variant;
    }
    return {};
}

}  // namespace

// The ":/" puts the key into Qt's resource system, where the asset folder plays no part.
QString pictureFileOf(const QString& assetFolder, const QString& key) {
    return key.startsWith(kPackagesPrefix) ? QStringLiteral(":/") + key
                                           : QDir(assetFolder).filePath(key);
}

QString pictureProblem(const QString& assetFolder, const QString& key, int width, int height) {
    const QString file = pictureFileOf(assetFolder, key);
    // Asked first so that an absent file is reported as missing and not as unreadable.
    if (!QFile::exists(file)) {
        return key + QStringLiteral(": missing, no file at ") + file;
    }
    if (key.endsWith(QStringLiteral(".svg"))) {
        return svgProblem(key, file, width, height);
    }
    if (key.endsWith(QStringLiteral(".png"))) {
        return pngProblem(key, file, width, height);
    }
    return key + QStringLiteral(": neither SVG nor PNG");
}

QStringList assetKeysInCode(const QStringList& sourceFolders) {
    // Matches a whole quoted literal and captures it without its quotes. The raw string needs the
    // "re" delimiter because the pattern itself contains a bracket followed by a quote.
    static const QRegularExpression literal(
        QStringLiteral(R"re("((?:packages/\w+/)?assets/[\w./-]+\.(?:svg|png))")re"));
    QStringList keys;
    for (const QString& folder : sourceFolders) {
        QDirIterator sources(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            if (!source.open(QIODevice::ReadOnly)) {
                continue;
            }
            while (!source.atEnd()) {
                // Matching goes line by line, so a key is found only when its literal stands on
                // one line.
                const QString line = QString::fromUtf8(source.readLine()).trimmed();
                // Comments give examples, not keys.
                if (line.startsWith(QStringLiteral("//"))) {
                    continue;
                }
                for (const QRegularExpressionMatch& match : literal.globalMatch(line)) {
                    keys.append(match.captured(1));
                }
            }
        }
    }
    // These keys are put together at run time, so no literal in the sources spells them out.
    for (const QString& name : quillmere::IconNames::all()) {
        keys.append(quillmere::IconNames::assetFolder + name + QStringLiteral(".svg"));
    }
    keys.removeDuplicates();
    // Files are visited in whatever order the folder gives them; sorting makes the result the same
    // on every machine.
    keys.sort();
    return keys;
}

QStringList allPictureKeys(const QStringList& sourceFolders) {
    QStringList keys = assetKeysInCode(sourceFolders);
    for (const ExpectedPicture& picture : kExpectedPictures) {
        keys.append(QString::fromLatin1(picture.key));
    }
    // Needed again, as most keys can be both listed by hand and found in the code.
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

}  // namespace tarnwell::testing
