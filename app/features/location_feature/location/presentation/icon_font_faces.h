#pragma once

#include <QRawFont>
#include <QString>
#include <array>
#include <optional>

#include "features/location_feature/location/presentation/icon_face.h"

namespace tarnwell {

// The faces of the icon font in one folder, each loaded from its own file at its first use and
// kept under its catalogue family name. They are never looked up by family in the font
// database: the files name themselves otherwise, and a system font must not stand in.
// UI thread only.
class IconFontFaces {
public:
    explicit IconFontFaces(QString folder) : folder_(std::move(folder)) {}

    // The process's faces: from the folder set before their first use, else from the
    // "fonts/fontawesome" folder of the assets.
    static IconFontFaces& shared();
    static void setSharedFolder(const QString& folder);

    // The loaded face; an invalid font when its file is missing or unreadable, with one warning
    // per face.
    QRawFont face(IconFace face) const;
    // Invalid for a family that is no face of the icon font.
    QRawFont faceOfFamily(const QString& family) const;
    bool isInstalled(IconFace face) const { return this->face(face).isValid(); }

private:
    QRawFont load(IconFace face) const;

    QString folder_;
    mutable std::array<std::optional<QRawFont>, kIconFaces.size()> faces_;
};

}  // namespace tarnwell
