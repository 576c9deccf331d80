#pragma once

#include <QWidget>

#include "quillmere/src/core/value_map.h"

class QLabel;

namespace quillmere {

// The content of an element kind without a view of its own: "Question has no UI" over a box
// with the element's full id and its model as indented JSON.
class NoUiPanel final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Question has no UI");

    explicit NoUiPanel(QWidget* parent = nullptr);

    // The map "id" = full id followed by the model's map form; shown in place.
    void display(const QString& fullId, const ValueMap& model);
    // The panel passed in when it is one, else a new one; showing the element.
    static NoUiPanel* showing(QWidget* current, QWidget* parent, const QString& fullId,
                              const ValueMap& model);
    QString jsonText() const;

    // The indented JSON of a map; date-times as ISO-8601 text, values without a JSON form
    // as their text form.
    static QString indentedJson(const ValueMap& map);

private:
    QLabel* json_;
};

}  // namespace quillmere
