/*
 * Builds one text view from the optional name and the value, each in the style its own widget
 * gives for the context.
 */
#include "default_element_content.h"

#include "text_runs_view.h"

namespace tarnwell {

QWidget* DefaultElementContent::build(const QWidget* context) const {
    QList<TextRun> runs;
    // Without a name the value starts the paragraph, with no gap before it.
    if (nameWidget()) {
        runs << TextRun{
            .text = nameWidget()->name(), .style = nameWidget()->getStyle(context), .gapAfter = 8};
    }
    runs << TextRun{.text = valueWidget()->description(),
                    .style = valueWidget()->getStyle(context)};
    auto* row = new TextRunsView(runs);
    row->setObjectName(QStringLiteral("defaultElementContent"));
    return row;
}

}  // namespace tarnwell
