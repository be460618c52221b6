// The lookup dialogs are module-wide instances: made at load, owned by the
// module's application object; LibExit frees the field-search ones before
// the error form and the data module, each reference cleared first, and
// leaves the multi-select one to its owner at unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/C_PesquisaGlobal5Report.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"

namespace {

// Records when an instance goes and whether its reference was already clear.
template <class T>
void Observa(T*& global, const char* nome, std::vector<std::string>& ordem, std::vector<std::string>& sujas)
{
    QObject::connect(global, &QObject::destroyed, [&global, nome, &ordem, &sujas] {
        if (global != nullptr) sujas.push_back(nome);
        ordem.push_back(nome);
    });
}

} // namespace

TEST(CargaModulo, LookupDialogsMadeAtLoadFreedInOrderByLibExit)
{
    quarion::CarregaModulo();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    ASSERT_NE(F_Erro, nullptr);
    ASSERT_NE(DataModule_Library, nullptr);

    std::vector<std::string> ordem;
    std::vector<std::string> sujas;
    Observa(F_PesquisaGlobal, "F_PesquisaGlobal", ordem, sujas);
    Observa(F_PesquisaGlobal2, "F_PesquisaGlobal2", ordem, sujas);
    Observa(F_PesquisaGlobal5, "F_PesquisaGlobal5", ordem, sujas);
    Observa(F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report", ordem, sujas);
    Observa(F_Erro, "F_Erro", ordem, sujas);
    Observa(DataModule_Library, "DataModule_Library", ordem, sujas);

    LibExit();
    EXPECT_EQ(ordem, (std::vector<std::string>{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro",
                                               "DataModule_Library"}));
    EXPECT_TRUE(sujas.empty()) << "the reference is cleared before the object goes: " << sujas.front();
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr) << "not freed by LibExit";

    // The module's unload frees what is left with the application object.
    quarion::DescarregaModulo();
    EXPECT_EQ(ordem.back(), "F_PesquisaGlobal5Report");
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}
