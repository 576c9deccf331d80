/*
 * Builds one removable chip completely in its constructor: a styled label and, unless read-only, a
 * close button that runs the given callback. There are no setters for the text or the read-only
 * state, so a change to either takes a new chip.
 */
#include "quillmere/src/element_widgets/option_question/option_search_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "quillmere/src/font/form_engine_text_theme.h"
#include "quillmere/src/global/text_style_manager.h"
#include "quillmere/src/reusable_widgets/material_icons.h"

namespace quillmere {

namespace {

const QColor kReadOnlyText(0x63, 0x63, 0x63);
const QColor kText(0x3B, 0x46, 0x60);
constexpr int kCloseSize = 20;

}  // namespace

OptionSearchChip::OptionSearchChip(const QString& text, bool readOnly,
                                   std::function<void()> onRemove, const ViewContext& context,
                                   QWidget* parent)
    : QFrame(parent), label_(new QLabel(text, this)) {
    // The style sheet selects by this name, so the border and background stay on the frame and do
    // not reach the label and button inside it.
    setObjectName(QStringLiteral("optionSearchChip"));
    setStyleSheet(
        QStringLiteral("#optionSearchChip { background: white; border: 1px solid "
                       "#E6E6E6; border-radius: 8px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(6);
    // Without this, QLabel would guess the format and could render an option text such as
    // "<b>A</b>" as markup.
    label_->setTextFormat(Qt::PlainText);
    const TextStyle style = TextStyleManager::getTextStyle(
        context, FormEngineTextTheme::BodyMediumL(), FormEngineTextTheme::BodyMediumXXL(),
        readOnly ? kReadOnlyText : kText);
    label_->setFont(style.toFont(label_->font()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, *style.color);
    label_->setPalette(palette);
    row->addWidget(label_);
    // Leaves close_ null, which callers of closeButton() have to expect.
    if (readOnly) {
        return;
    }
    close_ = new QToolButton(this);
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    // Clicking the icon does not take the keyboard focus from another field.
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setText(MaterialIcons::kClose);
    close_->setToolTip(QStringLiteral("Remove"));
    close_->setFont(MaterialIcons::font(kCloseSize));
    close_->setFixedSize(kCloseSize, kCloseSize);
    close_->setStyleSheet(
        QStringLiteral("QToolButton { color: #7827FF; border: none; padding: 0; }"));
    connect(close_, &QToolButton::clicked, this, [onRemove = std::move(onRemove)] {
        // An empty callback is allowed; calling an empty std::function would throw.
        if (onRemove) {
            onRemove();
        }
    });
    row->addWidget(close_);
}

QString OptionSearchChip::text() const {
    return label_->text();
}

}  // namespace quillmere
