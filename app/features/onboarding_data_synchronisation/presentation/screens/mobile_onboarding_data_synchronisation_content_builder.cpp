/*
 * Holds one page at a time and swaps it when the cubit's state enters or leaves syncFailureResult.
 * After a swap it first has its size asked for again and then emits pageChanged, so that the
 * widget around it can adapt its margins or height.
 */
#include "mobile_onboarding_data_synchronisation_content_builder.h"

#include "mobile_onboarding_data_synchronisation_content.h"
#include "mobile_onboarding_data_synchronisation_failure_content.h"

namespace tarnwell {

MobileOnboardingDataSynchronisationContentBuilder::
    MobileOnboardingDataSynchronisationContentBuilder(
        std::shared_ptr<OnboardingDataSynchronisationCubit> cubit, QWidget* parent)
    : QWidget(parent), cubit_(std::move(cubit)), pages_(this) {
    setObjectName(QStringLiteral("MobileOnboardingDataSynchronisationContentBuilder"));
    pages_.show(new MobileOnboardingDataSynchronisationContent(cubit_, this));
    connect(cubit_.get(), &StateHolderBase::stateChanged, this,
            &MobileOnboardingDataSynchronisationContentBuilder::refresh);
    // Needed for a cubit that already holds a failure result: no signal would come for it, and the
    // content page would stay.
    refresh();
}

QSize MobileOnboardingDataSynchronisationContentBuilder::sizeHint() const {
    const QWidget* current = page();
    if (showsFailure_ || current == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    // Wrapped text makes the height depend on the width. Before the first layout the width can be
    // 0, and the plain size hint serves instead.
    const int height = current->hasHeightForWidth() && width() > 0
                           ? current->heightForWidth(width())
                           : current->sizeHint().height();
    return {QWIDGETSIZE_MAX, height};
}

void MobileOnboardingDataSynchronisationContentBuilder::refresh() {
    const OnboardingDataSynchronisationState& state = cubit_->state();
    const bool failure =
        state.kind() == OnboardingDataSynchronisationState::Kind::syncFailureResult;
    // Changes among the other kinds end here, as the content page follows those by itself.
    if (failure == showsFailure_) {
        return;
    }
    showsFailure_ = failure;
    if (failure) {
        pages_.show(new MobileOnboardingDataSynchronisationFailureContent(cubit_, state, this));
    } else {
        pages_.show(new MobileOnboardingDataSynchronisationContent(cubit_, this));
    }
    updateGeometry();
    emit pageChanged();
}

}  // namespace tarnwell
