#pragma once

#include <string>

// The stand-ins tell the tests what happened by appending lines to the file that the
// environment variable TARNWELL_TEST_LOG names. Without it they log nothing.
void AppendTestLogLine(const std::string& line);
