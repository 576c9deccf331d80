#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/check_registration/domain/user_query_params.h"

namespace tarnwell {

// After the registration: the home screen when this user has synchronised this ERP instance
// before, the first-run synchronisation otherwise. Asks anew each time it is built.
class CheckAppInitialDataSync : public QWidget {
    Q_OBJECT
public:
    using IsDataSynced = UseCase<bool, UserQueryParams>;

    explicit CheckAppInitialDataSync(std::shared_ptr<IsDataSynced> isDataSynced,
                                     QWidget* parent = nullptr);

    QWidget* current() const { return current_; }

    // The ids of the stored registration context; none when either is missing.
    static std::optional<UserQueryParams> storedParams();

private:
    static QCoro::Task<void> ask(QPointer<CheckAppInitialDataSync> view,
                                 std::shared_ptr<IsDataSynced> isDataSynced,
                                 UserQueryParams params);
    void showAnswer(std::optional<bool> synced);
    void showError(const QString& text);
    void replaceWith(QWidget* next);

    QPointer<QWidget> current_;
};

}  // namespace tarnwell
