// The print entry points as the host finds them: every name of the table
// whose layout is built is exported by libquarion.so under exactly that
// name, and no other name of the table is.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "print/EntryPoints.h"

namespace {

using quarion::print::EntryPoints;
using quarion::print::Familia;

TEST(EntryPoints, TheTableHoldsEveryNameOnceByFamily)
{
    std::set<std::string_view> nomes;
    std::map<Familia, int> porFamilia;
    for (const auto& e : EntryPoints()) {
        EXPECT_TRUE(nomes.insert(e.nome).second) << e.nome << " twice";
        EXPECT_EQ(std::string(e.nome), "ex_" + std::string(e.rotina));
        ++porFamilia[e.familia];
    }
    EXPECT_EQ(nomes.size(), 111u);
    const std::map<Familia, int> esperado = {
        {Familia::CertificadoSanitario, 16}, {Familia::GuiaTransito, 14}, {Familia::NotaSaida, 23},
        {Familia::NotaSaidaServico, 1},      {Familia::Duplicata, 5},     {Familia::Boleto, 5},
        {Familia::NotaAvulsa, 27},           {Familia::NotaDevolucao, 20},
    };
    EXPECT_EQ(porFamilia, esperado);
    // The host's spellings, kept as they are.
    for (const char* nome : {"ex_impressao_nota_avulsa_dunmere_kelbrin", "ex_impressao_nota_devolucao_dunmere_kelrbin",
                             "ex_impressao_nota_devolucao_perrigane", "ex_impressaoGuiaTransitoMiltrey",
                             "ex_ImpressaoCertificadoSanitarioDunmereZanthe"})
        EXPECT_TRUE(nomes.count(nome)) << nome;
}

TEST(EntryPoints, TheModuleExportsExactlyTheBuiltOnes)
{
    void* modulo = dlopen(QUARION_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    int exportados = 0;
    for (const auto& e : EntryPoints()) {
        const std::string nome(e.nome);
        void* simbolo = dlsym(modulo, nome.c_str());
        if (e.exportado) {
            EXPECT_NE(simbolo, nullptr) << nome << " is not exported";
            ++exportados;
        } else {
            EXPECT_EQ(simbolo, nullptr) << nome << " is exported but its layout is not marked built";
        }
    }
    EXPECT_GE(exportados, 14) << "the summary certificates and guides";
    // A name the host spells differently is not found.
    EXPECT_EQ(dlsym(modulo, "ex_impressaoguiatransitomiltrey"), nullptr);
    dlclose(modulo);
}

} // namespace
