#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <vector>

#include "core/presentation/utils/page_switcher.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "features/form/presentation/cubit/form_action_state.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"

class QDialog;
class QLabel;

namespace quillmere {
class ElementView;
}

namespace tarnwell {

class FormActionCubit;
class FormPartAddControl;
class FormPartDeleteControl;

// The body of a job's forms page: every form of the last generation of the job's forms, one
// below the other, each the live view of its opened engine, then "Add New Part" when parts may
// be added. It follows the form actions while it is shown: a new generation (or its failure)
// rebuilds it, and the list of part definitions opens the add-part dialog. Shown while the
// form actions hold anything else, it asks them to open the job's forms again.
class FormDetailsContainer final : public IDetailsContainer {
    Q_OBJECT
public:
    static constexpr int kTabletLandscapeBottomSpace = 56;
    static inline const QString kErrorTitle = QStringLiteral("Error");
    static inline const QString kOriginalFormError =
        QStringLiteral("Cannot delete the original form.");
    static inline const QString kOk = QStringLiteral("OK");
    static inline const QColor kFailureColor = QColor(0xE6, 0x00, 0x60);

    // What the body shows.
    enum class Shown { nothing, progress, forms, failure };

    FormDetailsContainer(std::int64_t primaryFormId, std::int64_t jobId, QWidget* parent = nullptr);
    ~FormDetailsContainer() override;

    std::int64_t primaryFormId() const { return primaryFormId_; }
    std::int64_t jobId() const { return jobId_; }
    // Unique to this body.
    const QUuid& key() const { return key_; }

    // One view per model, in order: the model's own view built here (the error card when that
    // fails), every view after the first under a delete control while the job is open.
    QList<QWidget*> getFormDisplayList(QWidget* context,
                                       const std::vector<FormBuilderModel>& models);
    // Parts may be added: the job's own form lists some and the job is not completed.
    static bool canCreateFormPart(const std::vector<FormBuilderModel>& models);
    // The part keys of the first model that is not an added part.
    static QStringList getFormPartKeyList(const std::vector<FormBuilderModel>& models);
    // Of the first model; 0 and false for an empty list.
    static std::int64_t getJobId(const std::vector<FormBuilderModel>& models);
    static bool isJobCompleted(const std::vector<FormBuilderModel>& models);

    Shown shown() const { return shown_; }
    const std::vector<FormBuilderModel>& shownModels() const { return models_; }
    // None unless the forms are shown and parts may be added.
    FormPartAddControl* addControl() const { return addControl_; }
    const QList<QPointer<FormPartDeleteControl>>& deleteControls() const { return deleteControls_; }
    QLabel* failureLabel() const { return failureLabel_; }
    // The alert, removal question or add-part dialog this body opened, while it is open.
    QDialog* openDialog() const { return dialog_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void bindFormActions();
    void onFormActionStateChanged();
    void build(const FormActionState& state);
    void showForms(const std::vector<FormBuilderModel>& models);
    void showFailure(const QString& message);
    void showProgress();
    [[nodiscard]] static QCoro::Task<void> openFormsAnew(
        std::shared_ptr<FormActionCubit> formActions, std::int64_t jobId, std::int64_t formId);
    QWidget* formViewOf(const FormBuilderModel& model, QWidget* parent);
    QWidget* withDeleteControl(QWidget* view, const FormBuilderModel& model, QWidget* parent);
    void addPart();
    void askToRemove(std::int64_t jobFormPartId, bool isFormPart);
    void openPartDefinitions(const GetFormPartDefinitionListSuccessState& state);
    void closeDialog();

    std::int64_t primaryFormId_;
    std::int64_t jobId_;
    QUuid key_;
    std::shared_ptr<FormActionCubit> formActions_;
    PageSwitcher content_;
    quillmere::RefreshScheduler scheduler_;
    std::vector<std::unique_ptr<quillmere::ElementView>> views_;
    std::vector<FormBuilderModel> models_;
    Shown shown_ = Shown::nothing;
    // A generation (or its failure) came while the body was not shown, or none was built yet.
    bool stale_ = true;
    QPointer<FormPartAddControl> addControl_;
    QList<QPointer<FormPartDeleteControl>> deleteControls_;
    QPointer<QLabel> failureLabel_;
    QPointer<QDialog> dialog_;
};

}  // namespace tarnwell
