#pragma once
// Installs in the window registry (forms/gui/window_registry.h) the maker of
// every window of the program. The program calls it at start; so do the
// tests that walk the real program from window to window.
namespace qor {
void InstallWindowOpeners();
}
