/*
 * Maps each icon face to its family name and font file name through one constant table indexed by
 * the face's enum value.
 */
#include "features/location_feature/location/presentation/icon_face.h"

namespace tarnwell {

namespace {

struct FaceNames {
    const char* family;
    const char* fileName;
};

// The rows must stand in the order of the IconFace enumerators, because namesOf uses the value as
// index: Brands is 8 and reads the ninth row. A surplus row does not compile, but a missing one
// would leave null names at the end.
constexpr std::array<FaceNames, kIconFaces.size()> kFaceNames = {{
    {"FontAwesomeSolid", "fa-solid-900.ttf"},
    {"FontAwesomeRegular", "fa-regular-400.ttf"},
    {"FontAwesomeLight", "fa-light-300.ttf"},
    {"FontAwesomeThin", "fa-thin-100.ttf"},
    {"FontAwesomeSharpSolid", "fa-sharp-solid-900.ttf"},
    {"FontAwesomeSharpRegular", "fa-sharp-regular-400.ttf"},
    {"FontAwesomeSharpLight", "fa-sharp-light-300.ttf"},
    {"FontAwesomeSharpThin", "fa-sharp-thin-100.ttf"},
    {"FontAwesomeBrands", "fa-brands-400.ttf"},
}};

// There is no range check, so the face must be one of the declared enumerators.
const FaceNames& namesOf(IconFace face) {
    return kFaceNames[static_cast<std::size_t>(face)];
}

}  // namespace

QString iconFaceFamily(IconFace face) {
    return QString::fromLatin1(namesOf(face).family);
}

QString iconFaceFileName(IconFace face) {
    return QString::fromLatin1(namesOf(face).fileName);
}

}  // namespace tarnwell
