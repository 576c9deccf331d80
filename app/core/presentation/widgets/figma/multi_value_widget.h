#pragma once

#include <QList>

#include "core/utils/json.h"
#include "i_value_widget.h"
#include "text_run.h"

namespace tarnwell {

class TextRunsView;

// Mixed typed values in one flowing text: each object's "Value" as a link styled by its
// "ValueType" ("PhoneNumber", "Email", anything else), then its "ExtraTrailingText" when given,
// followed by a comma in the link colour. A phone number opens its "tel" address, every other
// value a "mailto" one; nothing is lower-cased. Entries that are no objects are left out.
class MultiValueWidget : public IValueWidget {
public:
    explicit MultiValueWidget(QList<Json> values, QString description = {})
        : IValueWidget(std::move(description)), values_(std::move(values)) {}

    const QList<Json>& values() const { return values_; }

    TextStyle getStyle(const QWidget* context) const override;
    QWidget* build(const QWidget* context) const override;
    QList<TextRun> runs(TextRunsView* view, const QWidget* context) const;

private:
    QList<Json> values_;
};

}  // namespace tarnwell
