#pragma once

#include <array>
#include <functional>

#include "quillmere/src/custom_widgets/media/pen_choice_pill.h"

namespace quillmere {

// The pen widths as their pen-size icons; the current width is selected, a tap calls the setter.
class StrokeWidthSelector final : public PenChoicePill {
    Q_OBJECT

public:
    static constexpr std::array<double, 5> kWidths = {1, 3, 5, 8, 12};

    StrokeWidthSelector(double current, std::function<void(double)> setter,
                        QWidget* parent = nullptr);

    void setCurrent(double width);
};

}  // namespace quillmere
