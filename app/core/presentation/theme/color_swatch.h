#pragma once

#include <QColor>
#include <map>

namespace tarnwell {

// A colour with its shades, by shade number.
class ColorSwatch {
public:
    ColorSwatch(QColor primary, std::map<int, QColor> shades)
        : primary_(primary), shades_(std::move(shades)) {}

    QColor color() const { return primary_; }
    // An invalid colour for a shade the swatch does not have.
    QColor shade(int number) const {
        auto found = shades_.find(number);
        return found == shades_.end() ? QColor() : found->second;
    }
    const std::map<int, QColor>& shades() const { return shades_; }

private:
    QColor primary_;
    std::map<int, QColor> shades_;
};

}  // namespace tarnwell
