#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace quillmere {

class InputDecorator;

// An input decorator around one control, placed at the start or the end of the box with 16
// of space on its far side; a tap anywhere on the frame outside the control signals tapped
// while the frame is enabled. The frame shows a click cursor and takes no focus of its own.
class TappableInputFrame final : public TappableWidget {
    Q_OBJECT

public:
    enum class Place { start, end };

    // The frame owns the control.
    TappableInputFrame(QWidget* control, Place place, QWidget* parent = nullptr);

    InputDecorator* decorator() const { return decorator_; }
    QWidget* control() const { return control_; }

private:
    InputDecorator* decorator_;
    QWidget* control_;
};

}  // namespace quillmere
