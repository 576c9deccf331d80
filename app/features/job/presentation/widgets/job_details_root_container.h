#pragma once

#include <optional>

#include "core/presentation/json_output_definition_mapper/item.h"
#include "core/presentation/json_output_definition_mapper/output_definition_section.h"
#include "core/presentation/widgets/figma/info_details_container.h"
#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

class IActionButton;
class IJobPageActionButtonFactory;

// The page of one job: its title, the job's actions and a body built from the job's output
// definition, with the job's locations and a footer of when it was downloaded. The body is
// built once per initialisation, from the job as it is then; a copy shares its sections.
class JobDetailsRootContainer final : public RootContainerOf<JobModel> {
    Q_OBJECT
public:
    using SectionList = InfoDetailsContainer::SectionList;
    using SectionBoxList = IInfoSection::SectionBoxList;
    using ElementContentList = ISectionBox::ElementContentList;

    static inline const QString kShadowCopyWidgetKey = QStringLiteral("shadow-copy-widget-key");
    static inline const QString kLocationsLabel = QStringLiteral("Locations");
    static inline const QString kDocumentsLabel = QStringLiteral("Documents");
    static inline const QString kDownloadedAt = QStringLiteral("Downloaded at:");
    static inline const QString kInvalidDate = QStringLiteral("Invalid Date");
    static constexpr double kDefaultMapZoom = 16;

    explicit JobDetailsRootContainer(JobModel job,
                                     std::optional<ScreenName> currentScreenName = std::nullopt);

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    // Starts the list afresh: the map or job-list button by the screen name, delete or the
    // disabled navigate, and capture.
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // The split screen's three buttons, which follow the details' actionable flag.
    void addActionButtonsForSplittableScreen(std::shared_ptr<IDetailsWidget> detailsWidget,
                                             std::shared_ptr<IDetailsWidget> mainWindow,
                                             std::shared_ptr<IDetailsWidget> formPanel,
                                             std::shared_ptr<IDetailsWidget> jobPanel) override;
    std::shared_ptr<RootContainer> clone() const override;
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;
    bool isReinitialisedOnBack() const override { return true; }
    std::optional<std::int64_t> owningJobId() const override { return containerData().id; }

    // Gives a copy its screen name and body, without header or buttons.
    void splitScreenData(std::optional<ScreenName> screenName, SectionList sectionList,
                         const QWidget* context);

    // The sections of the last body built, or those a copy shares.
    const SectionList& sectionList() const { return sectionList_; }
    // None on the pages features open, "clone-widget-key" on a copy.
    const std::optional<QString>& viewKey() const { return viewKey_; }
    // A job made on the device, or an adhoc job, may be deleted.
    bool isDeletable() const;

    // The body's sections from the job's output definition, in order; completes the job's file
    // entries with their local paths on the way.
    static SectionList buildSectionList(JobModel& job);
    // One row of an item; a file item's entries get their local paths.
    static std::shared_ptr<IElementContent> processItem(Item& item, const JobModel& job);
    static std::shared_ptr<IElementContent> processDateTimeItem(const Item& item);
    static std::shared_ptr<IElementContent> processTextWithTrailingIconItem(const Item& item);
    static std::shared_ptr<IElementContent> processMultiValueItem(const Item& item);
    static std::shared_ptr<IElementContent> processMapItem(const Item& item, const JobModel& job);
    static std::shared_ptr<IElementContent> processFileItem(Item& item, const JobModel& job);
    // The text form of a value: a text as it is, nothing as "null", others as JSON.
    static QString valueText(const Json& value);
    // The box of one group's rows; none for a group that makes no box.
    static std::shared_ptr<ISectionBox> buildSectionBox(const OutputDefinitionSection& section,
                                                        const SectionItem& group,
                                                        const ElementContentList& rows,
                                                        const JobModel& job);
    static std::shared_ptr<ISectionBox> buildHistorySectionBox(const ElementContentList& rows,
                                                               const SectionItem& group);
    // The two texts of a history entry's collapsed box, from its header's values.
    static std::pair<QString, QString> historyTexts(const std::optional<Header>& header);
    static void insertJobLocationSection(const JobModel& job, SectionList& sections);

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;
    IActionButton* firstButton(const IJobPageActionButtonFactory* factory) const;
    IActionButton* deleteOrNavigateButton(const IJobPageActionButtonFactory* factory,
                                          std::shared_ptr<IDetailsWidget> host) const;

    SectionList sectionList_;
    std::optional<QString> viewKey_;
};

}  // namespace tarnwell
