#pragma once

#include <QCoroTask>
#include <optional>
#include <vector>

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/form_demo/domain/entities/form_builder_model.h"

namespace tarnwell {

// The page of a job's opened forms, "Data Capture": the job's own form and every part added to
// it, one below the other, with "Save" and complete-or-edit under the header. Its body follows
// the form actions rather than the page's own list, so it shows every new generation.
class FormDetailsRootContainer final : public RootContainerOf<std::vector<FormBuilderModel>> {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Data Capture");

    explicit FormDetailsRootContainer(std::vector<FormBuilderModel> formBuilderModels,
                                      std::optional<ScreenName> currentScreenName = std::nullopt);

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    // Appends "Save" and complete-or-edit for the first form of the list, without dropping the
    // buttons there already; nothing for an empty list.
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // Every model copied but its part keys, the body anew, the buttons cloned; no header and no
    // screen name, keyed "clone-widget-key".
    std::shared_ptr<RootContainer> clone() const override;
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;
    // Saves the job's forms when an answer changed, without the saved notice, and refreshes the
    // job list. False, with the notice "Form save failed", when the save failed. A second call
    // for the same job while one runs waits for that one instead of saving again.
    [[nodiscard]] QCoro::Task<bool> autoSave() override;

    // The job's own form: the first model that is not an added part, else the first model; none
    // for an empty list.
    const FormBuilderModel* primaryForm() const;
    // Of the primary form; 0 and false without one.
    std::int64_t primaryFormId() const;
    std::int64_t jobId() const;
    // The job of the primary form; none for an empty list.
    std::optional<std::int64_t> owningJobId() const override;
    bool isFormComplete() const;
    // None on the pages features open, "clone-widget-key" on a copy.
    const std::optional<QString>& viewKey() const { return viewKey_; }

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;

    std::optional<QString> viewKey_;
};

}  // namespace tarnwell
