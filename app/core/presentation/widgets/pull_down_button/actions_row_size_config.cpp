/*
 * Keeps an entry size as a dynamic property on a row and finds it by walking up the parents.
 */
#include "actions_row_size_config.h"

#include <QVariant>
#include <QWidget>

namespace tarnwell {

namespace {

const char* const kRowSize = "tarnwellActionsRowSize";

}  // namespace

void ActionsRowSizeConfig::set(QWidget* row, ElementSize::Value size) {
    row->setProperty(kRowSize, int(size));
}

ElementSize::Value ActionsRowSizeConfig::of(const QWidget* view) {
    // The walk starts at the view itself, so its own size wins over that of a row further out.
    for (const QWidget* at = view; at != nullptr; at = at->parentWidget()) {
        const QVariant size = at->property(kRowSize);
        if (size.isValid()) {
            return ElementSize::Value(size.toInt());
        }
    }
    return ElementSize::large;
}

}  // namespace tarnwell
