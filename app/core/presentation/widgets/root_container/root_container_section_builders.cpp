// The section builders of RootContainer, apart from its page lifecycle.
#include "core/presentation/widgets/figma/default_section_box.h"
#include "core/presentation/widgets/figma/general_section.h"
#include "core/presentation/widgets/figma/health_and_safety_section.h"
#include "core/presentation/widgets/figma/reportable_section.h"
#include "root_container.h"

namespace tarnwell {

namespace {

// Appends one Section that wraps the boxes, so the order in which a page calls the builders is the
// order of its sections. Section appears in no parameter and must be named at the call.
template <typename Section>
void addSection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes, const QString& label,
                bool showLabel, QList<std::shared_ptr<IInfoSection>>& sections) {
    // No boxes means no section at all, so a page can call each builder without checking first
    // whether it has content.
    if (sectionBoxes.isEmpty()) {
        return;
    }
    sections << std::make_shared<Section>(showLabel, DefaultSectionLabel(label), sectionBoxes);
}

}  // namespace

void RootContainer::addGeneralSection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
                                      QList<std::shared_ptr<IInfoSection>>& sections) {
    addSection<GeneralSection>(sectionBoxes, QStringLiteral("General"), true, sections);
}

// The label goes to the section here too, but with showLabel false, unlike the general and
// reportable sections.
void RootContainer::addHealthAndSafetySection(
    const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
    QList<std::shared_ptr<IInfoSection>>& sections) {
    addSection<HealthAndSafetySection>(sectionBoxes, QStringLiteral("Heath & Safety"), false,
                                       sections);
}

void RootContainer::addReportableSection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
                                         QList<std::shared_ptr<IInfoSection>>& sections) {
    addSection<ReportableSection>(sectionBoxes, QStringLiteral("Linked/Related Contacts"), true,
                                  sections);
}

// Works one level below the section builders: contents become one box here, and the boxes become a
// section there. Empty contents add no box, so a list left empty this way drops its section too.
void RootContainer::addDefaultSectionBox(
    const QList<std::shared_ptr<IElementContent>>& elementContents,
    QList<std::shared_ptr<ISectionBox>>& sectionBoxes) {
    if (elementContents.isEmpty()) {
        return;
    }
    sectionBoxes << std::make_shared<DefaultSectionBox>(elementContents);
}

}  // namespace tarnwell
