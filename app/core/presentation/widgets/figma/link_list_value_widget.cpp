/*
 * Turns the stored values into link runs through the subclass's style and address functions,
 * either for a caller's view or its own.
 */
#include "link_list_value_widget.h"

namespace tarnwell {

QList<TextRun> LinkListValueWidget::linkRuns(TextRunsView* view, const QWidget* context) const {
    return ContactLinks::listRuns(values_, runOf_, addressOf_, view, context);
}

QWidget* LinkListValueWidget::build(const QWidget* context) const {
    return ContactLinks::list(
        [this](TextRunsView* view, const QWidget* at) { return linkRuns(view, at); }, context);
}

}  // namespace tarnwell
