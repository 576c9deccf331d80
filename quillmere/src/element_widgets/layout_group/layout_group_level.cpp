/*
 * Turns the nesting level carried by the element context into alternating group colours. The three
 * colour methods depend only on whether the level is odd, while nestedLevel gives the number that
 * a group's body passes on.
 */
#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/global/form_ui_utils.h"

namespace quillmere {

std::optional<int> LayoutGroupLevel::maybeOf(const ElementContext& context) {
    return context.layoutGroupLevel();
}

bool LayoutGroupLevel::isOddLevel(const ElementContext& context) {
    const std::optional<int> level = maybeOf(context);
    // A missing level is tested first, so the optional is dereferenced only when it holds a value.
    return !level || *level % 2 != 0;
}

int LayoutGroupLevel::nestedLevel(const ElementContext& context) {
    return maybeOf(context).value_or(1) + 1;
}

QColor LayoutGroupLevel::headerColor(const ElementContext& context) {
    return isOddLevel(context) ? QColor(0xF5, 0xF5, 0xF5) : QColor(Qt::white);
}

QColor LayoutGroupLevel::backgroundColor(const ElementContext& context) {
    const EngineTheme::ColorScheme& colors = context.theme().colorScheme;
    // Only parity reaches the helper: levels 3 and 5 both pass 1, levels 2 and 4 both pass 2.
    return FormUiUtils::getLayoutGroupBackgroundColor(isOddLevel(context) ? 1 : 2, colors.shadow,
                                                      colors.surface);
}

QColor LayoutGroupLevel::fieldShade(const ElementContext& context) {
    return isOddLevel(context) ? QColor(Qt::white) : QColor(0xF5, 0xF5, 0xF5);
}

}  // namespace quillmere
