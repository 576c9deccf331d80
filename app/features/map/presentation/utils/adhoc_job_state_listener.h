#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace tarnwell {

class AdhocJobParameterNotifier;
class CreateAdhocJobCubit;
class CreateAdhocJobState;
class IAdhocJobDialogs;
class IAdhocJobMapJobs;

// The map screen's answers to every state of the adhoc job creation, whichever control started
// the request: the "New Job" modal for the definitions found, the alerts, the job layer switched
// on while a job is made, and the new job reloaded and selected once it exists. It lives as long
// as its context, the view around the map's add-job button.
class AdhocJobStateListener final : public QObject {
    Q_OBJECT
public:
    static inline const QString kNoFormDefinition = QStringLiteral("No form definition detected");

    struct Collaborators {
        // None: the "New Job" modal and the application's alert.
        std::shared_ptr<IAdhocJobDialogs> dialogs;
        // None: the holders the root view above the context provides.
        std::shared_ptr<IAdhocJobMapJobs> jobs;
        // None: the locator's.
        std::shared_ptr<AdhocJobParameterNotifier> notifier;
    };

    AdhocJobStateListener(QWidget* context, std::shared_ptr<CreateAdhocJobCubit> creation,
                          Collaborators collaborators = {});

    void react(const CreateAdhocJobState& state);

private:
    void openModal(const CreateAdhocJobState& state);
    void created(const CreateAdhocJobState& state);

    QPointer<QWidget> context_;
    std::shared_ptr<CreateAdhocJobCubit> creation_;
    Collaborators collaborators_;
};

}  // namespace tarnwell
