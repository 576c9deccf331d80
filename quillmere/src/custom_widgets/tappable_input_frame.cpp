/*
 * Builds a tappable frame by nesting a row with the control inside an input decorator that fills
 * the frame; presses the children leave unaccepted travel up to the frame, where the base class
 * turns them into taps.
 */
#include "quillmere/src/custom_widgets/tappable_input_frame.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/input_decorator.h"

namespace quillmere {

namespace {

constexpr int kFrameControlGap = 16;

}  // namespace

TappableInputFrame::TappableInputFrame(QWidget* control, Place place, QWidget* parent)
    : TappableWidget(parent), decorator_(new InputDecorator(this)), control_(control) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(decorator_);
    auto* row = new QWidget();
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    // The stretch takes the spare width and so pushes the control to the other side.
    if (place == Place::end) {
        line->addStretch(1);
        line->addWidget(control);
        line->addSpacing(kFrameControlGap);
    } else {
        line->addWidget(control);
        line->addSpacing(kFrameControlGap);
        line->addStretch(1);
    }
    decorator_->setInput(row);
}

}  // namespace quillmere
