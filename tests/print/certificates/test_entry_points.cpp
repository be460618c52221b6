// The print entry points as the host finds them: libquarion.so exports the
// entry points whose layouts registered, under exactly the table's names,
// and nothing else but DBSync, LibExit and ex_entidade2.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "print/EntryPoints.h"

namespace {

using quarion::print::EntryPoints;
using quarion::print::Familia;

// The names a shared library defines in its dynamic symbol table, as the
// host's dlsym sees them, without the linker's own.
std::set<std::string> Exportados(const char* caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    const std::string elf((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    std::set<std::string> nomes;
    if (elf.size() < sizeof(Elf64_Ehdr) || elf.compare(0, SELFMAG, ELFMAG) != 0) return nomes;
    const auto& cabecalho = *reinterpret_cast<const Elf64_Ehdr*>(elf.data());
    const auto* secoes = reinterpret_cast<const Elf64_Shdr*>(elf.data() + cabecalho.e_shoff);
    for (int i = 0; i < cabecalho.e_shnum; ++i) {
        if (secoes[i].sh_type != SHT_DYNSYM) continue;
        const char* textos = elf.data() + secoes[secoes[i].sh_link].sh_offset;
        const auto* simbolos = reinterpret_cast<const Elf64_Sym*>(elf.data() + secoes[i].sh_offset);
        for (std::size_t k = 0; k < secoes[i].sh_size / sizeof(Elf64_Sym); ++k) {
            const Elf64_Sym& s = simbolos[k];
            if (s.st_shndx == SHN_UNDEF || s.st_name == 0 || ELF64_ST_BIND(s.st_info) == STB_LOCAL) continue;
            const std::string nome = textos + s.st_name;
            if (nome != "_init" && nome != "_fini" && nome != "_edata" && nome != "_end" && nome != "__bss_start")
                nomes.insert(nome);
        }
    }
    return nomes;
}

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

TEST(EntryPoints, TheModuleExportsExactlyTheRegisteredOnes)
{
    std::set<std::string> esperados = {"DBSync", "LibExit", "ex_entidade2"};
    int registrados = 0;
    for (const auto& e : EntryPoints()) {
        if (!e.exportado) continue;
        esperados.insert(std::string(e.nome));
        ++registrados;
    }
    EXPECT_GE(registrados, 38) << "the certificates, guides and outgoing invoices built so far";
    EXPECT_EQ(Exportados(QUARION_MODULE), esperados);

    // The host finds each by its name, and no unbuilt one.
    void* modulo = dlopen(QUARION_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    for (const auto& e : EntryPoints()) {
        const std::string nome(e.nome);
        void* simbolo = dlsym(modulo, nome.c_str());
        if (e.exportado) EXPECT_NE(simbolo, nullptr) << nome << " is not exported";
        else EXPECT_EQ(simbolo, nullptr) << nome << " is exported but no layout registered it";
    }
    // A name the host spells differently is not found.
    EXPECT_EQ(dlsym(modulo, "ex_impressaoguiatransitomiltrey"), nullptr);
    dlclose(modulo);
}

} // namespace
