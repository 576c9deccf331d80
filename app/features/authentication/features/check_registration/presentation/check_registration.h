#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/presentation/utils/page_switcher.h"
#include "cubit/check_registration_cubit.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"

namespace tarnwell {

// The registration check on screen. Every instance follows the one state holder, starts the
// check when it finds it in the initial state, and moves on once the check has finished. A
// failed check offers to run it again or to sign out.
class CheckRegistration : public QWidget {
    Q_OBJECT
public:
    CheckRegistration(std::shared_ptr<CheckRegistrationCubit> cubit,
                      std::shared_ptr<AuthenticationStateHolder> signIn, QWidget* parent = nullptr);

    QWidget* current() const { return pages_.current(); }

private:
    // The page of the current state; builds only.
    void render();
    void onStateChanged();
    void startCheckIfInitial();
    void startCheck();
    // To the welcome screen, by the sign-in state holder's sign-out.
    void signOut();
    // Once per finished check: the next route by its answer.
    void moveOn() const;
    bool isOnCurrentPage() const;

    std::shared_ptr<CheckRegistrationCubit> cubit_;
    std::shared_ptr<AuthenticationStateHolder> signIn_;
    PageSwitcher pages_;
};

}  // namespace tarnwell
