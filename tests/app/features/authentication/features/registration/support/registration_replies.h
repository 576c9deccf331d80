/*
 * Builds JSON for registration tests: a registration object, and the envelope that carries such a
 * payload next to a version, a status code and a message.
 */
#pragma once

#include <vector>

#include "core/utils/json.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "state_recorder.h"

namespace tarnwell::testing {

// A registration object as the server writes it.
inline Json registrationReply(const std::string& code = "REG-HVDC-PROD-1") {
    // The location mixes a null, a fraction and whole numbers, and its polygon closes on its first
    // point, 1 2.
    return Json{{"registrationCode", code},
                {"erpInstanceCode", "HVDC-PROD"},
                {"erpInstanceName", "Harrowgate Vale Production"},
                {"tenantCode", "HVDC"},
                {"tenantName", "Harrowgate Vale District Council"},
                {"location",
                 {{"visualCentre", nullptr},
                  {"y", -41.29},
                  {"x", 174},
                  {"zoom", 12},
                  {"geometry", "POLYGON((1 2, 3 4, 1 2))"}}},
                {"supportCode", "SUP-1"}};
}

// The status becomes the body's statusCode field; no HTTP status is set here.
inline Json envelopeOf(int status, const Json& data) {
    return Json{{"version", "1"}, {"statusCode", status}, {"message", "m"}, {"data", data}};
}

}  // namespace tarnwell::testing
