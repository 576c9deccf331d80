#pragma once

#include <QWidget>
#include <vector>

#include "quillmere/src/custom_widgets/option_button.h"
#include "quillmere/src/font/text_style.h"
#include "quillmere/src/models/property_entries/option_items_property_entry.h"

class QBoxLayout;
class QLabel;

namespace quillmere {

class FlowLayout;
class ViewContext;

// The shared body of the four choice controls: the visible options as chips in a wrapping row
// or as a column of radio or check-box rows, or "Option List is empty." without options. What
// is chosen and what a tap does is the kind's (single or multiple choice, chips or rows).
//
// The control holds the keyboard focus for its options: the arrow keys move between them and
// Space or Enter taps the current one, which has a ring while the keyboard is in use.
class OptionChoiceControl : public QWidget {
    Q_OBJECT

public:
    enum class Layout { chips, radioRows, checkboxRows };

    static inline const QString kEmptyListText = QStringLiteral("Option List is empty.");

    // What the form field gives on every build.
    struct Inputs {
        OptionItems options;
        // The question's label text, the caption of what the control chooses.
        QString caption;
        bool enabled = true;
        bool showsError = false;
    };

    void setInputs(Inputs inputs, const ViewContext& context);
    const Inputs& inputs() const { return inputs_; }
    // Matches the value again, then shows the options.
    void build();

    bool emptyList() const { return inputs_.options.empty(); }
    // The visible options in definition order.
    OptionItems forDisplay() const;
    // One per visible option, in order.
    const std::vector<OptionButton*>& optionButtons() const { return buttons_; }
    QLabel* emptyListLabel() const { return emptyLabel_; }

signals:
    void focusChanged(bool hasFocus);

protected:
    OptionChoiceControl(Layout layout, QWidget* parent);

    virtual bool isSelectedOption(const QString& value) const = 0;
    virtual void applyValidValue(bool signalChange) = 0;
    virtual void onOptionTapped(const OptionItem& option) = 0;
    // The option takes taps: it is enabled and so is the control.
    virtual bool isActiveOption(const OptionItem& option) const;
    // After a tap changed the choice: the control shows it and takes the focus.
    void showTappedChoice();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showOptions();
    void makeButtons(const OptionItems& shown);
    OptionButton::Look lookOf(const OptionItem& option) const;
    void tap(OptionButton* button);
    void moveCurrent(int step);
    void showCurrent();

    Layout layout_;
    Inputs inputs_;
    bool tabletPortrait_ = false;
    TextStyle selectedStyle_;
    TextStyle unselectedStyle_;
    std::optional<SvgIcon> onIcon_;
    std::optional<SvgIcon> offIcon_;
    QBoxLayout* column_;
    QWidget* options_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    std::vector<OptionButton*> buttons_;
    int current_ = 0;
    bool keyboardFocus_ = false;
};

}  // namespace quillmere
