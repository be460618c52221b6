#pragma once
// The module's lifetime: what runs at load, DBSync, LibExit and the entity
// registry entry point, and the module-wide objects they manage.
#include "frame/Export.h"

#include <QObject>
#include <libpq-fe.h>

#include <functional>

class TF_Entidade2;

namespace quarion {

// The module's application object: owner of the module-wide forms. It exists
// from load until the module is unloaded.
QObject* Application();

// A module-wide instance: created at load in the order of its number, freed
// by LibExit in the same order when it has a release step (the reference is
// cleared before the object goes). Each unit registers its own instance from
// a static object, so the frame needs no knowledge of the screens.
struct InstanciaModulo {
    int ordem;
    const char* nome;
    std::function<void(QObject* owner)> cria;
    std::function<void()> libera; // empty: left to the owner at unload
};
bool RegistraInstancia(InstanciaModulo instancia);

// Load order of the module-wide instances.
enum OrdemCarga {
    ordemPesquisaGlobal = 10,
    ordemPesquisaGlobal2 = 20,
    ordemPesquisaGlobal5 = 30,
    ordemPesquisaGlobal5Report = 40,
    ordemErro = 50,
    ordemDataModule = 60,
};

// Clears the global reference, then frees its object.
template <class T>
void Libera(T*& global)
{
    T* objeto = global;
    global = nullptr;
    delete objeto;
}

// The module's main block: runs once when the library is loaded (or when a
// test calls it); makes sure a QApplication exists first.
void CarregaModulo();
// Frees what the main block created; the unload step of the library.
void DescarregaModulo();

} // namespace quarion

// The entry points, as the host calls them.
QUARION_ENTRY void DBSync(void* unused1, PGconn* handle, void* unused3);
QUARION_ENTRY void LibExit();
QUARION_ENTRY void ex_entidade2(void* unused, bool modal);

// Opens the entity list held by F_Entidade2, modally or not.
void AbreEntidade2(bool modal);
