/*
 * Loads the icon font's faces from their files on demand and keeps every result in the object, so
 * a file is tried at most once. A lookup by family name is first matched to a face of the
 * catalogue and then takes the same cached path as a lookup by face.
 */
#include "features/location_feature/location/presentation/icon_font_faces.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "core/presentation/assets/app_assets.h"

namespace tarnwell {

namespace {

QString& sharedFolder() {
    static QString folder;
    return folder;
}

}  // namespace

IconFontFaces& IconFontFaces::shared() {
    // The folder is read once, when this static is built at the first call; a later
    // setSharedFolder() no longer reaches these faces.
    static IconFontFaces faces(sharedFolder().isEmpty()
                                   ? AppAssets::path(QStringLiteral("fonts/fontawesome"))
                                   : sharedFolder());
    return faces;
}

void IconFontFaces::setSharedFolder(const QString& folder) {
    sharedFolder() = folder;
}

QRawFont IconFontFaces::face(IconFace face) const {
    auto& slot = faces_[static_cast<std::size_t>(face)];
    // A failed load fills the slot as well, with an invalid font, which is why the file is not
    // tried again and the warning appears once.
    if (!slot) {
        slot = load(face);
    }
    return *slot;
}

QRawFont IconFontFaces::faceOfFamily(const QString& family) const {
    for (IconFace candidate : kIconFaces) {
        if (iconFaceFamily(candidate) == family) {
            return face(candidate);
        }
    }
    return QRawFont();
}

QRawFont IconFontFaces::load(IconFace face) const {
    const QString file =
        folder_.isEmpty() ? QString() : QDir(folder_).filePath(iconFaceFileName(face));
    // The pixel size is set where a glyph is drawn.
    QRawFont font;
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        font.loadFromFile(file, 16, QFont::PreferDefaultHinting);
    }
    if (!font.isValid()) {
        qWarning().noquote() << "Icon face" << iconFaceFamily(face) << "is not installed at"
                             << (file.isEmpty() ? QStringLiteral("(no font folder)") : file)
                             << "- its icons draw as placeholders";
    }
    return font;
}

}  // namespace tarnwell
