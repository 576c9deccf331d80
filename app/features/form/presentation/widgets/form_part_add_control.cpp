/*
 * Provides the add button as a row of icon and label, centred by a stretch on either side, inside
 * an outline drawn by paintEvent. Clicks come from the QAbstractButton base. The label's font
 * depends on the device and orientation, so restyle runs at construction and again whenever the
 * button gets another parent.
 */
#include "form_part_add_control.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/svg_picture.h"
#include "quillmere/src/reusable_widgets/dotted_border.h"

namespace tarnwell {

namespace {

constexpr int kAddControlPadding = 16;
constexpr int kAddControlGap = 8;

}  // namespace

FormPartAddControl::FormPartAddControl(QWidget* parent)
    : QAbstractButton(parent),
      icon_(new SvgPicture(AppAssets::path(kIcon), kIconSize)),
      label_(new QLabel(kLabel)) {
    setObjectName(QStringLiteral("formPartAddControl"));
    setCursor(Qt::PointingHandCursor);
    // Never painted here, since paintEvent draws only the outline; the visible text is the
    // label's.
    setText(kLabel);
    label_->setTextFormat(Qt::PlainText);
    // Mouse events on the label and the icon go straight to the button, which makes the whole row
    // one click target.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kAddControlPadding, kAddControlPadding, kAddControlPadding,
                            kAddControlPadding);
    row->setSpacing(kAddControlGap);
    row->addStretch(1);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    restyle();
}

void FormPartAddControl::restyle() {
    const TextStyle style = DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::TitleM(), FigmaTextTheme::TitleM(), this);
    label_->setFont(style.toFont(label_->font()));
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, kLabelColor);
    label_->setPalette(palette);
    // A panel's style sheet colours its labels; this one keeps the accent.
    label_->setStyleSheet(QStringLiteral("color: %1;").arg(kLabelColor.name()));
}

void FormPartAddControl::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The button may be constructed without a parent and placed later, so the font is chosen again
    // for its new surroundings. restyle only touches the label and cannot trigger this event
    // again.
    if (event->type() == QEvent::ParentChange) {
        restyle();
    }
}

// There is no base call because QAbstractButton leaves painting to its subclasses. Icon and label
// are child widgets and paint themselves on top.
void FormPartAddControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    quillmere::DottedBorder{.color = kOutline, .width = 1, .radius = 8}.paint(painter,
                                                                              QRectF(rect()));
}

}  // namespace tarnwell
