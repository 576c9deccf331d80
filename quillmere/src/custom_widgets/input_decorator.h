#pragma once

#include <QWidget>
#include <optional>

#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/mixins/widget_slot.h"

class QFrame;
class QHBoxLayout;
class QLabel;

namespace quillmere {

struct EngineTheme;

// Dresses an input as its decoration says: the label above, the input in a box with its fill,
// border and inner spacing and a suffix at its end, and below it the error line, else the help
// line. Texts are plain text.
class InputDecorator final : public QWidget {
    Q_OBJECT

public:
    explicit InputDecorator(QWidget* parent = nullptr);

    // Input and suffix become children of the box; the decorator owns them.
    void setInput(QWidget* input);
    void setSuffix(QWidget* suffix);
    QWidget* input() const { return input_->widget(); }
    QWidget* suffix() const { return suffix_->widget(); }

    void setDecoration(const InputDecoration& decoration, const EngineTheme& theme);
    const InputDecoration& decoration() const { return decoration_; }
    // The focused look: the border in the theme's primary colour, 2 wide. For inputs whose
    // focus lies in controls of their own; takes effect with the next setDecoration.
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }

    QLabel* labelLine() const { return label_; }
    // The box around the input, without the label and the lines below it.
    QFrame* box() const { return box_; }
    QLabel* errorLine() const { return error_; }
    QLabel* helperLine() const { return helper_; }

private:
    QString boxStyleSheet(const EngineTheme& theme) const;

    InputDecoration decoration_;
    bool focused_ = false;
    QLabel* label_;
    QFrame* box_;
    QHBoxLayout* boxRow_;
    QLabel* error_;
    QLabel* helper_;
    std::optional<WidgetSlot> input_;
    std::optional<WidgetSlot> suffix_;
};

}  // namespace quillmere
