/*
 * Shows an element's id and model as selectable JSON text under a blue title. The static showing()
 * is the entry point for a rebuild: it reuses the panel it is given or makes one, then calls
 * display(). That puts the id and the model's entries into one map, has indentedJson() turn it
 * into text through the recursive panelJson(), and hands the text to the label.
 */
#include "quillmere/src/element_widgets/no_ui_panel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "quillmere/src/core/value.h"

namespace quillmere {

namespace {

const QColor kBlueAccent(0x44, 0x8A, 0xFF);

// Recurses through lists and maps, so nesting in the model is kept. The ordered JSON type keeps
// keys in the order they are inserted instead of sorting them. A kind without a case of its own
// ends up as a JSON string of its text form.
nlohmann::ordered_json panelJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::null:
            return nullptr;
        case Value::Kind::boolean:
            return *value.asBool();
        case Value::Kind::integer:
            return *value.asInteger();
        case Value::Kind::decimal:
            return *value.asDecimal();
        case Value::Kind::list: {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const Value& member : *value.asList()) {
                list.push_back(panelJson(member));
            }
            return list;
        }
        case Value::Kind::map: {
            nlohmann::ordered_json map = nlohmann::ordered_json::object();
            for (const auto& [key, member] : *value.asMap()) {
                map[key.toStdString()] = panelJson(member);
            }
            return map;
        }
        case Value::Kind::dateTime:
            return value.asDateTime()->toIso8601String().toStdString();
        default:
            return value.toText().toStdString();
    }
}

}  // namespace

NoUiPanel::NoUiPanel(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QLabel(kTitle, this);
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, kBlueAccent);
    title->setPalette(palette);
    column->addWidget(title, 0, Qt::AlignLeft);

    json_ = new QLabel(this);
    json_->setObjectName(QStringLiteral("noUiJson"));
    // Plain text keeps markup inside a model's strings visible as characters instead of having the
    // label render it.
    json_->setTextFormat(Qt::PlainText);
    json_->setWordWrap(true);
    json_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    json_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    json_->setFont(mono);
    // The selector matches the object name set above, so the two must change together. The colour
    // goes in as "#448aff".
    json_->setStyleSheet(QStringLiteral("#noUiJson { color: black; padding: 5px;"
                                        " border: 1px solid %1; }")
                             .arg(kBlueAccent.name()));
    json_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column->addWidget(json_);
}

void NoUiPanel::display(const QString& fullId, const ValueMap& model) {
    // The id is inserted before the model's entries.
    ValueMap shown;
    shown.insert(QStringLiteral("id"), fullId);
    for (const auto& [key, value] : model) {
        shown.insert(key, value);
    }
    const QString text = indentedJson(shown);
    // A rebuild with an unchanged model leaves the label alone.
    if (json_->text() != text) {
        json_->setText(text);
    }
}

// A null or different current widget fails the cast and leads to a new panel. The widget passed in
// is not deleted here.
NoUiPanel* NoUiPanel::showing(QWidget* current, QWidget* parent, const QString& fullId,
                              const ValueMap& model) {
    auto* panel = qobject_cast<NoUiPanel*>(current);
    if (!panel) {
        panel = new NoUiPanel(parent);
    }
    panel->display(fullId, model);
    return panel;
}

QString NoUiPanel::jsonText() const {
    return json_->text();
}

QString NoUiPanel::indentedJson(const ValueMap& map) {
    // The strings were converted to UTF-8, which dump() requires; 2 is the indent per level.
    return QString::fromStdString(panelJson(Value(map)).dump(2));
}

}  // namespace quillmere
