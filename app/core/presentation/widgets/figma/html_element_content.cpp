/*
 * Shows the value's description as HTML in the value's style, alone or to the right of a name. The
 * value widget only lends its text and style here; its own build is not called.
 */
#include "html_element_content.h"

#include <QHBoxLayout>

#include "html_view.h"

namespace tarnwell {

QWidget* HtmlElementContent::build(const QWidget* context) const {
    auto* html = new HtmlView(valueWidget()->description(), valueWidget()->getStyle(context));
    if (!nameWidget()) {
        // Without a name the HTML view is returned bare, with no row around it.
        return html;
    }
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("htmlElementContent"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QWidget* name = nameWidget()->build(context);
    // Maximum caps the name at its natural width, so the HTML gets the rest.
    name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(html, 1, Qt::AlignTop);
    return row;
}

}  // namespace tarnwell
