#pragma once

#include <QObject>
#include <QString>

namespace quillmere {

// The editable text of a text field with its selection and composing range; tells listeners
// of every change. A question's model holds one, so typed text outlives the field's widgets.
class TextController final : public QObject {
    Q_OBJECT

public:
    struct Range {
        int start = -1;
        int end = -1;
        bool operator==(const Range&) const = default;
    };

    explicit TextController(QString text = {}, QObject* parent = nullptr);

    const QString& text() const { return text_; }
    const Range& selection() const { return selection_; }
    const Range& composing() const { return composing_; }

    // The text with the selection collapsed at its end and no composing range.
    void setText(const QString& text);
    void setValue(const QString& text, Range selection, Range composing);
    // A selection change alone does not tell listeners.
    void setSelection(Range selection);
    void clear() { setText(QString()); }

signals:
    void changed();

private:
    QString text_;
    Range selection_;
    Range composing_;
};

}  // namespace quillmere
