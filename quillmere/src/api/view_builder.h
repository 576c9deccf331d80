#pragma once

#include <functional>
#include <memory>

#include "src/registry/element_view.h"
#include "src/registry/view_context.h"

namespace quillmere {

// Builds a view for the context it is given; each call gives a fresh view.
using ViewBuilder = std::function<std::unique_ptr<ElementView>(ViewContext& context)>;

}  // namespace quillmere
