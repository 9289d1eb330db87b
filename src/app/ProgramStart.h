#pragma once

#include <functional>

class TolDialog;

// The program from its start to its end, as main runs it: the telemetry
// option, the application with its style, icon and language, and the window
// until it and what it left under way have ended. A session that ends
// (SIGTERM) closes the window. `shown` runs once the window is shown, before
// the event loop: a test drives the program through it. The exit status.
int runProgram(int argc, char *argv[], const std::function<void(TolDialog &)> &shown = {});
