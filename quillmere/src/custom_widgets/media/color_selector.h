#pragma once

#include <QColor>
#include <array>
#include <functional>

#include "quillmere/src/custom_widgets/media/pen_choice_pill.h"

namespace quillmere {

// The pen colours as 24-pixel discs; the current colour is selected, a tap calls the setter.
class ColorSelector final : public PenChoicePill {
    Q_OBJECT

public:
    static inline const std::array<QColor, 5> kColors = {
        QColor(0xE6, 0x00, 0x60), QColor(0xF0, 0xB0, 0x2C), QColor(0x00, 0xD1, 0xC4),
        QColor(0x76, 0xC4, 0xFF), QColor(0xFF, 0xFF, 0xFF)};

    ColorSelector(const QColor& current, std::function<void(const QColor&)> setter,
                  QWidget* parent = nullptr);

    void setCurrent(const QColor& color);
};

}  // namespace quillmere
