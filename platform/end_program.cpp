/*
 * Flushes the C streams and leaves through _Exit, which skips destructors and atexit functions,
 * unless an installed handler runs instead.
 */
#include "platform/end_program.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
bool called = false;
}  // namespace

void EndProgram() {
    if (handler()) {
        // Set first, so the handler itself already sees it.
        called = true;
        handler()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEndProgramHandler(std::function<void()> h) {
    handler() = std::move(h);
    called = false;
}

bool endProgramCalled() { return called; }

}  // namespace platform
