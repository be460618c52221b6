#pragma once
// Marks a function as an entry point of libquarion.so: unmangled and visible.
// Everything else of the module is hidden.
#define QUARION_ENTRY extern "C" __attribute__((visibility("default")))
