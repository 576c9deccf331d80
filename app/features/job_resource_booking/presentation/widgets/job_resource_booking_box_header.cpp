/*
 * Builds the clickable header rows of a booking's box, one for each state. Both start from the
 * generic box's toggle, tied to the given controller, and lay their contents inside it without
 * margins. The collapsed row sums up the booking in text, while the expanded one carries just the
 * arrow.
 */
#include "job_resource_booking_box_header.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/elided_label.h"
#include "core/presentation/widgets/figma/expand_controller.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/generic_expandable_section_box.h"
#include "core/presentation/widgets/figma/history_section_box.h"
#include "quillmere/src/custom_widgets/tappable_widget.h"

namespace tarnwell {

namespace {

// Picks the font by the context's device and orientation; the colour is added by the caller.
TextStyle bookingHeaderStyle(const QWidget* context) {
    return DeviceManager::getFontByOrientationAndDeviceType(
        FigmaTextTheme::BodySemiBoldM(), FigmaTextTheme::BodySemiBoldL(), context);
}

}  // namespace

QWidget* JobResourceBookingBoxHeader::buildCollapsed(const QWidget* context, ExpandController* box,
                                                     const QString& dateText,
                                                     const QString& surveyText, bool isOverdue) {
    quillmere::TappableWidget* button =
        GenericExpandableSectionBox::buildToggle(box, QStringLiteral("bookingCollapsed"));
    // The layout is installed on the button, so the widgets added below become its children and
    // are deleted with it.
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const TextStyle style = bookingHeaderStyle(context);
    // Without a date the gap is left out too, so the survey text starts at the left edge.
    if (!dateText.isEmpty()) {
        auto* date = new QLabel(dateText);
        date->setObjectName(QStringLiteral("bookingDate"));
        // A QLabel guesses the format by default and could render markup; this keeps the text
        // literal.
        date->setTextFormat(Qt::PlainText);
        // Only the date turns red for an overdue booking; the survey text keeps the normal value
        // colour.
        applyTextStyle(
            date, style.withColor(isOverdue ? FigmaColors::kFlagged : FigmaColors::kValueText));
        layout->addWidget(date, 0, Qt::AlignVCenter);
        layout->addSpacing(kGap);
    }
    auto* surveys = new ElidedLabel(surveyText);
    surveys->setObjectName(QStringLiteral("bookingSurveys"));
    applyTextStyle(surveys, style.withColor(FigmaColors::kValueText));
    // The stretch of 1 gives this label all the spare width, which pushes the arrow to the right
    // edge. An empty survey text still holds that space.
    layout->addWidget(surveys, 1, Qt::AlignVCenter);
    layout->addWidget(HistorySectionBox::buildArrow(false), 0, Qt::AlignVCenter);
    return button;
}

QWidget* JobResourceBookingBoxHeader::buildExpanded(ExpandController* box) {
    quillmere::TappableWidget* button =
        GenericExpandableSectionBox::buildToggle(box, QStringLiteral("bookingExpanded"));
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(HistorySectionBox::buildArrow(true), 0, Qt::AlignVCenter);
    return button;
}

}  // namespace tarnwell
