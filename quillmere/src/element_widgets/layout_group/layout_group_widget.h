#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"

namespace quillmere {

// "layout_group".
class LayoutGroupWidget final : public LayoutGroupWidgetState {
    Q_OBJECT

public:
    using LayoutGroupWidgetState::LayoutGroupWidgetState;
};

}  // namespace quillmere
