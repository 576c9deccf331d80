#pragma once

#include <QWidget>

#include <optional>

#include "quillmere/src/font/text_style.h"
#include "quillmere/src/mixins/widget_slot.h"

class QLabel;

namespace quillmere {

// A field with a character counter ("typed/most") drawn over its top edge, 18 from the right,
// on a background that covers the border line there. The field sits 8 lower to make room.
class CountedField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFieldOffset = 8;
    static constexpr int kCounterRightInset = 18;

    explicit CountedField(QWidget* parent = nullptr);

    void setField(QWidget* field);
    QWidget* field() const { return field_.widget(); }
    // The counter shows; without a most count it is hidden and the field sits at the top.
    void setCount(int typed, std::optional<int> most);
    void setCounterLook(const TextStyle& style, const QColor& background);
    QLabel* counter() const { return counter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCounter();

    QVBoxLayout* column_;
    WidgetSlot field_;
    QLabel* counter_;
};

}  // namespace quillmere
