#pragma once
// The calling contract between a host of the system and libquarion.so: the
// exported names and their argument order. Unused arguments stay in place
// because the host passes them.
#include <libpq-fe.h>

extern "C" {
using DBSync_t = void (*)(void* unused1, PGconn* handle, void* unused3);
using LibExit_t = void (*)();
using ex_entidade2_t = void (*)(void* unused, bool modal);
}
