/*
 * Swaps the action bar at the top of a column.
 */
#include "quillmere/src/custom_widgets/media/action_bar_slot.h"

#include <QBoxLayout>

#include "quillmere/src/reusable_widgets/action_bar.h"

namespace quillmere {

void ActionBarSlot::show(ActionBar* bar) {
    // Also null when the earlier bar has been destroyed elsewhere.
    if (bar_) {
        column_->replaceWidget(bar_, bar);
        bar_->hide();
        bar_->deleteLater();
    } else {
        column_->insertWidget(0, bar);
    }
    bar_ = bar;
}

}  // namespace quillmere
