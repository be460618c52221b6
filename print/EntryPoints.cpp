#include "print/EntryPoints.h"

#include <array>

namespace quarion::print {
namespace {

using F = Familia;
using A = Argumentos;

// The routine behind every entry point is its name without "ex_".
constexpr EntryPoint E(std::string_view nome, Familia familia, Argumentos argumentos, bool exportado)
{
    return {nome, nome.substr(3), familia, argumentos, exportado};
}

// Letter case and the misspellings (kelbrin and kelrbin, perrigan and
// perrigane) are the host's: it looks the names up as they stand here.
constexpr std::array kEntryPoints{
    // Sanitary certificates: 16
    E("ex_impressao_certificado_sanitario_alvorin", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_kestrune", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_pimaro", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_tolvec", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_dunmere", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_dunmere_tessaly", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_dunmere_vornhem", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_ImpressaoCertificadoSanitarioDunmereZanthe", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_harvel", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_viranda", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_celdor", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_marrowin", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_bexlon", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_ardwen", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_avulso_stalvin", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    E("ex_impressao_certificado_sanitario_corbyn", F::CertificadoSanitario, A::ReferenciaFormCertificado, true),
    // Animal transit guides: 14
    E("ex_impressao_guia_transito_alvorin", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_tornaby", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_ImpressaoGuiaTransitoTolvec", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_dunmere", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_dunmere_tessaly", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_ImpressaoGuiaTransitoDunmereZanthe", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_ravensk", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressaoGuiaTransitoMiltrey", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_miltrey_orbeck", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_zanthe", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_marrowin", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_ardwen", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_avulso_stalvin", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    E("ex_impressao_guia_transito_corbyn", F::GuiaTransito, A::ReferenciaFormCertificado, true),
    // Outgoing invoices: 23
    E("ex_ImpressaoNotaSaidaLostara", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_alvorin", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_kestrune", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_fennick", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_ImpressaoNotaSaidaFennickNovo", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_tamberly", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_dunmere", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_dunmere_continuo", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_dunmere_fardel", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_tessaly", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_dunmere_kelbrin", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_dunmere_vornhem", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_harvel", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_quintaro", F::NotaSaida, A::ReferenciaNotaFaturada, true),
    E("ex_impressao_nota_saida_colvane", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_viranda", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_ImpressaoNotaSaidaDresk", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_orlanth", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_galdrin", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_perrigan", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_pelwick", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_heskel", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_nota_saida_bexlon", F::NotaSaida, A::ReferenciaNotaFaturada, false),
    // Outgoing service invoice: 1
    E("ex_impressao_nota_saida_avulsa_servico_Tornabys", F::NotaSaidaServico, A::NotaAvulsaEPrintGrid, false),
    // Trade bills: 5
    E("ex_impressao_duplicata_pimaro", F::Duplicata, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_duplicata_fennick", F::Duplicata, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_duplicata_galdrin", F::Duplicata, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_duplicata_pelwick", F::Duplicata, A::ReferenciaNotaFaturada, false),
    E("ex_impressao_duplicata_bexlon", F::Duplicata, A::ReferenciaNotaFaturada, false),
    // Pre-printed bank slips: 5
    E("ex_impressao_boleto_bexlon", F::Boleto, A::ReferenciaTitulosEPrintGrid, false),
    E("ex_imprime_boletos_nota_saida_banco_do_brasil", F::Boleto, A::ReferenciaTitulosEPrintGrid, false),
    E("ex_imprime_boletos_nota_saida_bradesco", F::Boleto, A::ReferenciaTitulosEPrintGrid, false),
    E("ex_imprime_boletos_nota_saida_credinosp", F::Boleto, A::ReferenciaTitulosEPrintGrid, false),
    E("ex_imprime_boletos_nota_saida_real", F::Boleto, A::ReferenciaTitulosEPrintGrid, false),
    // Stand-alone invoices: 27
    E("ex_ImpressaoNotaAvulsaLostara", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_wolmer", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_pendrel", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_alvorin", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_kestrune", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_ImpressaoNotaAvulsaTornabysQuillan", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_pimaro", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_fennick", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_ImpressaoNotaAvulsaFennickNovo", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_tamberly", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere_continuo", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere_fardel", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere_tessaly", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere_kelbrin", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_dunmere_vornhem", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_harvel", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_quintaro", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_colvane", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_viranda", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_ImpressaoNotaAvulsaDresk", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_orlanth", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_perrigan", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_sarvick", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_pelwick", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_heskel", F::NotaAvulsa, A::DonoEPrintGrid, false),
    E("ex_impressao_nota_avulsa_bexlon", F::NotaAvulsa, A::DonoEPrintGrid, false),
    // Return invoices: 20
    E("ex_ImpressaoNotaDevolucaoLostara", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_kestrune", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_fennick", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_ImpressaoNotaDevolucaoFennickNovo", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_tamberly", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere_continuo", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere_fardel", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere_tessaly", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere_kelrbin", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_dunmere_vornhem", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_harvel", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_quintaro", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_colvane", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_viranda", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_ImpressaoNotaDevolucaoDresk", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_orlanth", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_perrigane", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_pelwick", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
    E("ex_impressao_nota_devolucao_bexlon", F::NotaDevolucao, A::DevolucaoEPrintGrid, false),
};
static_assert(kEntryPoints.size() == 111);

} // namespace

std::span<const EntryPoint> EntryPoints()
{
    return kEntryPoints;
}

} // namespace quarion::print
