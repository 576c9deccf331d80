#pragma once

#include <string>
#include <vector>

class QApplication;

// Opens the window with the engine and runs the event loop: 0 when the window has closed, 1 when
// the engine or its view could not be created.
int runRunner(QApplication& application, std::vector<std::string> arguments);
