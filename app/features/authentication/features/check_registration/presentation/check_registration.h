#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "cubit/check_registration_cubit.h"
#include "features/login/presentation/authentication_state_holder.h"

namespace tarnwell {

// The registration check on screen. Every instance follows the one state holder, starts the
// check when it finds it in the initial state, and moves on once the check has finished.
class CheckRegistration : public QWidget {
    Q_OBJECT
public:
    CheckRegistration(std::shared_ptr<CheckRegistrationCubit> cubit,
                      std::shared_ptr<AuthenticationStateHolder> signIn, QWidget* parent = nullptr);

    QWidget* current() const { return current_; }

private:
    void render();
    void onStateChanged();
    void startCheck();
    // Once per finished check: the next route by its answer.
    void moveOn() const;
    bool isOnCurrentPage() const;
    void replaceWith(QWidget* next);

    std::shared_ptr<CheckRegistrationCubit> cubit_;
    std::shared_ptr<AuthenticationStateHolder> signIn_;
    QPointer<QWidget> current_;
};

}  // namespace tarnwell
