#pragma once

#include <optional>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// Whether a body the device sent has the keys and JSON types of its request; the message of a
// 400 when it has not. Key order and keys beyond these are not looked at.

// The job upload: "Id", "Code", "Type", "Payload", "AdhocJob", "InwardsInstructions", with
// the payload's, the adhoc job's and every file entry's keys.
std::optional<std::string> saveJobRequestError(const Json& body);

// The confirmation of one uploaded file: its nine keys, in the device's order and no others.
std::optional<std::string> uploadConfirmationError(const Json& body);

// An admin's upload batch: "erpInstanceCode", a non-empty list of "names", optional "oid" and
// "jobId".
std::optional<std::string> uploadBatchError(const Json& body);

}  // namespace tarnwell::devserver
