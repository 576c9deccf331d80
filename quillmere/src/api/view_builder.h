#pragma once

#include <functional>
#include <memory>

#include "quillmere/src/registry/element_view.h"
#include "quillmere/src/registry/view_context.h"

namespace quillmere {

// Builds a view for the context it is given; each call gives a fresh view.
using ViewBuilder = std::function<std::unique_ptr<ElementView>(ViewContext& context)>;

}  // namespace quillmere
