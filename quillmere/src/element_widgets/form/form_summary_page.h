#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "quillmere/src/core/value.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

class QLabel;
class QScrollArea;

namespace quillmere {

// A page that shows form values as JSON text sorted by key and indented by four spaces, in a
// monospace face on light grey, under the title "Form Data Summary". With valuesOnly, keys
// holding "!" (properties, repeater states) are left out.
class FormSummaryPage final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Form Data Summary");
    static inline const QColor kBackground = QColor(0xE0, 0xE0, 0xE0);

    FormSummaryPage(ValueMap values, bool valuesOnly,
                    std::shared_ptr<const EngineTheme> theme = nullptr, QWidget* parent = nullptr);

    // The page's text. A value with no JSON encoding shows its text form, so one odd value
    // never hides the rest.
    static QString buildPage(const ValueMap& values, bool valuesOnly);
    // One value in JSON-ready form, the elements of a list each in turn; none for a form handle,
    // whose entry is left out.
    static std::optional<Value> makePrintable(const Value& value);

    const ValueMap& values() const { return values_; }
    bool valuesOnly() const { return valuesOnly_; }
    QString text() const;
    QLabel* titleLabel() const { return title_; }
    QScrollArea* body() const { return body_; }

private:
    ValueMap values_;
    bool valuesOnly_;
    QLabel* title_;
    QScrollArea* body_;
    QLabel* json_;
};

}  // namespace quillmere
