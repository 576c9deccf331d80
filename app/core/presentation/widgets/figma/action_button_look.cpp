/*
 * Paints a rounded button with a label and an optional icon, and tells layouts how much room it
 * needs. The central step is arrange, which computes the icon and label rectangles for a given
 * width; painting, size hints and the rectangle accessors all call it, so they follow the same
 * wrapping. Nothing is cached: a change of label, icon, gap, font or window size asks for a new
 * layout pass and a repaint. The variant decides the colours and whether the button is enabled,
 * but not its size.
 */
#include "action_button_look.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/device/window_resize_watcher.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {

namespace {

const QColor kPurple(0x78, 0x27, 0xFF);
const QColor kLightGrey(0xF5, 0xF5, 0xF5);
const QColor kMidGrey(0xB6, 0xB6, 0xB6);
const QColor kRed(0xE6, 0x00, 0x60);
const QColor kWhite(Qt::white);

constexpr double kLabelSize = 14;
constexpr double kLabelLineHeight = 1.4285714285714286;

// Lays the label out in lines of the given width, each line centred in a box of the style's line
// height; answers the block's height.
double layOutLabel(QTextLayout& layout, double width, double lineHeight) {
    QTextOption option(Qt::AlignHCenter);
    // Lines break between words where possible, and inside a word that is wider than the line by
    // itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A cell may have no width yet; at least 1 keeps the line width positive.
        line.setLineWidth(std::max(1.0, width));
        // In a box 20 high, a line measuring 16 starts 2 below the top. The step to the next line
        // is the style's line height, whatever the font measures, so two lines give a block of 40.
        line.setPosition(QPointF(0, top + (lineHeight - line.height()) / 2));
        top += lineHeight;
    }
    layout.endLayout();
    return top;
}

}  // namespace

// Rectangles in the button's coordinates for content that starts at the top padding. The icon's
// stays empty in the label-only layout.
struct ActionButtonLook::Arrangement {
    QRectF icon;
    QRectF label;
    int lines = 0;
    double height = 0;
};

ActionButtonColors ActionButtonLook::colorsOf(ActionButtonVariant variant) {
    switch (variant) {
        case ActionButtonVariant::primary:
            return {kPurple, kWhite};
        case ActionButtonVariant::secondary:
            return {kLightGrey, kPurple};
        case ActionButtonVariant::destructive:
            return {kRed, kWhite};
        case ActionButtonVariant::inactiveLight:
            return {kLightGrey, kMidGrey};
        case ActionButtonVariant::inactiveDark:
            return {kMidGrey, kWhite};
    }
    // Reached only by a value outside the enumerators above.
    return {kPurple, kWhite};
}

bool ActionButtonLook::isInactive(ActionButtonVariant variant) {
    return variant == ActionButtonVariant::inactiveLight
           || variant == ActionButtonVariant::inactiveDark;
}

ActionButtonLook::ActionButtonLook(QString label, QString iconKey, ActionButtonVariant variant,
                                   QWidget* parent)
    : QAbstractButton(parent),
      label_(std::move(label)),
      iconKey_(std::move(iconKey)),
      variant_(variant) {
    setObjectName(QStringLiteral("actionButtonLook"));
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth, and a wrapped label would not get
    // its extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The base class holds the text too, but paintEvent draws label_, so the two must be set
    // together, as in setLabel.
    setText(label_);
    setVariant(variant);
    // The icon size, the gap and the font depend on the device type and orientation, which a
    // window resize can change.
    connect(new WindowResizeWatcher(this), &WindowResizeWatcher::windowResized, this,
            &ActionButtonLook::refit);
    refit();
}

void ActionButtonLook::setLabel(QString label) {
    label_ = std::move(label);
    setText(label_);
    updateGeometry();
    update();
}

void ActionButtonLook::setIconKey(QString iconKey) {
    iconKey_ = std::move(iconKey);
    // Going from an empty key to a set one, or back, switches the layout arrange uses, so the size
    // may change and not just the picture.
    updateGeometry();
    update();
}

// A disabled button emits no clicks, which is how the inactive variants refuse presses. No new
// layout pass is needed, because colours take no room.
void ActionButtonLook::setVariant(ActionButtonVariant variant) {
    variant_ = variant;
    const bool inactive = isInactive(variant);
    setEnabled(!inactive);
    setCursor(inactive ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

int ActionButtonLook::iconSize() const {
    return int(
        DeviceManager::getSizeByOrientationAndDeviceType(this, kIconSize, kTabletPortraitIconSize));
}

void ActionButtonLook::setFixedGap(int gap) {
    fixedGap_ = gap;
    refit();
}

int ActionButtonLook::gap() const {
    // Tests whether a gap was set, not its value, so a fixed gap of 0 counts.
    if (fixedGap_) {
        return *fixedGap_;
    }
    return int(DeviceManager::getSizeByOrientationAndDeviceType(this, kGap, kTabletPortraitGap));
}

TextStyle ActionButtonLook::labelStyle() const {
    const TextStyle body = FigmaTextTheme::BodySemiBoldL();
    return DeviceManager::getFontByOrientationAndDeviceType(
               body.copyWith(kLabelSize, kLabelLineHeight), body, this)
        .withColor(colors().foreground);
}

void ActionButtonLook::refit() {
    setFont(labelStyle().toFont(font()));
    // Needed even when the font stays the same and raises no FontChange, since the icon size or
    // the gap may have changed.
    updateGeometry();
    update();
}

ActionButtonLook::Arrangement ActionButtonLook::arrange(double width) const {
    const TextStyle style = labelStyle();
    const double lineHeight = style.size * style.height.value_or(1);
    // The label's width on one line, rounded up so that a fraction of a pixel cannot force a wrap:
    // 60.3 becomes 61.
    const double natural = std::ceil(QFontMetricsF(font()).horizontalAdvance(label_));
    Arrangement arrangement;
    QTextLayout layout(label_, font());
    if (!hasIcon()) {
        // A label of 130 in a width of 100 is laid out 100 wide and wraps; one of 60 keeps its 60
        // and starts at 20.
        const double labelWidth = std::min(natural, width);
        const double block = layOutLabel(layout, labelWidth, lineHeight);
        arrangement.lines = layout.lineCount();
        arrangement.label = QRectF((width - labelWidth) / 2, kPaddingTop, labelWidth, block);
        arrangement.height = kPaddingTop + block + kLabelOnlyPaddingBottom;
        return arrangement;
    }
    const double icon = iconSize();
    const double spacing = gap();
    // Say the icon is 20, the gap 8 and the label 60, together 88. In a width of 100 they fit,
    // with the icon at 6 and the label at 34; in a width of 80 the label moves below the icon.
    if (icon + spacing + natural <= width) {
        // One row: icon and label side by side, centred across.
        const double block = layOutLabel(layout, natural, lineHeight) + kLabelPaddingBottom;
        // The block includes the label's bottom padding, so the taller of icon and padded label
        // sets the row and the other is centred in it. The label's rectangle then leaves that
        // padding out again.
        const double row = std::max(icon, block);
        const double left = (width - (icon + spacing + natural)) / 2;
        arrangement.icon = QRectF(left, kPaddingTop + (row - icon) / 2, icon, icon);
        arrangement.label = QRectF(left + icon + spacing, kPaddingTop + (row - block) / 2, natural,
                                   block - kLabelPaddingBottom);
        arrangement.lines = layout.lineCount();
        arrangement.height = kPaddingTop + row + kIconLayoutPaddingBottom;
        return arrangement;
    }
    // Too narrow: the label goes to a second line below the icon, and wraps when it must.
    const double labelWidth = std::min(natural, width);
    const double block = layOutLabel(layout, labelWidth, lineHeight);
    arrangement.icon = QRectF((width - icon) / 2, kPaddingTop, icon, icon);
    // The gap plays no part here: the label starts directly under the icon.
    arrangement.label = QRectF((width - labelWidth) / 2, kPaddingTop + icon, labelWidth, block);
    arrangement.lines = layout.lineCount();
    arrangement.height =
        kPaddingTop + icon + block + kLabelPaddingBottom + kIconLayoutPaddingBottom;
    return arrangement;
}

// For content at its natural height; in a taller button paintEvent draws it lower by its shift.
QRectF ActionButtonLook::iconRect() const {
    return arrange(width()).icon;
}

QRectF ActionButtonLook::labelRect() const {
    return arrange(width()).label;
}

int ActionButtonLook::labelLineCount() const {
    return arrange(width()).lines;
}

// Asks for the width of the unwrapped content, and for the height that goes with it.
QSize ActionButtonLook::sizeHint() const {
    const double natural = std::ceil(QFontMetricsF(font()).horizontalAdvance(label_));
    const double width = hasIcon() ? iconSize() + gap() + natural : natural;
    return QSize(int(width), heightForWidth(int(width)));
}

QSize ActionButtonLook::minimumSizeHint() const {
    // Cells share the row's width; the content wraps rather than widen its cell.
    const int width = hasIcon() ? iconSize() : 1;
    // The height is that of the preferred width, not of the tiny minimum width, at which a wrapped
    // label would demand a very tall button. The extra height of a real wrap comes through
    // heightForWidth.
    return QSize(width, heightForWidth(sizeHint().width()));
}

int ActionButtonLook::heightForWidth(int width) const {
    // Rounded up so that the last fraction of a pixel is not cut off.
    return int(std::ceil(arrange(width).height));
}

void ActionButtonLook::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The font can also change from outside refit, and arrange measures with it.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
    }
}

void ActionButtonLook::paintEvent(QPaintEvent*) {
    const ActionButtonColors colours = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A radius larger than half the height rounds the ends fully, as a stadium.
    const double radius = std::min(kRadius, std::min(width(), height()) / 2.0);
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, colours.background);

    const Arrangement arrangement = arrange(width());
    // The content sits in the middle of the height the button was given.
    const double shift = std::max(0.0, (height() - arrangement.height) / 2);
    if (hasIcon()) {
        QSvgRenderer drawing(AppAssets::path(iconKey_));
        // A drawing that cannot be loaded is skipped; its room stays and the label does not move.
        if (drawing.isValid()) {
            drawing.render(&painter, arrangement.icon.translated(0, shift));
        }
    }
    const TextStyle style = labelStyle();
    QTextLayout layout(label_, font());
    // Laid out again at the width arrange chose, so the lines break where the measured height
    // assumed.
    layOutLabel(layout, arrangement.label.width(), style.size * style.height.value_or(1));
    painter.setPen(colours.foreground);
    layout.draw(&painter, arrangement.label.topLeft() + QPointF(0, shift));
}

}  // namespace tarnwell
