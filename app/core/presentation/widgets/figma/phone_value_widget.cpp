/*
 * Shows the description itself as the number, both as the link's text and as its address.
 */
#include "phone_value_widget.h"

#include "contact_address.h"
#include "contact_links.h"
#include "contact_styles.h"
#include "text_runs_view.h"

namespace tarnwell {

TextStyle PhoneValueWidget::getStyle(const QWidget* context) const {
    return ContactStyles::phoneLink(context);
}

QWidget* PhoneValueWidget::build(const QWidget* context) const {
    // Made before its runs, because the link is tied to this view when it is created.
    auto* link = new TextRunsView;
    link->setObjectName(QStringLiteral("phoneValueWidget"));
    link->setRuns({ContactLinks::linked(ContactStyles::phoneLinkRun(description(), context),
                                        ContactAddress::tel(description(), false), link)});
    return link;
}

}  // namespace tarnwell
