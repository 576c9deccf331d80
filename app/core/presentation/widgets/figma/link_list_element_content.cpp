#include "link_list_element_content.h"

#include <QWidget>

namespace tarnwell {

QWidget* LinkListElementContent::build(const QWidget* context) const {
    // Only the values are shown; the description holds nothing here.
    const std::shared_ptr<LinkListValueWidget> list = list_;
    QWidget* view = ContactLinks::namedList(
        nameWidget().get(),
        [list](TextRunsView* links, const QWidget* at) { return list->linkRuns(links, at); },
        context);
    view->setObjectName(QStringLiteral("linkListElementContent"));
    return view;
}

}  // namespace tarnwell
