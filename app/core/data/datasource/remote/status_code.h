#pragma once

namespace tarnwell {

struct StatusCode {
    static bool isSuccess(int status) { return status == 200 || status == 201; }
    // The status on which the ERP-instance list signs the user out.
    static constexpr int badRequest = 401;
};

}  // namespace tarnwell
