// The lookup dialog is a module-wide instance: made at load, owned by the
// module's application object, freed by LibExit before the error form and
// the data module, with its reference cleared first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/C_PesquisaGlobal.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"

TEST(CargaModulo, LookupDialogMadeAtLoadFreedFirstByLibExit)
{
    quarion::CarregaModulo();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_Erro, nullptr);
    ASSERT_NE(DataModule_Library, nullptr);

    std::vector<std::string> ordem;
    bool referenciaLimpa = false;
    QObject::connect(F_PesquisaGlobal, &QObject::destroyed, [&] {
        referenciaLimpa = F_PesquisaGlobal == nullptr;
        ordem.push_back("F_PesquisaGlobal");
    });
    QObject::connect(F_Erro, &QObject::destroyed, [&] { ordem.push_back("F_Erro"); });
    QObject::connect(DataModule_Library, &QObject::destroyed, [&] { ordem.push_back("DataModule_Library"); });

    LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_TRUE(referenciaLimpa) << "the reference is cleared before the object goes";
    EXPECT_EQ(ordem, (std::vector<std::string>{"F_PesquisaGlobal", "F_Erro", "DataModule_Library"}));
}
