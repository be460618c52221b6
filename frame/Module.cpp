// Load and unload of libquarion.so: the module's main block runs when the
// host loads the library, and its application object goes when it unloads.
#include "frame/Quarion.h"

namespace {
__attribute__((constructor)) void quarionLoad() { quarion::CarregaModulo(); }
__attribute__((destructor)) void quarionUnload() { quarion::DescarregaModulo(); }
} // namespace
