/*
 * Shows the description as a single link run inside a cell of its own.
 */
#include "email_value_widget.h"

#include <QVBoxLayout>

#include "contact_address.h"
#include "contact_links.h"
#include "contact_styles.h"
#include "text_runs_view.h"

namespace tarnwell {

TextStyle EmailValueWidget::getStyle(const QWidget* context) const {
    return ContactStyles::emailLink(description(), context).style;
}

// The cell is returned without a parent, so the caller has to take it over.
QWidget* EmailValueWidget::build(const QWidget* context) const {
    auto* cell = new QWidget;
    cell->setObjectName(QStringLiteral("emailValueWidget"));
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 8, 0, 0);
    // The view must exist before its run, because linked takes the view too; adding it to the
    // column makes the cell its parent.
    auto* link = new TextRunsView;
    link->setRuns({ContactLinks::linked(ContactStyles::emailLink(description(), context),
                                        ContactAddress::mailto(description(), true), link)});
    column->addWidget(link);
    return cell;
}

}  // namespace tarnwell
