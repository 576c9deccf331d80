/*
 * Builds a plain job page from the JobModel held by the container, and supplies the factory that
 * makes such pages. Both the factory and clone() copy the model, so each page has its own.
 */
#include "job_title_root_container.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/presentation/theme/apply_text_style.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "job_card.h"

namespace tarnwell {

DrawerTitle* JobTitleRootContainer::buildTitle() const {
    return new DrawerTitle(containerData().title);
}

IDetailsContainer* JobTitleRootContainer::buildDetailsContainer(QWidget*) {
    auto* body = new IDetailsContainer();
    body->setObjectName(QStringLiteral("jobTitleBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 8, 16, 16);
    const std::optional<QString>& address = containerData().address;
    // A missing address and an empty one both give the kNoAddress text; one of a single space is
    // not empty and is shown as it is.
    auto* label = new QLabel(address && !address->isEmpty() ? *address : JobCard::kNoAddress);
    // Plain text keeps an address containing markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, FigmaTextTheme::BodyRegularM());
    layout->addWidget(label);
    return body;
}

// The page adds no action buttons of its own.
void JobTitleRootContainer::addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                                             std::shared_ptr<IDetailsWidget>) {
}

// The current screen name is passed along with the copied model, so the clone keeps it.
std::shared_ptr<RootContainer> JobTitleRootContainer::clone() const {
    return std::make_shared<JobTitleRootContainer>(containerData().clone(), currentScreenName());
}

std::shared_ptr<RootContainer> JobTitlePageFactory::makeJobDetailsPage(const JobModel& job) const {
    return std::make_shared<JobTitleRootContainer>(job.clone());
}

// This must name the same class that makeJobDetailsPage creates, or the reported type would not
// match the pages made.
RootContainerType JobTitlePageFactory::jobDetailsPageType() const {
    return RootContainerType::of<JobTitleRootContainer>();
}

}  // namespace tarnwell
