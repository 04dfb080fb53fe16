#pragma once
// Start-up to the title painted, in a process of its own: the program's own
// start, or a bare Qt program that shows one 800 x 579 window with the same
// picture and one text label. Each prints its resident memory at the first
// paint and ends there.
namespace bench {

int RunStartUp(int argc, char** argv, bool real);

}  // namespace bench
