#pragma once
// Ending the program at once: no further window events, nothing stored.
// A test installs a handler that records the call instead of exiting; the
// caller then returns as if the process had gone.
#include <functional>

namespace platform {

void EndProgram();

// Installs a handler run instead of exiting; an empty one restores exiting.
void setEndProgramHandler(std::function<void()> handler);

// True once EndProgram ran under a handler (cleared by setEndProgramHandler).
bool endProgramCalled();

}  // namespace platform
