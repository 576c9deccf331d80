/*
 * Assembles tappable runs and the view that shows them. namedList() creates the view first and
 * passes it to the links callback, because each link needs it as the owner of its request. Inside
 * such a callback listRuns() can style the values, look up their addresses and join both through
 * linked().
 */
#include "contact_links.h"

#include <QUrl>

#include "contact_address.h"
#include "contact_styles.h"
#include "i_name_widget.h"
#include "text_runs_view.h"

namespace tarnwell {

TextRun ContactLinks::linked(TextRun run, const QUrl& address, TextRunsView* view) {
    // The run holds its own copy of the address but a plain pointer to the view, which must still
    // exist when the run is tapped.
    run.onTap = [view, address] {
        ContactAddress::open(view, address);
    };
    return run;
}

QList<TextRun> ContactLinks::listRuns(const QStringList& values, const RunOf& runOf,
                                      const AddressOf& addressOf, TextRunsView* view,
                                      const QWidget* context) {
    QList<TextRun> runs;
    for (const QString& value : values) {
        // Added before each value but the first and without a tap: three values give five runs.
        if (!runs.isEmpty()) {
            runs << ContactStyles::separator(context);
        }
        runs << linked(runOf(value, context), addressOf(value), view);
    }
    return runs;
}

QWidget* ContactLinks::namedList(const INameWidget* name, const LinksOf& links,
                                 const QWidget* context) {
    // Has no parent yet, so the caller must take it over.
    auto* view = new TextRunsView;
    QList<TextRun> runs;
    if (name != nullptr) {
        runs << TextRun{.text = name->name(), .style = name->getStyle(context), .gapAfter = 8};
    }
    view->setRuns(runs + links(view, context));
    return view;
}

QWidget* ContactLinks::list(const LinksOf& links, const QWidget* context) {
    return namedList(nullptr, links, context);
}

}  // namespace tarnwell
