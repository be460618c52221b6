// Each summary certificate and guide layout prints a fixture invoice onto the
// page dump, compared whole with its golden page: a short invoice on one page,
// and 25 items with long observations that break to further pages, each
// closed by its footer and "CONTINUA...", with the totals restarting; and the
// three-piece layouts with observations at the edges of their pieces.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Layouts.h"
#include "tests/support/Golden.h"

namespace certtest {
namespace {

const char* kObservacaoLonga =
    "Produto inspecionado pelo S.I.F. e liberado para o consumo humano.\n"
    "Transporte em veículo frigorífico com temperatura controlada entre -18 e -12 graus; lacres conferidos na "
    "expedição. Documentação emitida em três vias, conforme a legislação sanitária vigente. Manter sob "
    "refrigeração até o destino final.";

struct Caso {
    std::string golden;
    Rotina rotina;
    int nota;
    std::function<void(CertificadoTest&, Form&)> ajuste;
};

class LayoutGolden : public CertificadoTest, public ::testing::WithParamInterface<Caso> {
public:
    static void MudaMetodo(const std::string& m) { MetodoFaturamento(m); }
    static void MudaDados(int d) { ImprimeDadosCertificado(d); }
};

void Longa(CertificadoTest&, Form& f)
{
    f.Memo1->SetText(kObservacaoLonga);
}

std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    for (const Layout& l : Layouts()) {
        casos.push_back({std::string(l.nome) + ".curta", l.rotina, kCurta, nullptr});
        casos.push_back({std::string(l.nome) + ".longa", l.rotina, kLonga, Longa});
    }
    // The variants the layouts print differently.
    casos.push_back({"impressao_certificado_sanitario_tolvec.nao_comestivel", impressao_certificado_sanitario_tolvec,
                     kNaoComestivel, nullptr});
    casos.push_back({"impressao_certificado_sanitario_tolvec.dados_da_planta", impressao_certificado_sanitario_tolvec,
                     kCurta, [](CertificadoTest&, Form&) { LayoutGolden::MudaDados(1); }});
    casos.push_back({"impressao_certificado_sanitario_bexlon.metodo_c", impressao_certificado_sanitario_bexlon, kLonga,
                     [](CertificadoTest&, Form& f) {
                         LayoutGolden::MudaMetodo("METODO_C");
                         f.Memo1->SetText(kObservacaoLonga);
                     }});
    casos.push_back({"impressaoGuiaTransitoMiltrey.metodo_c", impressaoGuiaTransitoMiltrey, kCurta,
                     [](CertificadoTest&, Form&) { LayoutGolden::MudaMetodo("METODO_C"); }});
    casos.push_back({"impressao_guia_transito_avulso_stalvin.tipo1", impressao_guia_transito_avulso_stalvin, kLonga,
                     [](CertificadoTest&, Form& f) {
                         f.TipoLayoutGuia = 1;
                         f.Memo1->SetText(kObservacaoLonga);
                     }});
    casos.push_back({"impressao_guia_transito_ravensk.dados_da_planta", impressao_guia_transito_ravensk, kCurta,
                     [](CertificadoTest&, Form& f) {
                         LayoutGolden::MudaDados(1);
                         f.edtEstabelecimentoOrigem->setText("entreposto são joão");
                     }});
    casos.push_back({"impressao_guia_transito_miltrey_orbeck.dados_da_planta", impressao_guia_transito_miltrey_orbeck,
                     kCurta, [](CertificadoTest&, Form&) { LayoutGolden::MudaDados(1); }});
    // The three-piece layouts with observations at the edges of their pieces.
    struct EmPecas {
        const char* nome;
        Rotina rotina;
        int largura;
    };
    const EmPecas emPecas[] = {
        {"impressao_certificado_sanitario_bexlon", impressao_certificado_sanitario_bexlon, 126},
        {"impressaoGuiaTransitoMiltrey", impressaoGuiaTransitoMiltrey, 126},
        {"impressao_guia_transito_miltrey_orbeck", impressao_guia_transito_miltrey_orbeck, 126},
        {"impressao_guia_transito_ravensk", impressao_guia_transito_ravensk, 119},
    };
    for (const EmPecas& l : emPecas) {
        const int w = l.largura;
        for (int n : {1, w, w + 1, 2 * w, 2 * w + 1, 3 * w + 1})
            casos.push_back({std::string(l.nome) + ".observacao_" + std::to_string(n), l.rotina, kCurta,
                             [n](CertificadoTest&, Form& f) { f.Memo1->SetText(TextoDe(n)); }});
    }
    return casos;
}

TEST_P(LayoutGolden, PrintsItsGoldenPage)
{
    const Caso& c = GetParam();
    if (c.ajuste)
        c.ajuste(*this, *form);
    const std::string dump = Imprime(c.rotina, c.nota);
    EXPECT_TRUE(PaginaConfere(dump, c.golden + ".txt"));
    EXPECT_TRUE(respostas->Shown().empty()) << "no message on a printable invoice";
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutGolden, ::testing::ValuesIn(Casos()),
                         golden::NomeDoCaso());

// Corbyn's two footer routines print the same block.
TEST_F(CertificadoTest, CorbynGuideLooksTheSameForEitherLayoutType)
{
    const std::string tipo0 = Imprime(impressao_guia_transito_corbyn, kLonga);
    form->TipoLayoutGuia = 7;
    EXPECT_EQ(Imprime(impressao_guia_transito_corbyn, kLonga), tipo0);
}

// No placement of any layout runs past the design grid of 142 columns but
// those the layouts mean to (Marrowin's year at 151).
TEST(LayoutTables, StayInsideTheDesignGrid)
{
    for (const Layout& l : Layouts()) {
        for (const printgrid::Overrun& o : l.larguras(142))
            ADD_FAILURE() << l.nome << ": " << o.block << " #" << o.index << " at column " << o.column
                          << " runs to " << o.lastColumn;
    }
}

} // namespace
} // namespace certtest
