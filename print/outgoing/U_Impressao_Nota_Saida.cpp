#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include <optional>

#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {

void Mostra(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
}

void Aviso(const std::string& mensagem)
{
    Mostra(mensagem);
    rtl::Abort();
}

db::TDatabase& Banco()
{
    db::TDatabase* banco = db::TDatabase::FindByAlias(kBanco);
    if (!banco)
        throw db::EDatabaseError(std::string("Database '") + kBanco + "' not found");
    return *banco;
}

namespace {

// The printer port of the invoice's billing type goes to the component.
void EscolhePorta(TF_Nota_Faturada& Form, const std::string& tag)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " porta_impressora");
    q.SQL.Add("   FROM zepra_ven.tipo_faturamento");
    q.SQL.Add("  WHERE id_tipo_faturamento = :tipo_faturamento");
    q.ParamByName("tipo_faturamento").AsFloat(TipoFaturamento(Texto(cab, "ESPECIE"), Texto(cab, "CATEGORIA_PEDIDO_NOTA")));
    q.Open();
    if (q.IsEmpty())
        Aviso("Não há cadastro de porta para impressão para o tipo de faturamento.");
    Form.PrintGrid.PortaComunicacao = q.FieldByName("porta_impressora").AsString();
}

} // namespace

// The host's base text, restricted to the selection, by invoice number.
void AbreDocumentos(TF_Nota_Faturada& Form)
{
    db::TQuery& q = Form.Q_Imprime_Nota;
    q.Close();
    q.SQL.Clear();
    q.SQL.SetText(Form.SQLOriginalImprimeNota);
    q.SQL.Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0)");
    q.SQL.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    q.Open();
    q.First();
}

void ConfiguraPagina(TPrintGrid& grid, const Geometria& g)
{
    grid.TamanhoQteLinhas = g.linhas;
    grid.TamanhoQteColunas = g.colunas;
    grid.TamanhoQteLPP = g.lpp;
    grid.FonteTamanhoPadrao = g.fonte;
    grid.UsaGerenciadorImpr = g.gerenciador;
    if (g.preview)
        grid.OpcoesPreview.Preview = true;
}

std::string Marca(const std::string& palavra, const std::string& tag)
{
    return " " + palavra + " " + tag;
}

void PercorreNotas(TF_Nota_Faturada& Form, const Geometria& g, const std::function<void()>& antes,
                   const std::function<void(TransacaoNumeracao&)>& imprime)
{
    TPrintGrid& grid = Form.PrintGrid;
    ConfiguraPagina(grid, g);
    AvisaNaoRegistrados();
    AbreDocumentos(Form);
    db::TQuery& cab = Form.Q_Imprime_Nota;
    while (!cab.Eof()) {
        if (antes)
            antes();
        const double nota = Numero(cab, "NOTA_SAIDA");
        const double numeroAntes = Form.NumeroNotaImpressa;
        // Nothing of an invoice that is not recorded reaches its output, and
        // the host's number stays where it was.
        auto desiste = [&](TransacaoNumeracao& transacao, bool avisa) {
            grid.Descarta();
            try {
                transacao.Abandona();
            } catch (...) {
                // The failure that brought us here is the one the host hears of.
            }
            Form.NumeroNotaImpressa = numeroAntes;
            if (avisa)
                Mostra("A nota " + rtl::FloatToStr(nota) + " não foi impressa.");
        };
        grid.Abrir();
        TransacaoNumeracao transacao;
        try {
            imprime(transacao);
        } catch (const rtl::EAbort&) {
            // A stop that has told the user already, or a cancelled dialog.
            desiste(transacao, false);
            throw;
        } catch (...) {
            desiste(transacao, true);
            throw;
        }
        cab.Next();
        // Without a record there is nothing to wait for: the counter's lock
        // goes before a preview waits for the user.
        if (!transacao.Registrada())
            transacao.Confirma();
        try {
            // The pages are made while the journal's row is on its way.
            grid.Fechar([&] { transacao.Entrega(); });
        } catch (...) {
            desiste(transacao, true);
            throw;
        }
        if (transacao.Registrada()) {
            try {
                transacao.Confirma();
            } catch (...) {
                Mostra("A nota número " + rtl::FloatToStr(transacao.Numero())
                       + " foi impressa, mas não foi registrada.");
                throw;
            }
        }
    }
    cab.Close();
}

void PercorreNoTrabalho(TPrintGrid& grid, db::TQuery& documentos, bool setup,
                        const std::function<void(TransacaoNumeracao&)>& imprime)
{
    PercorreNoTrabalho(grid, documentos, setup, {}, imprime);
}

void PercorreNoTrabalho(TPrintGrid& grid, db::TQuery& documentos, bool setup, const std::function<void()>& abre,
                        const std::function<void(TransacaoNumeracao&)>& imprime)
{
    AvisaNaoRegistrados();
    if (!grid.Abrir())
        rtl::Abort();   // the component has said that a job is open
    if (setup && !grid.Setup()) {
        grid.Descarta();
        documentos.Close();
        rtl::Abort();
    }
    if (abre) {
        try {
            abre();
        } catch (...) {
            grid.Descarta();
            documentos.Close();
            throw;
        }
    }
    TransacaoNumeracao transacao;
    int impressos = 0;
    // The pages first, then the records.
    auto entrega = [&] {
        documentos.Close();
        if (impressos == 0 || !transacao.Registrada()) {
            // Nothing was recorded (a preview among them): the counter's lock
            // goes before the pages wait for their output or the user.
            transacao.Confirma();
            grid.Fechar();
            return;
        }
        try {
            // The pages are made while the journal's row is on its way.
            grid.Fechar([&] { transacao.Entrega(); });
        } catch (...) {
            transacao.Abandona();
            throw;
        }
        try {
            transacao.Confirma();
        } catch (...) {
            Mostra("A nota número " + rtl::FloatToStr(transacao.Numero()) + " foi impressa, mas não foi registrada.");
            throw;
        }
    };
    // A run stopped before any document was done leaves nothing to print.
    auto desiste = [&] {
        documentos.Close();
        grid.Descarta();
        transacao.Abandona();
    };
    std::optional<ItensExcedidos> excedidos;
    try {
        while (!documentos.Eof()) {
            const int primeira = grid.PaginaAtual();
            // A document that fails takes back what it wrote: the records
            // before it commit without it.
            db::TDatabase& banco = Banco();
            banco.Savepoint("documento");
            const std::size_t numeros = transacao.Numeros();
            auto desfaz = [&] {
                transacao.Descarta(numeros);
                if (banco.InTransaction())
                    banco.RollbackToSavepoint("documento");
            };
            try {
                imprime(transacao);
            } catch (const ItensExcedidos& e) {
                grid.DescartaPaginas(primeira);
                desfaz();
                excedidos = e;
                break;
            } catch (...) {
                grid.DescartaPaginas(primeira);
                try {
                    desfaz();
                } catch (...) {
                    // The document's own failure is the one the caller hears of.
                }
                throw;
            }
            banco.ReleaseSavepoint("documento");
            ++impressos;
            documentos.Next();
            if (!documentos.Eof())
                grid.NovaPagina();
        }
    } catch (...) {
        try {
            if (impressos == 0)
                desiste();
            else
                entrega();
        } catch (...) {
            // The first failure is the one the caller hears of.
            grid.Descarta();
        }
        throw;
    }
    // The message comes when the limit is found, before the documents
    // before it go out with their records.
    if (excedidos) {
        try {
            AvisaLimiteItens();
        } catch (...) {
            if (impressos == 0)
                desiste();
            else
                entrega();
            throw;
        }
    }
    if (excedidos && impressos == 0)
        desiste();
    else
        entrega();
    if (excedidos)
        rtl::Abort();
}

void ImprimeNotas(TF_Nota_Faturada& Form, const Roteiro& roteiro)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    PercorreNotas(
        Form, roteiro.geometria,
        [&] {
            if (roteiro.escolhePorta)
                EscolhePorta(Form, roteiro.tag);
            // Counted before the job opens, so that nothing of an invoice that
            // does not fit reaches the form.
            if (roteiro.limiteItens > 0 && roteiro.linhasItens)
                VerificaLimiteItens(roteiro.linhasItens(Form), roteiro.limiteItens);
        },
        [&](TransacaoNumeracao& transacao) {
            if (roteiro.setupPorNota && !grid.Setup())
                rtl::Abort();
            const bool preview = grid.OpcoesPreview.Preview;
            if (!roteiro.registraEmPreview)
                grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
            roteiro.imprimeNota(Form);
            if (preview && !roteiro.registraEmPreview)
                return;
            if (!roteiro.registraImpressa && Texto(cab, "SITUACAO") == "I")
                return;
            const std::string serie = roteiro.serie(Numero(cab, "CODIGO_EMPRESA"), roteiro.tag);
            RegistraImpressao(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), Numero(cab, "SEQUENCIAL_PEDIDO"), serie,
                              roteiro.tag);
            transacao.Registra(Numero(cab, "NOTA_SAIDA"));
        });
}

double EmpresaNotaApontada(TF_Nota_Faturada& Form, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " codigo_empresa");
    q.SQL.Add("   FROM zepra_mat.nota_saida");
    q.SQL.Add("  WHERE sequencial_nota_saida = :nota_saida");
    q.ParamByName("nota_saida").AsFloat(Numero(Form.Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName("codigo_empresa").AsFloat();
}

int TipoFaturamento(const std::string& especie, const std::string& categoria)
{
    if (especie == "NS" && categoria == "99")
        return 4;
    if (especie == "NA" && categoria == "150")
        return 5;
    return 3;
}

std::string LeSerie(double empresa, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " controla_numeracao_nota, serie");
    q.SQL.Add("   FROM zepra_ven.parametros");
    q.SQL.Add("  WHERE codigo_empresa = :empresa");
    q.ParamByName("empresa").AsFloat(empresa);
    q.Open();
    if (q.IsEmpty() || Nulo(q, "serie"))
        Aviso("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa "
              + rtl::FloatToStr(empresa) + ".");
    return q.FieldByName("serie").AsString();
}

std::string SerieControlada(double empresa, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("select", tag) + " controla_numeracao_nota, serie from zepra_ven.parametros ");
    q.SQL.Add(" where codigo_empresa = :empresa ");
    q.ParamByName("empresa").AsFloat(empresa);
    q.Open();
    if (q.IsEmpty() || Numero(q, "controla_numeracao_nota") == 0)
        return "1";
    return Texto(q, "serie");
}

void RegistraImpressao(double sequencialNotaSaida, double sequencialPedido, const std::string& serie,
                       const std::string& tag)
{
    db::TBlock b(kBanco);
    b.Add(Marca("UPDATE", tag) + " ZEPRA_MAT.NOTA_SAIDA \n"
          "    SET SITUACAO = 'I', \n"
          "        SERIE    = :serie  \n"
          "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    b.Add(Marca("UPDATE", tag) + " ZEPRA_VEN.PEDIDO \n"
          "    SET DATA_IMPRESSAO_NOTA = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)) \n"
          "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido");
    // Its COMMIT is the run's, once the invoice's pages are out.
    b.EndsWithCommit = false;
    b.ParamByName("serie").AsString(serie);
    b.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    b.ParamByName("sequencial_pedido").AsFloat(sequencialPedido);
    b.Execute();
}

void AvisaLimiteItens()
{
    ui::MessageDlg("A nota possui mais itens que o permitido!", ui::mtInformation, {ui::mbOK});
}

void VerificaLimiteItens(int linhas, int limite)
{
    if (linhas <= limite)
        return;
    AvisaLimiteItens();
    rtl::Abort();
}

std::vector<double> LeListaNotas(const std::string& lista)
{
    std::vector<double> chaves;
    if (rtl::Trim(lista).empty())
        return chaves;
    std::size_t de = 0;
    while (true) {
        const std::size_t virgula = lista.find(',', de);
        const std::string chave = rtl::Trim(lista.substr(de, virgula == std::string::npos ? std::string::npos : virgula - de));
        // Keys are whole numbers written in digits, nothing else.
        const bool digitos = !chave.empty() && chave.size() <= 15
                             && chave.find_first_not_of("0123456789") == std::string::npos;
        if (!digitos)
            throw rtl::EConvertError("'" + chave + "' is not a valid integer value");
        chaves.push_back(std::stod(chave));
        if (virgula == std::string::npos)
            return chaves;
        de = virgula + 1;
    }
}

void RestringeNotas(db::TQuery& q, const std::string& coluna, const std::vector<double>& chaves)
{
    if (chaves.empty()) {
        q.SQL.Add(" AND 1 = 0");
        return;
    }
    std::string lista;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        lista += (i ? ", :nota_" : ":nota_") + std::to_string(i + 1);
    q.SQL.Add(" AND " + coluna + " IN (" + lista + ")");
    for (std::size_t i = 0; i < chaves.size(); ++i)
        q.ParamByName("nota_" + std::to_string(i + 1)).AsFloat(chaves[i]);
}

} // namespace nota_saida
