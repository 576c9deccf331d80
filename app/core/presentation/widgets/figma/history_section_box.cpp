/*
 * Supplies the two toggle buttons of a history entry to the generic expandable box. The
 * constructor wraps the static button functions in builders, which the base class calls with its
 * controller when the box is built. Both buttons are toggle views from buildToggle and end in the
 * same mark and arrow, added by one shared helper, so the two states match except for the arrow's
 * direction and the texts.
 */
#include "history_section_box.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "elided_label.h"
#include "expand_controller.h"
#include "figma_colors.h"
#include "info_icons.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "svg_picture.h"

namespace tarnwell {

namespace {

constexpr int kHistoryArrowSize = 22;

// Appends the optional mark and then the arrow, so the arrow is always last in the row, whether
// the box is open or closed.
void addHistoryMarkAndArrow(QHBoxLayout* layout, const QWidget* context, bool hasAttachment,
                            bool expanded) {
    if (hasAttachment) {
        layout->addWidget(HistorySectionBox::getFileAttachmentWidget(context), 0, Qt::AlignVCenter);
    }
    layout->addWidget(HistorySectionBox::buildArrow(expanded), 0, Qt::AlignVCenter);
}

}  // namespace

// The base is initialised before the members, so the builders copy the texts while the parameters
// are still intact; only then are these moved into the fields. The builders hold copies and call
// static functions, so they don't refer to this object.
HistorySectionBox::HistorySectionBox(ElementContentList elementContentList, QString firstText,
                                     QString secondText, bool hasAttachment,
                                     std::function<void()> onExpanded)
    : GenericExpandableSectionBox(
        std::move(elementContentList),
        [firstText, secondText, hasAttachment](const QWidget* context, ExpandController* box) {
            return buildCollapsedButton(context, box, firstText, secondText, hasAttachment);
        },
        [hasAttachment](const QWidget* context, ExpandController* box) {
            return buildExpandedButton(context, box, hasAttachment);
        },
        std::move(onExpanded)),
      firstText_(std::move(firstText)),
      secondText_(std::move(secondText)),
      hasAttachment_(hasAttachment) {
}

// The gap of 8 is the mark's own right margin, so an entry without files leaves no empty space
// before its arrow.
QWidget* HistorySectionBox::getFileAttachmentWidget(const QWidget* context) {
    const int size = int(DeviceManager::getSizeByOrientationAndDeviceType(context, 14, 20));
    auto* mark = new QWidget;
    mark->setObjectName(QStringLiteral("fileAttachmentMark"));
    auto* layout = new QHBoxLayout(mark);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(0);
    layout->addWidget(InfoIcons::picture(InfoIcons::kAttachment, size));
    return mark;
}

// The argument is the state of the view that holds the arrow, not the state a tap leads to: true
// gives the up arrow, shown while the box is open.
QWidget* HistorySectionBox::buildArrow(bool expanded) {
    auto* arrow = new SvgPicture(InfoIcons::expandArrowFile(expanded), kHistoryArrowSize,
                                 FigmaColors::kAccent);
    arrow->setObjectName(expanded ? QStringLiteral("upArrow") : QStringLiteral("downArrow"));
    return arrow;
}

// The first text keeps its natural width, and the second takes what is left and is shortened when
// it doesn't fit.
QWidget* HistorySectionBox::buildCollapsedButton(const QWidget* context, ExpandController* box,
                                                 const QString& firstText,
                                                 const QString& secondText, bool hasAttachment) {
    quillmere::TappableWidget* button = buildToggle(box, QStringLiteral("historyCollapsed"));
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* first = new QLabel(firstText);
    first->setObjectName(QStringLiteral("historyFirstText"));
    // Plain text keeps markup characters in the header, such as "<", as they are instead of
    // letting the label read them as HTML.
    first->setTextFormat(Qt::PlainText);
    applyTextStyle(first, DeviceManager::getFontByOrientationAndDeviceType(
                              FigmaTextTheme::BodyMediumM(), FigmaTextTheme::BodyMediumL(), context)
                              .withColor(FigmaColors::kValueText));
    layout->addWidget(first);
    layout->addSpacing(8);
    auto* second = new ElidedLabel(secondText);
    second->setObjectName(QStringLiteral("historySecondText"));
    applyTextStyle(second, DeviceManager::getFontByOrientationAndDeviceType(
                               FigmaTextTheme::BodySemiBoldL().copyWith(14, 1.4286),
                               FigmaTextTheme::BodyRegularL(), context)
                               .withColor(FigmaColors::kValueText));
    // The stretch goes to the second text alone, which pushes the mark and the arrow to the right
    // edge even when that text is short.
    layout->addWidget(second, 1);
    addHistoryMarkAndArrow(layout, context, hasAttachment, false);
    return button;
}

// Carries no texts, because the expanded view shows this button beside its first row, which takes
// the remaining width.
QWidget* HistorySectionBox::buildExpandedButton(const QWidget* context, ExpandController* box,
                                                bool hasAttachment) {
    quillmere::TappableWidget* button = buildToggle(box, QStringLiteral("historyExpanded"));
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addHistoryMarkAndArrow(layout, context, hasAttachment, true);
    return button;
}

}  // namespace tarnwell
