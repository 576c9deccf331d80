/*
 * Turns a JSON map into an input decoration, member by member. Small readers each accept the forms
 * one kind of member may take and return none for anything else, so a wrong type is treated like a
 * missing member and does not fail the whole decoration. fromJson() only looks up the keys and
 * assembles the results.
 */
#include "quillmere/src/custom_widgets/input_decoration.h"

#include "quillmere/src/core/value.h"

namespace quillmere {

namespace {

std::optional<QString> readDecorationText(const ValueMap& json, const QString& key) {
    const Value* member = json.find(key);
    const QString* text = member ? member->asText() : nullptr;
    return text ? std::optional<QString>(*text) : std::nullopt;
}

std::optional<double> readDecorationNumber(const Value& value) {
    // Whole and decimal numbers are separate kinds of value, so both have to be tried.
    if (const qint64* whole = value.asInteger()) {
        return static_cast<double>(*whole);
    }
    if (const double* real = value.asDecimal()) {
        return *real;
    }
    return std::nullopt;
}

std::optional<QColor> readDecorationColor(const Value& value) {
    if (const QString* text = value.asText()) {
        const QColor color = QColor::fromString(*text);
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    }
    // The range check comes before the cast, which would otherwise cut a larger number down to 32
    // bits. The top byte is the alpha: 0xFFE60060 is opaque, while 0x00E60060 is fully
    // transparent.
    if (const qint64* whole = value.asInteger(); whole && *whole >= 0 && *whole <= 0xFFFFFFFF) {
        return QColor::fromRgba(static_cast<QRgb>(*whole));
    }
    return std::nullopt;
}

std::optional<QMargins> readDecorationPadding(const Value& value) {
    // One number serves for the four sides, rounded to whole pixels: 8.6 gives 9 on each.
    if (const std::optional<double> all = readDecorationNumber(value)) {
        const int side = qRound(*all);
        return QMargins(side, side, side, side);
    }
    int sides[4] = {0, 0, 0, 0};
    // A list must hold exactly four numbers, in the order left, top, right, bottom; a single bad
    // one discards the whole padding.
    if (const ValueList* list = value.asList(); list && list->size() == 4) {
        for (std::size_t index = 0; index < 4; ++index) {
            const std::optional<double> side = readDecorationNumber((*list)[index]);
            if (!side) {
                return std::nullopt;
            }
            sides[index] = qRound(*side);
        }
        return QMargins(sides[0], sides[1], sides[2], sides[3]);
    }
    // A map is read more leniently than a list: a side without a number counts as 0, so {"left":
    // 16} gives 16, 0, 0, 0.
    if (const ValueMap* map = value.asMap()) {
        const char* const names[4] = {"left", "top", "right", "bottom"};
        for (int index = 0; index < 4; ++index) {
            const std::optional<double> side =
                readDecorationNumber(map->value(QString::fromLatin1(names[index])));
            sides[index] = side ? qRound(*side) : 0;
        }
        return QMargins(sides[0], sides[1], sides[2], sides[3]);
    }
    return std::nullopt;
}

std::optional<InputDecoration::Border> readDecorationBorder(const Value& value) {
    const ValueMap* map = value.asMap();
    // The border may be a plain name or a map with the name under "type". The copy has to outlive
    // name, which points into it.
    const Value kind = map ? map->value(QStringLiteral("type")) : value;
    const QString* name = kind.asText();
    if (!name) {
        return std::nullopt;
    }
    if (*name == QLatin1String("outline")) {
        return InputDecoration::Border::outline;
    }
    if (*name == QLatin1String("underline")) {
        return InputDecoration::Border::underline;
    }
    if (*name == QLatin1String("none")) {
        return InputDecoration::Border::none;
    }
    return std::nullopt;
}

}  // namespace

InputDecoration InputDecoration::fromJson(const ValueMap& json) {
    InputDecoration decoration;
    decoration.labelText = readDecorationText(json, QStringLiteral("labelText"));
    decoration.hintText = readDecorationText(json, QStringLiteral("hintText"));
    decoration.helperText = readDecorationText(json, QStringLiteral("helperText"));
    if (const bool* filled = json.value(QStringLiteral("filled")).asBool()) {
        decoration.filled = *filled;
    }
    decoration.fillColor = readDecorationColor(json.value(QStringLiteral("fillColor")));
    decoration.contentPadding = readDecorationPadding(json.value(QStringLiteral("contentPadding")));
    // An absent or unknown border keeps the default that InputDecoration starts with.
    if (const auto border = readDecorationBorder(json.value(QStringLiteral("border")))) {
        decoration.border = *border;
    }
    return decoration;
}

}  // namespace quillmere
