#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"

namespace quillmere {

// "accordion_child": the content of one accordion panel, drawn as a layout group.
class AccordionChildWidget final : public LayoutGroupWidgetState {
    Q_OBJECT

public:
    using LayoutGroupWidgetState::LayoutGroupWidgetState;
};

}  // namespace quillmere
