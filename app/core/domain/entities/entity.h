#pragma once

namespace tarnwell {

// The entity type of the shared REST client, which serves every dataset.
struct Entity {};

}  // namespace tarnwell
