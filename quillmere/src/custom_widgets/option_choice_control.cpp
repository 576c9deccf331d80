/*
 * Turns the visible options into OptionButton children and keeps them in step with the choice, the
 * keyboard position and the text styles. setInputs stores the inputs and picks styles and icons
 * from the context; build reads them, so it has to come after. showOptions keeps the buttons while
 * the options' values and texts stay the same and makes them anew otherwise, but sets look,
 * checked state and activity every time. Clicks and keys meet in tap, which hands the option to
 * the subclass's onOptionTapped. The choice itself stays with the subclass, which is asked through
 * isSelectedOption.
 */
#include "quillmere/src/custom_widgets/option_choice_control.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/display_device_manager.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/flow_layout.h"

namespace quillmere {

namespace {

const QColor kSelectedText(0x60, 0x1F, 0xCC);
const QColor kUnselectedText(0x3B, 0x46, 0x60);
const QColor kErrorBorder(0xE6, 0x00, 0x60);
const QColor kSelectedBorder(0xE4, 0xD4, 0xFF);
const QColor kUnselectedBorder(0xCC, 0xD3, 0xE2);
const QColor kSelectedFill(0xE4, 0xD4, 0xFF);
constexpr int kChipSpacing = 5;
constexpr int kChipRowMargin = 8;

}  // namespace

OptionChoiceControl::OptionChoiceControl(Layout layout, QWidget* parent)
    : QWidget(parent), layout_(layout), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    setFocusPolicy(Qt::StrongFocus);
}

void OptionChoiceControl::setInputs(Inputs inputs, const ViewContext& context) {
    inputs_ = std::move(inputs);
    // With NoFocus neither Tab nor a click gives a disabled control the focus, so it drops out of
    // the keyboard order.
    setFocusPolicy(inputs_.enabled ? Qt::StrongFocus : Qt::NoFocus);
    tabletPortrait_ = DisplayDeviceManager::isTabletPortrait(context);
    selectedStyle_ =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodyMediumL(),
                                       FormEngineTextTheme::BodyMediumXXL(), kSelectedText);
    unselectedStyle_ =
        TextStyleManager::getTextStyle(context, FormEngineTextTheme::BodyRegularL(),
                                       FormEngineTextTheme::BodyRegularXXL(), kUnselectedText);
    // Chips match neither branch, so their icons stay empty.
    if (layout_ == Layout::radioRows) {
        onIcon_ = IconManager::getRadioButtonChecked(context);
        offIcon_ = IconManager::getRadioButtonUnchecked(context);
    } else if (layout_ == Layout::checkboxRows) {
        onIcon_ = IconManager::getCheckboxChecked(context);
        offIcon_ = IconManager::getCheckboxUnchecked(context);
    }
}

void OptionChoiceControl::build() {
    // The value has to be settled first, because showOptions asks isSelectedOption for every
    // button.
    applyValidValue(true);
    showOptions();
}

// Keeps the order of the options, so an index into this list is also an index into buttons_ once
// showOptions has run. Each call builds a new list of copies.
OptionItems OptionChoiceControl::forDisplay() const {
    OptionItems shown;
    for (const OptionItem& option : inputs_.options) {
        if (option.visible()) {
            shown.push_back(option);
        }
    }
    return shown;
}

bool OptionChoiceControl::isActiveOption(const OptionItem& option) const {
    return option.enabled() && inputs_.enabled;
}

void OptionChoiceControl::showTappedChoice() {
    showOptions();
    // A tap by key comes while the control already has the focus, so the ring stays. A click that
    // brings the focus passes the mouse reason, which focusInEvent takes as no ring.
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
    }
}

void OptionChoiceControl::showOptions() {
    // This asks for options at all, not for visible ones: a list whose options are all hidden goes
    // on below and ends with no buttons and no label.
    if (emptyList()) {
        // The buttons are children of options_ and go with it, so buttons_ is cleared at once to
        // keep no dangling pointers.
        delete options_;
        options_ = nullptr;
        buttons_.clear();
        if (!emptyLabel_) {
            emptyLabel_ = new QLabel(kEmptyListText, this);
            emptyLabel_->setTextFormat(Qt::PlainText);
            column_->addWidget(emptyLabel_);
        }
        emptyLabel_->setFont(unselectedStyle_.toFont(emptyLabel_->font()));
        return;
    }
    delete emptyLabel_;
    emptyLabel_ = nullptr;
    const OptionItems shown = forDisplay();
    // A missing options_ (first build, or after an empty list) forces new buttons. The sizes are
    // compared before std::equal, which would otherwise read past the end of buttons_. Keeping the
    // buttons also means that a tap which only changes the choice does not delete the button whose
    // clicked signal is still running.
    const bool sameOptions =
        options_ && shown.size() == buttons_.size()
        && std::equal(shown.begin(), shown.end(), buttons_.begin(),
                      [](const OptionItem& option, const OptionButton* button) {
                          return option.value() == button->optionValue()
                                 && option.text() == button->text();
                      });
    if (!sameOptions) {
        makeButtons(shown);
    }
    // Reused buttons go through this as well, since the choice, the error state and the enabled
    // state can change while the options do not.
    for (size_t index = 0; index < shown.size(); ++index) {
        OptionButton* button = buttons_[index];
        button->setLook(lookOf(shown[index]));
        button->setChecked(isSelectedOption(shown[index].value()));
        button->setActive(isActiveOption(shown[index]));
    }
    showCurrent();
}

void OptionChoiceControl::makeButtons(const OptionItems& shown) {
    delete options_;
    buttons_.clear();
    options_ = new QWidget(this);
    QLayout* arranged = nullptr;
    if (layout_ == Layout::chips) {
        arranged = new FlowLayout(kChipSpacing, kChipSpacing, options_);
        arranged->setContentsMargins(0, kChipRowMargin, 0, kChipRowMargin);
    } else {
        auto* rows = new QVBoxLayout(options_);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(tabletPortrait_ ? 10 : 8);
        arranged = rows;
    }
    for (const OptionItem& option : shown) {
        auto* button = new OptionButton(option.value(), options_);
        button->setText(option.text());
        button->setAccessibleName(option.text());
        // The connection ends with the button, so the captured pointer is not used after
        // makeButtons has deleted it.
        connect(button, &OptionButton::clicked, this, [this, button] { tap(button); });
        arranged->addWidget(button);
        buttons_.push_back(button);
    }
    column_->addWidget(options_);
    // The keyboard position outlives a rebuild and is only pulled back into range: position 4 with
    // 3 new buttons becomes 2, and without buttons it becomes 0.
    current_ = qBound(0, current_, qMax(0, static_cast<int>(buttons_.size()) - 1));
}

OptionButton::Look OptionChoiceControl::lookOf(const OptionItem& option) const {
    const bool selected = isSelectedOption(option.value());
    const bool rows = layout_ != Layout::chips;
    // The error border is for enabled options. Rows drop it when the whole control is disabled,
    // chips keep it. Below, it wins over the border of a selected option.
    const bool errorBorder = inputs_.showsError && option.enabled() && (!rows || inputs_.enabled);
    OptionButton::Look look;
    const TextStyle& style = selected ? selectedStyle_ : unselectedStyle_;
    look.font = style.toFont(font());
    look.textColor = style.color.value_or(kUnselectedText);
    look.borderColor =
        errorBorder ? kErrorBorder : (selected ? kSelectedBorder : kUnselectedBorder);
    look.background = selected ? kSelectedFill : QColor(Qt::white);
    if (rows) {
        look.padding = tabletPortrait_ ? QMargins(12, 14, 12, 14) : QMargins(14, 10, 14, 10);
        look.icon = selected ? onIcon_ : offIcon_;
        look.iconGap = tabletPortrait_ ? 12 : 8;
        look.wraps = true;
    } else {
        look.padding = QMargins(12, 6, 12, 6);
        look.textBottomGap = tabletPortrait_ ? 4 : 2;
    }
    return look;
}

// Both clicks and keys end here. The check of isActive matters for the keys, which can stand on an
// inactive option. The button's index serves for forDisplay too, because the buttons were made
// from that list in the same order.
void OptionChoiceControl::tap(OptionButton* button) {
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    if (found == buttons_.end() || !button->isActive()) {
        return;
    }
    // Set before the subclass is told, so that a showOptions run from its handler already has the
    // new position.
    current_ = static_cast<int>(found - buttons_.begin());
    const OptionItems shown = forDisplay();
    onOptionTapped(shown[current_]);
}

void OptionChoiceControl::moveCurrent(int step) {
    if (buttons_.empty()) {
        return;
    }
    const int count = static_cast<int>(buttons_.size());
    // Adding count keeps the sum from going negative, so the position wraps at both ends. With 3
    // buttons, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 % 3 =
    // 0. Inactive options are not skipped.
    current_ = (current_ + step + count) % count;
    showCurrent();
}

void OptionChoiceControl::showCurrent() {
    for (size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setCurrent(keyboardFocus_ && hasFocus()
                                    && static_cast<int>(index) == current_);
    }
}

void OptionChoiceControl::keyPressEvent(QKeyEvent* event) {
    // An arrow key pressed after a mouse tap thus brings the ring back, as moveCurrent draws it
    // again.
    keyboardFocus_ = true;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveCurrent(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveCurrent(1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without buttons no position is below the size, so the key does nothing.
            if (current_ < static_cast<int>(buttons_.size())) {
                tap(buttons_[current_]);
            }
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void OptionChoiceControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The ring shows where the keyboard acts; a tap needs none.
    keyboardFocus_ =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    showCurrent();
    emit focusChanged(true);
}

void OptionChoiceControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // keyboardFocus_ is left as it is; the ring goes because showCurrent also asks for hasFocus().
    showCurrent();
    emit focusChanged(false);
}

}  // namespace quillmere
