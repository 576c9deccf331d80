#pragma once

#include <QColor>
#include <QString>
#include <concepts>
#include <memory>

#include "features/location_feature/location/presentation/icon_glyph.h"

namespace tarnwell {

class MarkerView;

// Anything that exposes a text title, as the order by title accepts it.
template <typename T>
concept HasTextTitle = requires(const T& value) {
    { value.title() } -> std::convertible_to<QString>;
};

// An entry of the location icon catalogue: a glyph of the icon font and the title under which
// location symbology finds it. Immutable; equal when glyph and title are equal.
class FontAwesomeIcon final {
public:
    FontAwesomeIcon(IconGlyph iconData, QString title)
        : iconData_(std::move(iconData)), title_(std::move(title)) {}

    const IconGlyph& iconData() const { return iconData_; }
    const QString& title() const { return title_; }

    // -1, 0 or 1: this entry's title against the other's, by UTF-16 code units, with no case
    // folding or locale, so "solidHouse" sorts before "solidHouseChimney" and capitals first.
    template <HasTextTitle Other>
    int compareTo(const Other& other) const {
        return compareTitles(title_, QString(other.title()));
    }
    // The comparison bound to this entry.
    auto compareToFunction() const {
        return [self = *this](const HasTextTitle auto& other) {
            return self.compareTo(other);
        };
    }

    // A new pin marker of this entry in the colour, `size` logical pixels square: the pin frame
    // tinted with the colour, and near its top a black disc (light colours) or a white one (dark
    // colours) that carries the glyph in the colour. Never null.
    std::shared_ptr<const MarkerView> getIconWidget(const QColor& color, double size) const;

    // "IconDefinition{iconData: <glyph>, title: <title>}"
    QString toString() const;

    bool operator==(const FontAwesomeIcon&) const = default;

private:
    static int compareTitles(const QString& mine, const QString& theirs);

    IconGlyph iconData_;
    QString title_;
};

// The glyph's hash combined with the title's by exclusive or.
std::size_t qHash(const FontAwesomeIcon& icon, std::size_t seed = 0);

}  // namespace tarnwell
