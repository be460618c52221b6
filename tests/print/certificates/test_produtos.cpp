// The product check: an invoice without products shows its message, ends in
// a silent abort and prints nothing; the layouts without the check print the
// free lines. The check follows the host's current stand-alone invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layouts.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"

namespace certtest {
namespace {

using ProdutosTest = CertificadoTest;

// Which layouts check for products.
bool Verifica(const std::string& nome)
{
    return nome == "impressao_certificado_sanitario_tolvec" || nome == "impressao_certificado_sanitario_ardwen" ||
           nome == "impressao_certificado_sanitario_avulso_stalvin" ||
           nome == "impressao_certificado_sanitario_corbyn" || nome == "ImpressaoGuiaTransitoTolvec" ||
           nome == "impressao_guia_transito_ardwen";
}

TEST_F(ProdutosTest, AnInvoiceWithoutProductsAbortsSilentlyAfterItsMessage)
{
    for (const Layout& l : Layouts()) {
        SCOPED_TRACE(l.nome);
        respostas->Clear();
        Prepara(kSemProdutos);
        form->PrintGrid1.DesviaSaida(printgrid::TFormatoSaida::Despejo,
                                     std::make_shared<printgrid::MemoryConnector>());
        ASSERT_TRUE(form->PrintGrid1.Abrir());
        bool abortou = false;
        try {
            l.rotina(F_Rel_Nota_Avulsa_Certificado_Inspecao);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        const printgrid::Documento doc = form->PrintGrid1.DocumentoAtual();
        form->PrintGrid1.Fechar();
        if (Verifica(l.nome)) {
            EXPECT_TRUE(abortou);
            ASSERT_EQ(respostas->Shown().size(), 1u);
            EXPECT_EQ(respostas->Shown()[0].text, "Não há produtos para imprimir!");
            EXPECT_EQ(respostas->Shown()[0].icon, ui::mtError);
            EXPECT_EQ(respostas->Shown()[0].buttons.size(), 1u) << "OK only";
            ASSERT_EQ(doc.paginas.size(), 1u);
            EXPECT_TRUE(doc.paginas[0].Vazia()) << "nothing printed";
        } else {
            EXPECT_FALSE(abortou);
            EXPECT_TRUE(respostas->Shown().empty());
            ASSERT_FALSE(doc.paginas.empty());
            EXPECT_FALSE(doc.paginas[0].Vazia()) << "the free lines print";
        }
    }
}

TEST_F(ProdutosTest, TheCheckReadsTheHostsCurrentInvoiceNotTheItems)
{
    Prepara(kCurta);
    // The host's list moved to the invoice without products.
    ASSERT_TRUE(notas->Q_Nota_Saida.Locate("SEQUENCIAL_NOTA_SAIDA", {rtl::Variant(double(kSemProdutos))}));
    EXPECT_THROW(ImprimePreparado(impressao_certificado_sanitario_tolvec), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 1u);

    // And the other way round: the items of the free lines print on a
    // certificate whose check found the edible products of the current invoice.
    respostas->Clear();
    Prepara(kSemProdutos);
    ASSERT_TRUE(notas->Q_Nota_Saida.Locate("SEQUENCIAL_NOTA_SAIDA", {rtl::Variant(double(kCurta))}));
    const std::string dump = ImprimePreparado(impressao_certificado_sanitario_tolvec);
    EXPECT_TRUE(respostas->Shown().empty());
    EXPECT_EQ(Coluna(dump, 1, 15, "Frete de retorno de embalagens"), 4) << "edible geometry, free lines";
}

TEST_F(ProdutosTest, AProductWithoutTheEdibleFlagCountsAsInedible)
{
    // Invoice 104: one product 0, one without a value.
    const std::string dump = Imprime(impressao_certificado_sanitario_tolvec, kNaoComestivel);
    EXPECT_EQ(Coluna(dump, 1, 12, "FARINHA DE OSSO"), 4) << "12 lines from line 12";
    EXPECT_EQ(Coluna(dump, 1, 35, "07"), 75);
}

} // namespace
} // namespace certtest
