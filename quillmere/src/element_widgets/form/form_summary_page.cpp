/*
 * Turns a map of form values into readable JSON and shows it in a scrollable label under a title
 * bar. The constructor lays out the page and fills the label once through buildPage, which picks
 * and sorts the keys, has makePrintable reduce each value to plain data and then encodes it.
 * Values pass through two filters: the key test for valuesOnly, and makePrintable, which gives
 * nothing for live form objects.
 */
#include "quillmere/src/element_widgets/form/form_summary_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "quillmere/src/api/i_form_state.h"
#include "quillmere/src/functions/i_function_host.h"
#include "quillmere/src/models/file_item.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/repeater_state.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

// Courier New is not on every machine; DejaVu Sans Mono stands in, else any fixed face.
QFont summaryFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // The size is in pixels, so unlike a point size it does not follow the screen's DPI.
    font.setPixelSize(14);
    return font;
}

// These two wrapper types are what FormWidget::setUp stores under its own keys. They hold live
// objects rather than answers, so there is nothing in them to print.
bool isFormHandle(const Value& value) {
    return value.as<EngineObject<std::shared_ptr<IFunctionHost>>>()
           || value.as<EngineObject<std::shared_ptr<IFormState>>>();
}

ValueMap mediaSummary(const FileItem& item) {
    return {{QStringLiteral("path"), item.path()},
            {QStringLiteral("createdDate"), item.createdDate().toIso8601String()}};
}

// The catch covers one whole entry: a list that fails to encode is shown as a single text string,
// not as an array with one odd element.
nlohmann::ordered_json printableJson(const Value& value) {
    try {
        return Serialiser::toJson(value);
    } catch (const std::exception&) {
        return value.toText().toStdString();
    }
}

}  // namespace

FormSummaryPage::FormSummaryPage(ValueMap values, bool valuesOnly,
                                 std::shared_ptr<const EngineTheme> theme, QWidget* parent)
    : QWidget(parent),
      values_(std::move(values)),
      valuesOnly_(valuesOnly),
      title_(new QLabel(kTitle, this)),
      body_(new QScrollArea(this)),
      json_(new QLabel()) {
    // Without a theme a default-built one is used; the colours taken from it are still checked
    // below, with white and black as the fallbacks.
    const EngineTheme shown = theme ? *theme : EngineTheme();
    setObjectName(QStringLiteral("formSummaryPage"));
    setWindowTitle(kTitle);
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, kBackground);
    setPalette(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_->setObjectName(QStringLiteral("formSummaryTitle"));
    title_->setContentsMargins(16, 0, 16, 0);
    title_->setMinimumHeight(56);
    title_->setAutoFillBackground(true);
    const QColor bar = shown.colorScheme.primary.isValid() ? shown.colorScheme.primary : Qt::white;
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::Window, bar);
    titlePalette.setColor(QPalette::WindowText, shown.colorScheme.onPrimary.isValid()
                                                    ? shown.colorScheme.onPrimary
                                                    : QColor(Qt::black));
    title_->setPalette(titlePalette);
    title_->setFont(shown.textTheme.headlineMedium.withWeight(600).toFont(title_->font()));
    layout->addWidget(title_);

    // Plain text keeps the indentation and shows an answer that contains markup as it was typed.
    json_->setTextFormat(Qt::PlainText);
    json_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    json_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    json_->setContentsMargins(16, 16, 16, 16);
    json_->setFont(summaryFont());
    QPalette text = json_->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    // QScrollArea::setWidget switches on background filling for the widget it is given, so the
    // label needs the page's grey in its own palette.
    text.setColor(QPalette::Window, kBackground);
    json_->setPalette(text);
    json_->setText(buildPage(values_, valuesOnly_));
    body_->setFrameShape(QFrame::NoFrame);
    body_->setWidgetResizable(true);
    // The label was made without a parent; from here on the scroll area owns it.
    body_->setWidget(json_);
    body_->viewport()->setAutoFillBackground(false);
    layout->addWidget(body_, 1);
}

QString FormSummaryPage::text() const {
    return json_->text();
}

// The two filters catch different keys. With valuesOnly, "q1~!visible" is dropped for its "!",
// while "f1~#key" passes that test and goes only because its value is a form handle. Without
// valuesOnly the first stays and the second is still left out.
QString FormSummaryPage::buildPage(const ValueMap& values, bool valuesOnly) {
    QStringList keys;
    for (const auto& [key, value] : values) {
        if (!valuesOnly || !key.contains(QLatin1Char('!'))) {
            keys.push_back(key);
        }
    }
    std::ranges::sort(keys);
    // ordered_json keeps the order of insertion, so the keys come out in the order sorted above.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const QString& key : keys) {
        if (const std::optional<Value> printable = makePrintable(values.value(key))) {
            json[key.toStdString()] = printableJson(*printable);
        }
    }
    // Letters outside ASCII are written as they are, and bytes that are not valid UTF-8 become
    // replacement characters; the default handler would throw and lose the page.
    return QString::fromStdString(
        json.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// Goes through the known types one by one and hands back anything else unchanged. Only lists are
// walked into: a map, whether it is the value itself or the result of a toMap call, is returned as
// it stands.
std::optional<Value> FormSummaryPage::makePrintable(const Value& value) {
    if (isFormHandle(value)) {
        return std::nullopt;
    }
    if (const TimeOfDay* time = value.asTimeOfDay()) {
        return time->toString();
    }
    if (const DateTime* date = value.asDateTime()) {
        return date->toIso8601String();
    }
    if (const auto* selections = value.as<OptionSelectionSet>()) {
        return OptionSelection::setToMap(*selections);
    }
    if (const auto* selection = value.as<OptionSelection>()) {
        return selection->toMap();
    }
    if (const auto* repeater = value.as<RepeaterState>()) {
        return repeater->toMap();
    }
    if (const auto* media = value.as<FileItem>()) {
        return mediaSummary(*media);
    }
    if (const auto* entries = value.as<LookupEntrySet>()) {
        return LookupEntry::setToMap(*entries);
    }
    if (const auto* entry = value.as<LookupEntry>()) {
        return entry->toMap();
    }
    // A photo or video answer is a list of media items.
    if (const ValueList* list = value.asList()) {
        ValueList printable;
        for (const Value& element : *list) {
            // Inside a list a handle leaves an empty Value instead of vanishing, so the others
            // keep their positions: three elements with a handle in the middle still give three.
            printable.push_back(makePrintable(element).value_or(Value()));
        }
        return printable;
    }
    return value;
}

}  // namespace quillmere
