#pragma once

#include <QString>
#include <memory>

#include "core/presentation/state/bloc.h"
#include "features/form_demo/domain/usecases/start_form_demo_use_case.h"
#include "form_demo_event.h"
#include "form_demo_state.h"

namespace tarnwell {

// The form demo of the account screen's test options: the chosen demonstration form and its
// opening. One per view that asks the locator for it.
class FormDemoBloc final : public Bloc<FormDemoEvent, FormDemoState> {
public:
    static inline const QString kDefaultDemo = QStringLiteral("location_signature_photo");

    explicit FormDemoBloc(std::shared_ptr<StartFormDemoUseCase> startFormDemo);

    const QString& selectedDemo() const { return selectedDemo_; }

protected:
    [[nodiscard]] QCoro::Task<void> onEvent(FormDemoEvent event) override;

private:
    [[nodiscard]] QCoro::Task<void> perform();

    std::shared_ptr<StartFormDemoUseCase> startFormDemo_;
    QString selectedDemo_ = kDefaultDemo;
};

}  // namespace tarnwell
