#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "core/domain/usecases/use_case.h"
#include "core/presentation/utils/page_switcher.h"
#include "features/authentication/features/check_registration/domain/user_query_params.h"

namespace tarnwell {

// After the registration: the home screen when this user has synchronised this ERP instance
// before, the first-run synchronisation otherwise. Asks anew each time it is built.
class CheckAppInitialDataSync : public QWidget {
    Q_OBJECT
public:
    using IsDataSynced = UseCase<bool, UserQueryParams>;
    using PageFactory = std::function<QWidget*(QWidget* parent)>;

    // The screens it may go on to, built when the answer is known.
    struct NextPages {
        PageFactory home;
        PageFactory firstRunSynchronisation;
    };

    CheckAppInitialDataSync(std::shared_ptr<IsDataSynced> isDataSynced, NextPages next,
                            QWidget* parent = nullptr);

    QWidget* current() const { return pages_.current(); }

    // The ids of the stored registration context; none when either is missing.
    static std::optional<UserQueryParams> storedParams();

private:
    // The stored answer, or the text of the failure that kept it away.
    using Answer = std::variant<std::optional<bool>, QString>;

    [[nodiscard]] static QCoro::Task<Answer> ask(std::shared_ptr<IsDataSynced> isDataSynced,
                                                 UserQueryParams params);
    void show(const Answer& answer);
    void showAnswer(std::optional<bool> synced);
    void showError(const QString& text);

    NextPages next_;
    PageSwitcher pages_;
};

}  // namespace tarnwell
