#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace tarnwell {

// The colours of location symbology, read from the colour texts of locations, their types and
// their renderers.
class StyleHelper {
public:
    // Blue, for a colour text that is missing or cannot be read.
    static constexpr QRgb kFallbackColor = 0xFF2196F3;

    // The text upper-cased with every "#" taken out, wherever it stands; six digits left are
    // opaque ("FF" in front), any other count is read as it is. The lowest 32 bits of the
    // hexadecimal number are alpha, red, green and blue, so "FFF" is a transparent 0x00000FFF.
    // Absent or empty text, any character that is not a hexadecimal digit (a sign or a blank
    // too) or more than 16 digits gives the fallback blue.
    static QColor colorFromHex(const std::optional<QString>& text);
};

}  // namespace tarnwell
