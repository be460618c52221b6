#pragma once
// What the certificate and guide tests share: the module's frame on the
// binary's own database, the fixture invoices, the host's three forms
// positioned on an invoice as the host does it, and printing a layout to the
// page dump. Golden pages live in tests/fixtures/print/certificates/.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "contract/U_Empresa_Certificado.h"
#include "contract/U_Nota_Avulsa.h"
#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace certtest {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using Rotina = void (*)(Form*&);

// The fixture invoices (SEQUENCIAL_NOTA_SAIDA; invoice numbers 7000 + key).
enum Nota : int {
    kCurta = 101,          // three edible products, accents in every text
    kLonga = 102,          // 25 items: more than any page holds
    kSemProdutos = 103,    // two free lines, no product
    kNaoComestivel = 104,  // two inedible products
    kOitoItens = 105,
    kDezItens = 106,
    kDozeItens = 107,
    kOnzeItens = 108,
    kDezesseisItens = 109,
    kSemItens = 110,
    kNoveItens = 111,
};

// Loads the fixture invoices into the binary's database (once).
void CarregaNotas();

// The fixed clock of the dates printed "today": 7 March 2026.
constexpr double kHoje = 46088.0;

class CertificadoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The host's preparation for one invoice: the invoice list on it, the
    // company forms on its company, Diversos cleared, Q_Relatorio and
    // Q_Verifica_Imprime_Dados opened. Form values stay as the test set them.
    void Prepara(int nota);
    // Opens the job, runs the layout and closes the job; the page dump.
    std::string Imprime(Rotina rotina, int nota);
    // The same on the forms as they stand; without a routine, Executa runs.
    std::string ImprimePreparado(Rotina rotina);
    // What ImprimePreparado runs when it is given no routine.
    std::function<void()> Executa;
    // Replaces the item query's rows (Prepara first): SELECT ... FROM VALUES.
    void Itens(const std::string& sql);
    // The usual values of the certificate form, accents included.
    void PreencheForm();

    // "METODO_C" or anything else (empty: no value) in the configuration.
    static void MetodoFaturamento(const std::string& metodo);
    // IMPRIME_DADOS_CERTIFICADO of the fixture company.
    static void ImprimeDadosCertificado(int valor);

    std::unique_ptr<TF_Nota_Avulsa> notas;
    std::unique_ptr<TF_Empresa_Certificado> empresas;
    std::unique_ptr<Form> form;
    std::unique_ptr<ui::testing::ScriptedAnswers> respostas;
};

// A page dump against its golden text in tests/fixtures/print/certificates/.
::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome);

// The text of one line of one page of a dump, trailing blanks cut ("" for a
// line the page does not show).
std::string Linha(const std::string& dump, int pagina, int linha);
int Paginas(const std::string& dump);
// The 1-based column where texto starts on that line, 0 when it is not there.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto);

// The observation pieces read back off page 1: from line primeira on, each
// line's largura characters from coluna, up to the first empty line (four
// lines at most).
struct PecasLidas {
    int linhas = 0;
    std::string texto;
};
PecasLidas LePecas(const std::string& dump, int primeira, int coluna, int largura);

// n characters of an accented text without blanks, so trimming keeps them.
inline std::string TextoDe(int n)
{
    std::string t;
    while (rtl::Length(t) < n)
        t += "Inspeção-";
    return rtl::Copy(t, 1, n);
}

} // namespace certtest
