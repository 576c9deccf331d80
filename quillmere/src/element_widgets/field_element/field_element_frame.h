#pragma once

#include <QWidget>

#include "quillmere/src/mixins/widget_slot.h"

class QLabel;

namespace quillmere {

// A field element's column: the label (caption and, for required questions, the " *" mark),
// a gap of 8, the field, and a gap of 4 with the help line when there is one. Parts that are
// not shown take no room.
class FieldElementFrame final : public QWidget {
    Q_OBJECT

public:
    explicit FieldElementFrame(QWidget* parent = nullptr);

    QLabel* caption() const { return caption_; }
    QLabel* requiredMark() const { return requiredMark_; }
    QLabel* helpLine() const { return helpLine_; }
    QWidget* labelRow() const { return labelRow_; }
    QWidget* field() const { return field_.widget(); }
    // Replaces the field, destroying the one there unless it is the same.
    void setField(QWidget* field);

private:
    QVBoxLayout* column_;
    WidgetSlot field_;
    QWidget* labelRow_;
    QLabel* caption_;
    QLabel* requiredMark_;
    QLabel* helpLine_;
};

}  // namespace quillmere
