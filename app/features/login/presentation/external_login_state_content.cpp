#include "external_login_state_content.h"

#include <QVBoxLayout>

#include "core/presentation/screens/login_error_screen.h"
#include "welcome_view.h"

namespace tarnwell {

ExternalLoginStateContent::ExternalLoginStateContent(ExternalLoginSources sources, QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(sources_.signIn.get(), &StateHolderBase::stateChanged, this,
            &ExternalLoginStateContent::refresh);
}

void ExternalLoginStateContent::refresh() {
    const AuthenticationState& state = sources_.signIn->state();
    const ExternalLoginView view = externalLoginViewFor(state);
    // Only the error view shows anything of the state itself; the others stay as they are, so
    // a running registration check is not started again.
    if (shown_ == view && view != ExternalLoginView::loginError) {
        return;
    }
    shown_ = view;
    if (current_) {
        layout()->removeWidget(current_);
        current_->hide();
        current_->deleteLater();
    }
    current_ = build(view);
    // The greeting sits centred in the height it is given; the other views fill it.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(current_, 0,
                      view == ExternalLoginView::welcome ? Qt::AlignVCenter : Qt::Alignment());
}

QWidget* ExternalLoginStateContent::build(ExternalLoginView view) {
    switch (view) {
        case ExternalLoginView::loginError:
            return new LoginErrorScreen(sources_.signIn->state().message, this);
        case ExternalLoginView::progress:
            return buildProgress();
        case ExternalLoginView::registrationCheck:
            if (sources_.registrationCheck) {
                return sources_.registrationCheck(this);
            }
            return new QWidget(this);
        case ExternalLoginView::welcome:
            break;
    }
    return new WelcomeView(sources_.signIn, this);
}

}  // namespace tarnwell
