#pragma once

#include <QString>
#include <cstdint>

#include "quillmere/src/api/forms_engine.h"

namespace tarnwell {

// Opens the engine for one job form part with the application's services from the service
// locator, the file storage manager switched to the stored registration and the build's app
// mode. Gives the part's view builder. Throws std::logic_error when no ERP instance code or no
// user id is stored, and what the engine's opening throws.
quillmere::ViewBuilder openOv(quillmere::FormsEngine& engine, std::int64_t jobId,
                              const QString& definition, const quillmere::ValueMap& values);

// The engine's current answers as the stored text.
QString serializedDataOf(const quillmere::FormsEngine& engine);

}  // namespace tarnwell
