/*
 * Puts one job card inside a margin set by the layout and hangs a drop shadow on the card itself,
 * not on the frame.
 */
#include "job_card_frame.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include "job_card.h"

namespace tarnwell {

JobCardFrame::JobCardFrame(JobModel job, const JobListState& state, Layout layout, QWidget* parent)
    : QWidget(parent), card_(new JobCard(std::move(job), state, layout.cardRadius)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(layout.horizontalSpace, layout.verticalSpace, layout.horizontalSpace,
                            layout.verticalSpace);
    // Adding the card to the layout makes the frame its parent, and so its owner.
    box->addWidget(card_);
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 28));
    card_->setGraphicsEffect(shadow);
}

}  // namespace tarnwell
