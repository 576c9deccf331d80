/*
 * Completes without awaiting anything, with true as the right side of the result.
 */
#include "toggle_follow_user_location_usecase.h"

namespace tarnwell {

QCoro::Task<ToggleFollowUserLocationUsecase::Result> ToggleFollowUserLocationUsecase::call(
    NoParams /*params*/) {
    co_return Right(true);
}

}  // namespace tarnwell
