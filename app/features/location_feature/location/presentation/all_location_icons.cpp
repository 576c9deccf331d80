/*
 * Builds the location icon catalogue from a constant table and finds entries in it by title. A
 * first pass over the table settles which icon faces are needed and installed, and a second makes
 * one entry per table row, with a placeholder where the glyph cannot be drawn. The list and its
 * title index are each built once, on first use, and kept for the life of the process. The index
 * stores positions in that list, so the list must keep its order and size.
 */
#include "features/location_feature/location/presentation/all_location_icons.h"

#include <QHash>
#include <array>

#include "features/location_feature/location/presentation/icon_font_faces.h"
#include "features/location_feature/location/presentation/location_icon_table.h"

namespace tarnwell {

namespace {

// The faces that draw at least one entry; faces no entry needs are never loaded, so a build
// without the paid faces warns of nothing.
std::array<bool, kIconFaces.size()> installedFacesOfDrawableEntries(const IconFontFaces& faces) {
    std::array<bool, kIconFaces.size()> needed{};
    for (int index = 0; index < kLocationIconCount; ++index) {
        const LocationIconTableEntry& entry = kLocationIconTable[index];
        needed[static_cast<std::size_t>(entry.face)] |= entry.drawable;
    }
    std::array<bool, kIconFaces.size()> installed{};
    for (IconFace face : kIconFaces) {
        const auto slot = static_cast<std::size_t>(face);
        // The order of the operands matters: a face that no drawable entry needs is not even asked
        // for.
        installed[slot] = needed[slot] && faces.isInstalled(face);
    }
    return installed;
}

// Lower-cased title to the position of its first entry.
QHash<QString, qsizetype> firstPositionsByLowerCaseTitle(const QList<FontAwesomeIcon>& icons) {
    QHash<QString, qsizetype> positions;
    positions.reserve(icons.size());
    for (qsizetype position = 0; position < icons.size(); ++position) {
        const QString lowerCaseTitle = icons[position].title().toLower();
        // Inserting an existing key in a QHash replaces its value, so without this test the last
        // duplicate would win. With equal titles at positions 4 and 9, 4 is kept.
        if (!positions.contains(lowerCaseTitle)) {
            positions.insert(lowerCaseTitle, position);
        }
    }
    return positions;
}

const QHash<QString, qsizetype>& lowerCaseTitlePositions() {
    static const QHash<QString, qsizetype> positions =
        firstPositionsByLowerCaseTitle(allLocationIcons());
    return positions;
}

}  // namespace

QList<FontAwesomeIcon> buildLocationIcons(const IconFontFaces& faces) {
    const auto installed = installedFacesOfDrawableEntries(faces);
    // The family names are made once per face; the entries then share these strings instead of
    // each building its own.
    std::array<QString, kIconFaces.size()> families;
    for (IconFace face : kIconFaces) {
        families[static_cast<std::size_t>(face)] = iconFaceFamily(face);
    }
    QList<FontAwesomeIcon> icons;
    icons.reserve(kLocationIconCount);
    for (int index = 0; index < kLocationIconCount; ++index) {
        const LocationIconTableEntry& entry = kLocationIconTable[index];
        const auto face = static_cast<std::size_t>(entry.face);
        // The title refers to the table's constant text, which lives as long as the process.
        const QString title = QString::fromRawData(
            reinterpret_cast<const QChar*>(kLocationIconTitles + entry.titleOffset),
            entry.titleLength);
        // The glyph is a placeholder unless the entry is drawable and its face installed. The
        // entry is added either way, so list positions match table rows.
        icons.emplace_back(
            IconGlyph(families[face], entry.codePoint, !(entry.drawable && installed[face])),
            title);
    }
    return icons;
}

const QList<FontAwesomeIcon>& allLocationIcons() {
    static const QList<FontAwesomeIcon> icons = buildLocationIcons(IconFontFaces::shared());
    return icons;
}

const FontAwesomeIcon* locationIconByLowerCaseTitle(const QString& lowerCaseTitle) {
    const auto& positions = lowerCaseTitlePositions();
    const auto found = positions.constFind(lowerCaseTitle);
    // The pointer refers into the static list, which is not changed after it is built, so callers
    // may keep it without owning it.
    return found == positions.cend() ? nullptr : &allLocationIcons()[*found];
}

const FontAwesomeIcon* solidLocationIcon(QStringView iconName) {
    // For example "House" gives "solidhouse", which finds the title "solidHouse". An empty name
    // looks up plain "solid".
    return locationIconByLowerCaseTitle(QStringLiteral("solid") + iconName.toString().toLower());
}

const FontAwesomeIcon* drawnLocationIcon(const FontAwesomeIcon* icon) {
    return icon != nullptr && !icon->iconData().isPlaceholder() ? icon : nullptr;
}

}  // namespace tarnwell
