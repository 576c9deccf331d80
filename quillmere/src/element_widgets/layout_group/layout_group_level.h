#pragma once

#include <QColor>
#include <optional>

namespace quillmere {

class ElementContext;

// How deep a view lies in nested layout groups. Only a group's body counts: views in the body
// of an outermost group find level 2, in a group inside that one level 3, and so on; views
// outside any group find none, which counts as odd. Nested groups alternate their shades.
class LayoutGroupLevel {
public:
    static std::optional<int> maybeOf(const ElementContext& context);
    static bool isOddLevel(const ElementContext& context);
    // The level of a group's body: the level around (1 when none) plus 1.
    static int nestedLevel(const ElementContext& context);
    // A group's header: #F5F5F5 at an odd level, white at an even one.
    static QColor headerColor(const ElementContext& context);
    // A group's body: the theme's shadow colour (black when none) at an odd level, its surface
    // colour at an even one.
    static QColor backgroundColor(const ElementContext& context);
    // What a choice control sits on inside a group: #F5F5F5 at an even level, white at an odd
    // one and outside any group.
    static QColor fieldShade(const ElementContext& context);
};

}  // namespace quillmere
