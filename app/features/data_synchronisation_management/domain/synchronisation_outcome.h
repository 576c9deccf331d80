#pragma once

#include <vector>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "synchronisation_result.h"

namespace tarnwell {

// What every synchronisation task gives: a failure or its result. Tasks never throw.
using SynchronisationOutcome = Either<AnyFailure, SynchronisationResult>;
// The outcomes of a task that runs several, in their order.
using SynchronisationOutcomes = std::vector<SynchronisationOutcome>;

}  // namespace tarnwell
