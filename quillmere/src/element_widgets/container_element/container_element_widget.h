#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_widget_state.h"

namespace quillmere {

// "container_element": a plain column of its children.
class ContainerElementWidget final : public ContainerElementWidgetState {
    Q_OBJECT

public:
    using ContainerElementWidgetState::ContainerElementWidgetState;
};

}  // namespace quillmere
