#pragma once

#include <QString>
#include <variant>

#include "features/form_demo/domain/entities/form_builder_model.h"

namespace tarnwell {

struct FormDemoInitial {
    bool operator==(const FormDemoInitial&) const = default;
};

// The demo opened, ready for its page.
struct FormDemoSuccess {
    FormBuilderModel model;
    bool operator==(const FormDemoSuccess&) const = default;
};

// Every failure is the same to the user.
struct FormDemoFailure {
    static inline const QString kMessage = QStringLiteral("Form Demo failed.");
    QString message = kMessage;
    bool operator==(const FormDemoFailure&) const { return true; }
};

using FormDemoState = std::variant<FormDemoInitial, FormDemoSuccess, FormDemoFailure>;

}  // namespace tarnwell
