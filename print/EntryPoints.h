/*
 * Ties three things together at compile time: the name the host looks up, the kind of arguments
 * recorded for it and the C++ signature of the layout routine. The entry macro finds the name's
 * row with Indice, compares the row with the kind it was given, then compares that kind with the
 * routine's parameters through Assinatura. Ponte then gives each exported parameter its type and
 * turns the received value into what the routine takes. At load the macro's static initialiser
 * sends the row's index to RegistraExportado, which works on a mutable copy of the table in the
 * same row order, read back through EntryPoints.
 */
#pragma once
// The print entry points of the module: every name the host may look up,
// the layout routine behind it (the name without "ex_") and what the host
// passes. A layout exports its entry point with one line beside its blocks,
//
//     QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_harvel);
//
// which defines the exported function, checks it against the table below
// and marks the table's row exported when the module loads.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>

#include "frame/Export.h"

namespace quarion::print {

// Groups the rows by document and is independent of the argument kind: certificates and transit
// guides share ReferenciaFormCertificado, while outgoing invoices and trade bills share
// ReferenciaNotaFaturada. None of the checks below looks at the family.
enum class Familia {
    CertificadoSanitario,
    GuiaTransito,
    NotaSaida,
    NotaSaidaServico,
    Duplicata,
    Boleto,
    NotaAvulsa,
    NotaDevolucao,
};

// What the host passes, in order.
enum class Argumentos {
    // The address of the host's variable holding TF_Rel_Nota_Avulsa_Certificado_Inspecao.
    ReferenciaFormCertificado,
    // The address of the host's variable holding TF_Nota_Faturada.
    ReferenciaNotaFaturada,
    // TF_Nota_Avulsa and TPrintGrid, both objects.
    NotaAvulsaEPrintGrid,
    // The addresses of the host's variables of the titles dataset and of its TPrintGrid.
    ReferenciaTitulosEPrintGrid,
    // An owner component of the host and its TPrintGrid, both objects.
    DonoEPrintGrid,
    // TF_Devolucao_Nota_Saida and TPrintGrid, both objects.
    DevolucaoEPrintGrid,
};

// One row of the table. Both names are views into the same string literal, which lasts as long as
// the program, so rows can be copied freely without owning any text.
struct EntryPoint {
    std::string_view nome;      // exactly as the host looks it up
    std::string_view rotina;    // the layout routine
    Familia familia;
    Argumentos argumentos;
    // Stays false in the constant kEntryPoints; only the copy returned by EntryPoints() has it
    // turned on, so code that asks what is exported must read that copy.
    bool exportado;             // its layout is built and the module exports it
};

// Every name, built or not. Letter case and the misspellings (kelbrin and
// kelrbin, perrigan and perrigane) are the host's: it looks the names up as
// they stand here.
inline constexpr std::array kEntryPoints = [] {
    using F = Familia;
    using A = Argumentos;
    // The routine behind every entry point is its name without "ex_".
    auto E = [](std::string_view nome, Familia familia, Argumentos argumentos) {
        // Dropping the first three characters turns "ex_impressao_boleto_bexlon" into
        // "impressao_boleto_bexlon". The prefix itself is not checked, so every name given here
        // must begin with "ex_".
        return EntryPoint{nome, nome.substr(3), familia, argumentos, false};
    };
    // The array's length is deduced from the rows. A row's position is the index that registration
    // uses, and the mutable copy is initialised from this array, so both keep the same order
    // without further care.
    return std::array{
        // Sanitary certificates: 16
        E("ex_impressao_certificado_sanitario_alvorin", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_kestrune", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_pimaro", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_tolvec", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_dunmere", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_dunmere_tessaly", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_dunmere_vornhem", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_ImpressaoCertificadoSanitarioDunmereZanthe", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_harvel", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_viranda", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_celdor", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_marrowin", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_bexlon", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_ardwen", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_avulso_stalvin", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        E("ex_impressao_certificado_sanitario_corbyn", F::CertificadoSanitario, A::ReferenciaFormCertificado),
        // Animal transit guides: 14
        E("ex_impressao_guia_transito_alvorin", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_tornaby", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_ImpressaoGuiaTransitoTolvec", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_dunmere", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_dunmere_tessaly", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_ImpressaoGuiaTransitoDunmereZanthe", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_ravensk", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressaoGuiaTransitoMiltrey", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_miltrey_orbeck", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_zanthe", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_marrowin", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_ardwen", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_avulso_stalvin", F::GuiaTransito, A::ReferenciaFormCertificado),
        E("ex_impressao_guia_transito_corbyn", F::GuiaTransito, A::ReferenciaFormCertificado),
        // Outgoing invoices: 23
        E("ex_ImpressaoNotaSaidaLostara", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_alvorin", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_kestrune", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_fennick", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_ImpressaoNotaSaidaFennickNovo", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_tamberly", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_dunmere", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_dunmere_continuo", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_dunmere_fardel", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_tessaly", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_dunmere_kelbrin", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_dunmere_vornhem", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_harvel", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_quintaro", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_colvane", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_viranda", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_ImpressaoNotaSaidaDresk", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_orlanth", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_galdrin", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_perrigan", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_pelwick", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_heskel", F::NotaSaida, A::ReferenciaNotaFaturada),
        E("ex_impressao_nota_saida_bexlon", F::NotaSaida, A::ReferenciaNotaFaturada),
        // Outgoing service invoice: 1
        E("ex_impressao_nota_saida_avulsa_servico_Tornabys", F::NotaSaidaServico, A::NotaAvulsaEPrintGrid),
        // Trade bills: 5
        E("ex_impressao_duplicata_pimaro", F::Duplicata, A::ReferenciaNotaFaturada),
        E("ex_impressao_duplicata_fennick", F::Duplicata, A::ReferenciaNotaFaturada),
        E("ex_impressao_duplicata_galdrin", F::Duplicata, A::ReferenciaNotaFaturada),
        E("ex_impressao_duplicata_pelwick", F::Duplicata, A::ReferenciaNotaFaturada),
        E("ex_impressao_duplicata_bexlon", F::Duplicata, A::ReferenciaNotaFaturada),
        // Pre-printed bank slips: 5
        E("ex_impressao_boleto_bexlon", F::Boleto, A::ReferenciaTitulosEPrintGrid),
        E("ex_imprime_boletos_nota_saida_banco_do_brasil", F::Boleto, A::ReferenciaTitulosEPrintGrid),
        E("ex_imprime_boletos_nota_saida_bradesco", F::Boleto, A::ReferenciaTitulosEPrintGrid),
        E("ex_imprime_boletos_nota_saida_credinosp", F::Boleto, A::ReferenciaTitulosEPrintGrid),
        E("ex_imprime_boletos_nota_saida_real", F::Boleto, A::ReferenciaTitulosEPrintGrid),
        // Stand-alone invoices: 27
        E("ex_ImpressaoNotaAvulsaLostara", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_wolmer", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_pendrel", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_alvorin", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_kestrune", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_ImpressaoNotaAvulsaTornabysQuillan", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_pimaro", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_fennick", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_ImpressaoNotaAvulsaFennickNovo", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_tamberly", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere_continuo", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere_fardel", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere_tessaly", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere_kelbrin", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_dunmere_vornhem", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_harvel", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_quintaro", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_colvane", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_viranda", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_ImpressaoNotaAvulsaDresk", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_orlanth", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_perrigan", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_sarvick", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_pelwick", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_heskel", F::NotaAvulsa, A::DonoEPrintGrid),
        E("ex_impressao_nota_avulsa_bexlon", F::NotaAvulsa, A::DonoEPrintGrid),
        // Return invoices: 20
        E("ex_ImpressaoNotaDevolucaoLostara", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_kestrune", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_fennick", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_ImpressaoNotaDevolucaoFennickNovo", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_tamberly", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere_continuo", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere_fardel", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere_tessaly", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere_kelrbin", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_dunmere_vornhem", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_harvel", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_quintaro", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_colvane", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_viranda", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_ImpressaoNotaDevolucaoDresk", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_orlanth", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_perrigane", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_pelwick", F::NotaDevolucao, A::DevolucaoEPrintGrid),
        E("ex_impressao_nota_devolucao_bexlon", F::NotaDevolucao, A::DevolucaoEPrintGrid),
    };
}();
// The sections add up as 16 + 14 + 23 + 1 + 5 + 5 + 27 + 20 = 111. Adding or dropping a row stops
// the build until this total is changed too; a changed spelling does not, as only the count is
// compared.
static_assert(kEntryPoints.size() == 111);

// The table with each row's exported flag as the module's registrations set it.
std::span<const EntryPoint> EntryPoints();

// The row of a name; kEntryPoints.size() when the host knows no such name.
constexpr std::size_t Indice(std::string_view nome)
{
    // A linear search that compares whole names with their letter case.
    // "ex_impressao_nota_saida_harvel" gives 42, after 30 certificates and guides and the 12
    // invoices before it; with a capital H it would run to the end and give 111. The bound is
    // tested first, so no row past the end is read.
    std::size_t i = 0;
    while (i < kEntryPoints.size() && kEntryPoints[i].nome != nome) ++i;
    // Being constexpr, the result can be tested in a static_assert, which is how the entry macro
    // rejects a name that is not in the table.
    return i;
}

// What the host passes to a name it knows.
constexpr Argumentos ArgumentosDe(std::string_view nome)
{
    // Callers that need to tell an unknown name apart must test Indice themselves, as the return
    // value here cannot show it.
    const std::size_t i = Indice(nome);
    // Argumentos{} has the value zero, which is also ReferenciaFormCertificado, so an unknown name
    // looks like a certificate's. The entry macro therefore asserts that the name exists before it
    // compares the kinds.
    return i < kEntryPoints.size() ? kEntryPoints[i].argumentos : Argumentos{};
}

// How many arguments the host passes for a kind. The QUARION_PRINT_ARIDADE_ macros below repeat
// these numbers for the preprocessor, so the two must change together.
constexpr std::size_t Aridade(Argumentos a)
{
    // Kinds not named here count as two, so a new kind with a single argument has to be added to
    // this test.
    return a == Argumentos::ReferenciaFormCertificado || a == Argumentos::ReferenciaNotaFaturada ? 1 : 2;
}

// Tells whether the host passes addresses of its variables or the objects themselves. There is one
// answer for all the arguments of a kind, so a kind that mixes the two cannot be described by it.
constexpr bool PorReferencia(Argumentos a)
{
    // ReferenciaTitulosEPrintGrid is the one kind with two arguments that are both addresses; the
    // other two-argument kinds pass both as objects.
    return a == Argumentos::ReferenciaFormCertificado || a == Argumentos::ReferenciaNotaFaturada ||
           a == Argumentos::ReferenciaTitulosEPrintGrid;
}

// A routine's parameter as it crosses the boundary: what the routine takes
// by reference arrives as the address of the host's variable, an object as
// itself.
template <class T>
struct Ponte;
// For a routine parameter declared T*&. The exported function receives T** in its place, so the
// boundary carries a plain pointer rather than a C++ reference.
template <class T>
struct Ponte<T*&> {
    using Tipo = T**;
    // Compared with PorReferencia when the signature is checked, so the parameter's form has to
    // agree with the table.
    static constexpr bool referencia = true;
    // Gives the host's own variable, not a copy: if the routine assigns to its parameter, the host
    // sees the new pointer. The address is dereferenced without a test, so p must not be null,
    // though the pointer stored there may be.
    static T*& Recebe(T** p) { return *p; }
};
// For a parameter declared T*, an object handed over as itself. With only these two
// specialisations defined, a routine that takes an int or a T& does not compile as an entry point.
template <class T>
struct Ponte<T*> {
    using Tipo = T*;
    // False makes a T* parameter fail the check for a kind passed by address, where the host's T**
    // would otherwise be taken for the object.
    static constexpr bool referencia = false;
    // The pointer goes through unchanged, null included; assigning to it inside the routine does
    // not reach the host.
    static T* Recebe(T* p) { return p; }
};

// Left without a definition, so only function pointer types that match the specialisation below
// are accepted. A routine that returns a value or is declared noexcept has another type and stops
// the build.
template <class F>
struct Assinatura;
// Takes the parameter list apart from the routine's pointer type, so the parameters are read from
// the routine's declaration and need not be written again at the entry.
template <class... P>
struct Assinatura<void (*)(P...)> {
    // The bridge of the parameter at position I, counted from 0. The tuple serves only to pick a
    // type by position and keeps references: for void (*)(A*&, B*&), position 1 gives Ponte<B*&>.
    // A position past the last parameter does not compile.
    template <std::size_t I>
    using Parametro = Ponte<std::tuple_element_t<I, std::tuple<P...>>>;
    // Compares the number of parameters and the form of each with the kind. The classes pointed to
    // are not compared; they come from the routine's declaration alone.
    static constexpr bool Confere(Argumentos a)
    {
        // For ReferenciaNotaFaturada the count must be 1 and the parameter a T*&, so a routine
        // taking T* gives false. For DonoEPrintGrid it must be 2, both T*. With no parameters the
        // fold is true, but the count 0 matches no kind.
        return sizeof...(P) == Aridade(a) && ((Ponte<P>::referencia == PorReferencia(a)) && ...);
    }
};

// Shortens the lookup for the macros, which know only the routine and a position. The routine
// comes as a constant pointer, and decltype recovers its full signature from it.
template <auto Rotina, std::size_t I>
using Parametro = typename Assinatura<decltype(Rotina)>::template Parametro<I>;

// Marks a row exported; run at load by each QUARION_PRINT_ENTRY.
bool RegistraExportado(std::size_t indice);

} // namespace quarion::print

// The paste itself. Operands of ## are not expanded first, so used directly it would join the text
// QUARION_PRINT_ARIDADE_... and not the digit that macro stands for.
#define QUARION_PRINT_CAT_(a, b) a##b
// The extra step lets its arguments expand before they are pasted: QUARION_PRINT_PARAMETROS_ with
// QUARION_PRINT_ARIDADE_DonoEPrintGrid becomes QUARION_PRINT_PARAMETROS_2, which then takes the
// (ROTINA) that follows it as its own argument.
#define QUARION_PRINT_CAT(a, b) QUARION_PRINT_CAT_(a, b)
// The argument counts as preprocessor digits, needed because a macro name cannot be pasted from
// the result of Aridade. The ending must be spelled exactly as the Argumentos value, since the
// entry macro pastes that name here; a new kind needs its own line with the same number Aridade
// gives.
#define QUARION_PRINT_ARIDADE_ReferenciaFormCertificado 1
#define QUARION_PRINT_ARIDADE_ReferenciaNotaFaturada 1
#define QUARION_PRINT_ARIDADE_NotaAvulsaEPrintGrid 2
#define QUARION_PRINT_ARIDADE_ReferenciaTitulosEPrintGrid 2
#define QUARION_PRINT_ARIDADE_DonoEPrintGrid 2
#define QUARION_PRINT_ARIDADE_DevolucaoEPrintGrid 2
// Declares the exported function's first parameter. For a routine taking T*& this reads T** p0,
// and for one taking T* it reads T* p0.
#define QUARION_PRINT_PARAMETROS_1(r) ::quarion::print::Parametro<&r, 0>::Tipo p0
// Adds the second parameter after the first, so the exported order is the routine's own. A kind
// with three arguments would need a further macro here and its partner among the REPASSA ones.
#define QUARION_PRINT_PARAMETROS_2(r) QUARION_PRINT_PARAMETROS_1(r), ::quarion::print::Parametro<&r, 1>::Tipo p1
// Builds the argument of the call from p0, so the name must stay the one declared in
// QUARION_PRINT_PARAMETROS_1. Both use position 0 and therefore the same Ponte, which keeps the
// declared type and the conversion in step.
#define QUARION_PRINT_REPASSA_1(r) ::quarion::print::Parametro<&r, 0>::Recebe(p0)
// Passes both arguments in the order received, p0 through the bridge of position 0 and p1 through
// that of position 1.
#define QUARION_PRINT_REPASSA_2(r) QUARION_PRINT_REPASSA_1(r), ::quarion::print::Parametro<&r, 1>::Recebe(p1)

// The exported function ex_<routine>, which hands the host's arguments to
// the routine as received; written in the routine's namespace.
#define QUARION_PRINT_ENTRY(ARGUMENTOS, ROTINA)                                                                     \
    static_assert(::quarion::print::Indice("ex_" #ROTINA) < ::quarion::print::kEntryPoints.size(),                  \
                  "ex_" #ROTINA " is no print entry point of the host");                                           \
    static_assert(::quarion::print::ArgumentosDe("ex_" #ROTINA) == ::quarion::print::Argumentos::ARGUMENTOS,        \
                  "the host passes ex_" #ROTINA " other arguments");                                               \
    static_assert(::quarion::print::Assinatura<decltype(&ROTINA)>::Confere(::quarion::print::Argumentos::ARGUMENTOS), \
                  #ROTINA " does not take what the host passes");                                                  \
    QUARION_ENTRY void ex_##ROTINA(QUARION_PRINT_CAT(QUARION_PRINT_PARAMETROS_, QUARION_PRINT_ARIDADE_##ARGUMENTOS)(ROTINA)) \
    {                                                                                                              \
        ROTINA(QUARION_PRINT_CAT(QUARION_PRINT_REPASSA_, QUARION_PRINT_ARIDADE_##ARGUMENTOS)(ROTINA));             \
    }                                                                                                              \
    [[maybe_unused]] static const bool quarion_print_entry_##ROTINA =                                              \
        ::quarion::print::RegistraExportado(::quarion::print::Indice("ex_" #ROTINA))
