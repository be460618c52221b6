#pragma once
// The entry points of libquarion_demo.so, as zepra-host calls them: the
// same shape as the entity registry's, an unused handle and whether the
// list runs modally.
extern "C" {
using ex_demo_unidade_t = void (*)(void* unused, bool modal);
}
