#pragma once

#include <QString>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "features/form_demo/domain/entities/form_builder_model.h"

namespace tarnwell {

// Opens the demonstration forms shipped with the application, without a job or the database.
class IFormDemoRepository {
public:
    virtual ~IFormDemoRepository() = default;

    // The text of the asset named by its key ("assets/<name>.json"); throws when it cannot be
    // read.
    virtual QString loadJson(const QString& path) = 0;
    // The asset's form opened in the demo engine. Throws when the asset cannot be read or the
    // engine cannot open its definition.
    virtual Either<AnyFailure, FormBuilderModel> loadFromFile(const QString& path) = 0;
};

}  // namespace tarnwell
