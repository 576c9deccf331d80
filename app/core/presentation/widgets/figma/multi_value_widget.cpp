/*
 * Flattens a list of JSON objects into text runs for one view. Each object is read leniently,
 * styled by its type, linked to an address and optionally followed by trailing text. The view has
 * to exist before the runs, since the links are made with it.
 */
#include "multi_value_widget.h"

#include "contact_address.h"
#include "contact_links.h"
#include "contact_styles.h"
#include "figma_colors.h"
#include "text_runs_view.h"

namespace tarnwell {

namespace {

constexpr double kSpaceAfter = 4;

// Gives nothing both for a missing key and for a value that is not a string, so a number or null
// never throws here.
std::optional<QString> textAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

TextRun valueRun(const QString& type, const QString& value, const QWidget* context) {
    TextRun run;
    if (type == QLatin1String("PhoneNumber")) {
        run = ContactStyles::phoneLinkRun(value, context);
    } else if (type == QLatin1String("Email")) {
        run = ContactStyles::emailLink(value, context);
    } else {
        run = TextRun{.text = value, .style = ContactStyles::regular(context)};
    }
    // Set after the branches so that every kind of value gets the same gap.
    run.gapAfter = kSpaceAfter;
    return run;
}

}  // namespace

TextStyle MultiValueWidget::getStyle(const QWidget* context) const {
    return ContactStyles::regular(context);
}

QList<TextRun> MultiValueWidget::runs(TextRunsView* view, const QWidget* context) const {
    QList<TextRun> runs;
    for (const Json& entry : values_) {
        if (!entry.is_object()) {
            continue;
        }
        // A missing type falls through to the regular style and a "mailto" address; a missing
        // value still adds a run, with empty text.
        const QString type = textAt(entry, "ValueType").value_or(QString());
        const QString value = textAt(entry, "Value").value_or(QString());
        const QUrl address = type == QLatin1String("PhoneNumber")
                                 ? ContactAddress::tel(value, false)
                                 : ContactAddress::mailto(value, false);
        runs << ContactLinks::linked(valueRun(type, value, context), address, view);
        // With "Value" 123 and trailing text "home" the entry gives three runs: "123", "home" and
        // ",".
        if (const std::optional<QString> trailing = textAt(entry, "ExtraTrailingText")) {
            runs << TextRun{.text = *trailing, .style = ContactStyles::regular(context)};
            runs << TextRun{
                .text = QStringLiteral(","),
                .style = ContactStyles::regular(context).withColor(FigmaColors::kAccent),
                .gapAfter = kSpaceAfter};
        }
    }
    return runs;
}

QWidget* MultiValueWidget::build(const QWidget* context) const {
    auto* view = new TextRunsView;
    view->setObjectName(QStringLiteral("multiValueWidget"));
    view->setRuns(runs(view, context));
    return view;
}

}  // namespace tarnwell
