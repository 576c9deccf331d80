#pragma once

#include "features/form_demo/domain/repositories/i_form_demo_repository.h"

namespace tarnwell {

// Reads the demonstration forms from the application's asset folder and opens them in the one
// kept engine, so each start replaces the previous demo's answers.
class FormDemoRepository final : public IFormDemoRepository {
public:
    // The answer the demo forms find in "email_address".
    static inline const QString kSampleEmailAddress =
        QStringLiteral("field.tester@tarnwell.example");
    static inline const QString kFormName = QStringLiteral("Test Form");

    QString loadJson(const QString& path) override;
    Either<AnyFailure, FormBuilderModel> loadFromFile(const QString& path) override;
};

}  // namespace tarnwell
