#pragma once

// Creates a console for a process that has none and points standard output and error at it.
// Failures leave the streams as they were; they never stop start-up.
void OpenDebugConsole();
