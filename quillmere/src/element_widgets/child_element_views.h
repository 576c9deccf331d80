#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/registry/apply_repeater_extension.h"

namespace quillmere {

class DynamicWidget;

// The views of one element's children, kept across builds so focus, typing and scroll survive.
class ChildElementViews {
public:
    using Children = ApplyRepeaterExtension::Children;
    // The context (its parent widget included) a child is built in, by its place.
    using PlaceOf = std::function<ElementContext(std::size_t index, const ElementData& child)>;

    // The element's child definitions, read again only when its definition of them changes: an
    // element without an id gets a new one at every reading, and would lose its view and its
    // answer at every rebuild.
    const Children& definitions(const ElementData& element);

    // Each given child's data made again (args evaluated anew, with the enclosing repeater
    // instance's prefix when there is one) and its view built; a kept view of the same type and
    // id takes the new data in place. Views of children no longer given are destroyed.
    void rebuild(const Children& children, const PlaceOf& placeOf);
    // Kept views take new surroundings; those whose values differ refresh.
    void updateContexts(const PlaceOf& placeOf);

    // In the order given to the last rebuild.
    std::vector<QWidget*> views() const;
    std::vector<DynamicWidget*> elements() const;
    bool isBuilt() const { return built_; }

private:
    QWidget* buildChild(const ElementData& child, const ElementContext& where,
                        std::vector<QPointer<QWidget>>& old) const;

    std::optional<Value> readFrom_;
    Children definitions_;
    Children shown_;
    std::vector<QPointer<QWidget>> views_;
    bool built_ = false;
};

}  // namespace quillmere
