#include "print/EntryPoints.h"

namespace quarion::print {
namespace {

// Constant-initialised, so the registrations of every unit find it ready
// whatever order the units load in.
constinit std::array<EntryPoint, kEntryPoints.size()> gEntryPoints = kEntryPoints;

} // namespace

std::span<const EntryPoint> EntryPoints()
{
    return gEntryPoints;
}

bool RegistraExportado(std::size_t indice)
{
    gEntryPoints.at(indice).exportado = true;
    return true;
}

} // namespace quarion::print
