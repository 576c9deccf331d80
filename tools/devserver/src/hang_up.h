#pragma once

#include <httplib.h>

namespace tarnwell::devserver {

// Ends the connection the request came on without a byte of an answer: the case of a peer that
// read a request and went away. The library's attempt to answer on it then fails and it closes.
// Only from the handler of that request, while the connection is open.
void hangUp(const httplib::Request& request);

}  // namespace tarnwell::devserver
