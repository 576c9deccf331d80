/*
 * Lays out and paints a raised button from an icon and a label. The constructor builds the fixed
 * parts, style() must follow to supply the caption and colours, and paintEvent() draws the shadow,
 * face and press tint from the colours style() stored, while the two child widgets draw themselves
 * on top.
 */
#include "quillmere/src/element_widgets/repeater/repeater_add_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget_state.h"
#include "quillmere/src/global/icon_manager.h"
#include "quillmere/src/reusable_widgets/svg_icon_view.h"

namespace quillmere {

namespace {

constexpr double kAddButtonRadius = 4.0;
// Room for the raised look's shadow below the button.
constexpr int kShadowDrop = 2;

}  // namespace

RepeaterAddButton::RepeaterAddButton(QWidget* parent)
    : QAbstractButton(parent),
      icon_(new SvgIconView(SvgIcon(QStringLiteral("outline_add"), IconManager::kIconM), this)),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("repeaterAddButton"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    label_->setTextFormat(Qt::PlainText);
    // Both children let the mouse through, otherwise a press on the icon or the text would not
    // reach the button.
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    // The bottom margin is 8 + 2 = 10, which keeps the content centred on the face and not on face
    // plus shadow.
    row->setContentsMargins(16, 8, 16, 8 + kShadowDrop);
    row->setSpacing(8);
    row->addWidget(icon_);
    row->addWidget(label_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void RepeaterAddButton::style(const QString& caption, const ElementContext& context) {
    icon_->setIcon(IconManager::getOutlineAdd(context));
    LayoutGroupWidgetState::paintLabel(*label_, caption,
                                       LayoutGroupWidgetState::groupTitleStyle(context));
    // paintEvent() never draws this text; the label shows the caption, and the button's own text
    // serves Qt, for instance accessibility.
    setText(caption);
    background_ = LayoutGroupLevel::backgroundColor(context);
    foreground_ = context.theme().colorScheme.primary;
    updateGeometry();
    update();
}

QString RepeaterAddButton::caption() const {
    return label_->text();
}

QSize RepeaterAddButton::sizeHint() const {
    return layout()->sizeHint();
}

void RepeaterAddButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At a height of 40 the face runs from 0.5 to 37.5, and the shadow, moved down by 2, ends at
    // 39.5, still inside the widget.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kShadowDrop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 0x30));
    painter.drawRoundedRect(face.translated(0, kShadowDrop), kAddButtonRadius, kAddButtonRadius);
    painter.setBrush(background_);
    painter.drawRoundedRect(face, kAddButtonRadius, kAddButtonRadius);
    QColor press = foreground_;
    // Pressed wins over focused; with neither, alpha is 0 and the tint is skipped.
    press.setAlpha(isDown() ? 0x30 : (hasFocus() ? 0x18 : 0));
    if (press.alpha() > 0) {
        painter.setBrush(press);
        painter.drawRoundedRect(face, kAddButtonRadius, kAddButtonRadius);
    }
}

}  // namespace quillmere
