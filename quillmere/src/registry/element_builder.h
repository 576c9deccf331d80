#pragma once

#include <functional>
#include <memory>

#include "quillmere/src/core/value.h"
#include "quillmere/src/registry/element_view.h"

namespace quillmere {

class ElementData;
class OvJsonWidgetRegistry;
class ViewContext;

// What the builders table makes of an element's evaluated arguments: the maker of its view.
class ElementBuilder {
public:
    virtual ~ElementBuilder() = default;

    virtual std::unique_ptr<ElementView> build(ViewContext& context,
                                               const std::shared_ptr<const ElementData>& data) = 0;
};

// A row of the builders table: the element kind's dynamicForm(args, registry).
using BuilderFunction =
    std::function<std::shared_ptr<ElementBuilder>(const ValueMap& args, OvJsonWidgetRegistry&)>;

}  // namespace quillmere
