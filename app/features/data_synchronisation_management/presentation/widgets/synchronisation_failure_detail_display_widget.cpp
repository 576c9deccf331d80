/*
 * Builds one failure entry from two paragraphs stacked in a vertical layout, the message above the
 * detail. Both texts are set once from the model.
 */
#include "synchronisation_failure_detail_display_widget.h"

#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/plain_text_paragraph.h"

namespace tarnwell {

SynchronisationFailureDetailDisplayWidget::SynchronisationFailureDetailDisplayWidget(
    const SynchronisationFailureDetailsModel& failure, QWidget* parent)
    : QWidget(parent),
      message_(new PlainTextParagraph(failure.message, this)),
      detail_(new PlainTextParagraph(failure.details, this)) {
    setObjectName(QStringLiteral("SynchronisationFailureDetailDisplayWidget"));
    applyTextStyle(message_, FigmaTextTheme::BodySemiBoldM());
    applyTextStyle(detail_, FigmaTextTheme::BodyRegularS());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(2);
    layout->addWidget(message_);
    layout->addWidget(detail_);
    // A box layout gives a hidden widget neither room nor spacing, so a failure without details
    // takes only its message's height.
    detail_->setVisible(!failure.details.isEmpty());
}

}  // namespace tarnwell
