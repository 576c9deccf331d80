#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode.h"

class QHBoxLayout;
class QLabel;

namespace quillmere {

class InputDecorator;

// A box that looks like an input field but takes no typing: a click, or the space key while it
// has the focus, runs its action. While empty it shows the mode's icon (clock, calendar month,
// date and time); without a decoration it always shows the calendar. Without an action it is
// disabled: filled with the theme's shadow colour, its icon in the disabled colour.
class PickerInputBox final : public QWidget {
    Q_OBJECT

public:
    struct Inputs {
        std::optional<QString> text;
        DateTimeFieldPickerMode mode = DateTimeFieldPickerMode::dateAndTime;
        std::optional<InputDecoration> decoration;
        std::function<void()> onPressed;
        bool isEmpty = true;
    };

    explicit PickerInputBox(QWidget* parent = nullptr);

    void configure(Inputs inputs, const ElementContext& context);
    // A control shown at the box's end after the icon, such as a clear button; the box owns it.
    void setTrailing(QWidget* trailing);
    QWidget* trailing() const { return trailing_; }

    InputDecorator* decorator() const { return decorator_; }
    QLabel* textLabel() const { return text_; }
    // The mode's icon; hidden while not empty (with a decoration).
    QLabel* iconLabel() const { return icon_; }
    // Which icon shows: a Material glyph name or the date-and-time symbol's icon name.
    const QString& iconName() const { return iconName_; }
    QColor iconColor() const { return iconColor_; }
    bool isFocusedLook() const { return focused_; }
    bool isPressable() const { return static_cast<bool>(inputs_.onPressed); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void build();
    void showIcon(bool shown, double size);
    void setFocusedLook(bool focused);

    InputDecorator* decorator_;
    QLabel* text_;
    QWidget* suffix_;
    QHBoxLayout* suffixRow_;
    QLabel* icon_;
    QWidget* trailing_ = nullptr;
    QString iconName_;
    QColor iconColor_;
    bool focused_ = false;
    Inputs inputs_;
    std::optional<ElementContext> context_;
};

}  // namespace quillmere
