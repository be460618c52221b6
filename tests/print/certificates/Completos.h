#pragma once
// What the tests of the full-page and multi-page certificates and guides
// share: their layouts by routine name, invoices of any number of items up
// to 40 (edible or not), item rows written out for the cases the host's
// query cannot give, and their golden pages under
// tests/fixtures/print/certificates/full/.
#include <string>
#include <vector>

#include "Layouts.h"
#include "tests/support/Golden.h"
#include "platform/rtl/SysUtils.h"
#include "print/certificates/ImpressaoCertificadoSanitarioDunmereZanthe.h"
#include "print/certificates/ImpressaoGuiaTransitoDunmereZanthe.h"
#include "print/certificates/impressao_certificado_sanitario_alvorin.h"
#include "print/certificates/impressao_certificado_sanitario_celdor.h"
#include "print/certificates/impressao_certificado_sanitario_dunmere.h"
#include "print/certificates/impressao_certificado_sanitario_dunmere_tessaly.h"
#include "print/certificates/impressao_certificado_sanitario_dunmere_vornhem.h"
#include "print/certificates/impressao_certificado_sanitario_harvel.h"
#include "print/certificates/impressao_certificado_sanitario_kestrune.h"
#include "print/certificates/impressao_certificado_sanitario_pimaro.h"
#include "print/certificates/impressao_certificado_sanitario_viranda.h"
#include "print/certificates/impressao_guia_transito_alvorin.h"
#include "print/certificates/impressao_guia_transito_dunmere.h"
#include "print/certificates/impressao_guia_transito_dunmere_tessaly.h"
#include "print/certificates/impressao_guia_transito_tornaby.h"
#include "print/certificates/impressao_guia_transito_zanthe.h"
#include "tests/support/TestDatabase.h"

namespace certtest {

#define CERTTEST_COMPLETO(rotina) Layout{#rotina, &::rotina, &certificados::larguras::rotina}

// The layouts of the full-page and multi-page families.
inline const std::vector<Layout>& LayoutsCompletos()
{
    static const std::vector<Layout> layouts = {
        CERTTEST_COMPLETO(impressao_certificado_sanitario_alvorin),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_kestrune),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_harvel),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_pimaro),
        CERTTEST_COMPLETO(impressao_guia_transito_alvorin),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_viranda),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_dunmere),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_dunmere_tessaly),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_dunmere_vornhem),
        CERTTEST_COMPLETO(ImpressaoCertificadoSanitarioDunmereZanthe),
        CERTTEST_COMPLETO(impressao_certificado_sanitario_celdor),
        CERTTEST_COMPLETO(impressao_guia_transito_tornaby),
        CERTTEST_COMPLETO(impressao_guia_transito_dunmere),
        CERTTEST_COMPLETO(impressao_guia_transito_dunmere_tessaly),
        CERTTEST_COMPLETO(ImpressaoGuiaTransitoDunmereZanthe),
        CERTTEST_COMPLETO(impressao_guia_transito_zanthe),
    };
    return layouts;
}

#undef CERTTEST_COMPLETO

// The layouts that check the invoice's products first.
inline bool VerificaProdutos(const std::string& nome)
{
    return nome.find("dunmere") != std::string::npos || nome.find("Dunmere") != std::string::npos
           || nome.find("celdor") != std::string::npos || nome.find("tornaby") != std::string::npos
           || nome == "impressao_guia_transito_zanthe";
}

// The invoice of n items (1 to 40): products "PEÇA BOVINA nn - CONGELADA"
// (edible) or "FARINHA DE CARNE E OSSO nn" (inedible), item n weighing
// 100 n + 0,5 and counting n.
inline int NotaComItens(int n, bool comestivel = true)
{
    return (comestivel ? 400 : 500) + n;
}

// Loads them, after the summary layouts' invoices (once per binary).
inline void CarregaNotasCompletas()
{
    static bool carregadas = false;
    if (carregadas)
        return;
    carregadas = true;
    CarregaNotas();
    quarion::test::Exec(R"SQL(
        insert into zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
            select 1000 + n, 'Peça ' || n, 'PEÇA BOVINA ' || lpad(n::text, 2, '0') || ' - CONGELADA', 'CAIXAS', 1
              from generate_series(1, 40) n
            union all
            select 2000 + n, 'Farinha ' || n, 'FARINHA DE CARNE E OSSO ' || lpad(n::text, 2, '0'), 'SACOS', 0
              from generate_series(1, 40) n;
        insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie,
                                          situacao, origem, data_emissao, marca)
            select k, 8000 + k, 1, 501, '1', 'I', 'M', timestamp '2026-03-05 10:00:00', 'AÇÃO'
              from generate_series(401, 440) k
            union all
            select k, 8000 + k, 1, 501, '1', 'I', 'M', timestamp '2026-03-05 10:00:00', null
              from generate_series(501, 540) k;
        insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                                 descricao, codigo_unidade_medida, quantidade, peso)
            select 1000000 + 100 * k + n, k, case when k < 500 then 1000 else 2000 end + n, 'Item ' || n, 'KG', n,
                   100 * n + 0.5
              from generate_series(401, 540) k, generate_series(1, 40) n
             where k % 100 between 1 and 40 and n <= k % 100;
    )SQL");
}

// An item row as the host's query gives it, for rows it cannot give
// (several consignees, several invoices, another sender).
struct LinhaItem {
    std::string descricao;
    double peso = 0;
    double quantidade = 0;
    std::string notas = "7101";
    std::string consignatario = "Distribuidora de Carnes Três Corações do Sul Ltda";
    std::string destino = "Ribeirão Preto - SP";
    std::string remetente = "Frigorífico Ação Ltda";
    int produto = 1;
};

// The statement of those rows, in their order, with every column the
// layouts read.
inline std::string SqlLinhas(const std::vector<LinhaItem>& linhas)
{
    auto texto = [](const std::string& s) { return rtl::QuotedStr(s); };
    std::string valores;
    int ordem = 0;
    for (const LinhaItem& l : linhas) {
        if (!valores.empty())
            valores += ",\n";
        valores += "(" + std::to_string(++ordem) + ", " + texto(l.descricao) + ", " + std::to_string(l.peso)
                   + "::numeric, " + std::to_string(l.quantidade) + "::numeric, 'CAIXAS', " + texto(l.notas) + ", "
                   + texto(l.consignatario) + ", " + texto(l.destino) + ", " + texto(l.remetente) + ", "
                   + texto(l.remetente) + ", 'São José do Rio Preto - SP', 'São José do Rio Preto', '4172', "
                   + "'AÇÃO', 'FRIGORÍFICO AÇÃO', timestamp '2026-03-05 10:00:00', "
                   + std::to_string(l.produto) + ")";
    }
    return "SELECT DESCRICAO, PESO, QUANTIDADE, NATUREZA_VOLUME, NOTAS, CONSIGNATARIO, DESTINO, REMETENTE,\n"
           "       EMBARCADOR, PONTO_EMBARQUE, CIDADE, SIF, MARCA, ESTABELECIMENTO_ORIGEM, DATA_EMISSAO, PRODUTO\n"
           "  FROM (VALUES " + valores + ")\n"
           "    AS T(ORDEM, DESCRICAO, PESO, QUANTIDADE, NATUREZA_VOLUME, NOTAS, CONSIGNATARIO, DESTINO, REMETENTE,\n"
           "         EMBARCADOR, PONTO_EMBARQUE, CIDADE, SIF, MARCA, ESTABELECIMENTO_ORIGEM, DATA_EMISSAO, PRODUTO)\n"
           " ORDER BY ORDEM";
}

// The tests' fixture: the summary layouts' one with the invoices above.
class CompletoTest : public CertificadoTest {
protected:
    static void SetUpTestSuite()
    {
        CertificadoTest::SetUpTestSuite();
        CarregaNotasCompletas();
    }

    // A certificate form afresh, as the host builds one for each run: some
    // layouts leave their page settings and first rows in the form.
    void NovoForm()
    {
        form = std::make_unique<Form>();
        F_Rel_Nota_Avulsa_Certificado_Inspecao = form.get();
        PreencheForm();
    }

    // The host's preparation for the layout: the Zanthe guide's items come
    // from the alternative statement, with the product code and SIF.
    void PreparaPara(Rotina rotina, int nota)
    {
        Prepara(nota);
        if (rotina != &::impressao_guia_transito_zanthe)
            return;
        db::TQuery& q = form->Q_Relatorio;
        q.Close();
        q.SQL.SetText(Form::SqlItens(true));
        q.ParamByName("NOTA_SAIDA").AsFloat(nota);
        q.Open();
    }

    std::string ImprimeNota(Rotina rotina, int nota)
    {
        PreparaPara(rotina, nota);
        return ImprimePreparado(rotina);
    }

    // No item rows, while the host's current invoice has products (those of
    // comProdutos).
    std::string ImprimeSemItens(Rotina rotina, int comProdutos)
    {
        PreparaPara(rotina, kSemItens);
        EXPECT_TRUE(notas->Q_Nota_Saida.Locate("SEQUENCIAL_NOTA_SAIDA", {rtl::Variant(double(comProdutos))}));
        return ImprimePreparado(rotina);
    }

    // The rows given, on the host's current invoice nota.
    std::string ImprimeLinhas(Rotina rotina, const std::vector<LinhaItem>& linhas, int nota = kCurta)
    {
        Prepara(nota);
        Itens(SqlLinhas(linhas));
        return ImprimePreparado(rotina);
    }
};

// n characters of a line of a page from a column, blanks where it shows
// nothing.
inline std::string Trecho(const std::string& dump, int pagina, int linha, int coluna, int n)
{
    const std::string texto = Linha(dump, pagina, linha) + std::string(std::size_t(coluna + n), ' ');
    return rtl::Copy(texto, coluna, n);
}

// A page dump against its golden page under full/.
inline ::testing::AssertionResult PaginaCompletaConfere(const std::string& dump, const std::string& nome)
{
    return PaginaConfere(dump, "full/" + nome + ".txt");
}

} // namespace certtest
