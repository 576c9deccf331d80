#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"

class QComboBox;
class QLabel;
class QStackedWidget;

namespace tarnwell {

class AdhocJobLocationBox;
class AdhocJobLocationPreview;
class AdhocJobParameterNotifier;
class CreateAdhocJobCubit;
class IPropertySelector;

// "New Job": the job type and the location of an adhoc job, with "Cancel" and "Create". It
// follows the notifier, keeping an open drop-down and the focus; a click outside does not close
// it, and it deletes itself once closed. Going to the pin-location screen closes it too.
class CreateAdhocJobModal final : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("New Job");
    static inline const QString kJobType = QStringLiteral("Job Type");
    static inline const QString kJobLocation = QStringLiteral("Job Location");
    static inline const QString kPleaseSelect = QStringLiteral("Please select");
    static inline const QString kRequired = QStringLiteral("*This field is required");

    struct Collaborators {
        std::shared_ptr<AdhocJobParameterNotifier> notifier;
        std::shared_ptr<CreateAdhocJobCubit> creation;
        // None before the map's properties can be selected.
        std::shared_ptr<IPropertySelector> properties;
        // Goes to the pin-location screen; the modal has closed by then.
        std::function<void()> pinLocation;
    };

    // definitions: the job types offered, in the order given.
    CreateAdhocJobModal(Collaborators collaborators, std::vector<AdhocFormModel> definitions,
                        QWidget* parent);

    // Opens the modal over the context's window, with the shared notifier and state holder.
    static CreateAdhocJobModal* present(QWidget* context, std::vector<AdhocFormModel> definitions);

    QComboBox* jobTypes() const { return jobTypes_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The label with its red mark, then the content, then its error.
    QWidget* buildField(const QString& label, QWidget* content, QLabel* error);
    QWidget* buildJobTypeField();
    QWidget* buildLocationField();
    QLabel* buildLabel(const QString& text);
    QLabel* buildError(const QString& objectName);
    void chooseJobType(int index);
    // Follows the notifier: the chosen type, and the box or the preview.
    void refresh();
    bool validateJobType();
    bool validateLocation();
    void create();
    void giveWayToPinLocation();
    void cancel();

    Collaborators collaborators_;
    std::vector<AdhocFormModel> definitions_;
    bool uprightTablet_ = false;
    bool finished_ = false;
    QComboBox* jobTypes_ = nullptr;
    QLabel* jobTypeError_ = nullptr;
    QStackedWidget* location_ = nullptr;
    AdhocJobLocationBox* locationBox_ = nullptr;
    AdhocJobLocationPreview* preview_ = nullptr;
    QLabel* locationError_ = nullptr;
};

}  // namespace tarnwell
