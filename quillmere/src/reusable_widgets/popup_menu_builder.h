#pragma once

#include <QMenu>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The menu of a menu builder such as buildPopupMenu's: one entry per described entry, with its
// label, its value as the action's data, and its height.
class PopupMenuBuilder final {
public:
    // A builder that gives no list of entries makes an empty menu.
    static QMenu* build(const Value& builder, QWidget* parent = nullptr);
};

}  // namespace quillmere
