#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace nota_saida {
namespace {

constexpr const char* kBanco = "Data_Base";

void Mostra(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
}

void Aviso(const std::string& mensagem)
{
    Mostra(mensagem);
    rtl::Abort();
}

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

db::TDatabase& Banco()
{
    db::TDatabase* banco = db::TDatabase::FindByAlias(kBanco);
    if (!banco)
        throw db::EDatabaseError(std::string("Database '") + kBanco + "' not found");
    return *banco;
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
            transacao.Entrega();
            grid.Fechar();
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
            transacao.Entrega();
            grid.Fechar();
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

std::string CodigoNatureza(const std::string& codigo)
{
    const std::string c = rtl::Trim(codigo);
    return rtl::Copy(c, 1, 1) + "." + rtl::Copy(c, 2, 15);
}

std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc)
{
    if (tipoPessoa == "E")
        return "00.000.000/0000-00";
    if (tipoPessoa == "J")
        return rtl::Copy(cgc, 1, 2) + "." + rtl::Copy(cgc, 3, 3) + "." + rtl::Copy(cgc, 6, 3) + "/"
               + rtl::Copy(cgc, 9, 4) + "-" + rtl::Copy(cgc, 13, 2);
    return rtl::Copy(cgc, 1, 3) + "." + rtl::Copy(cgc, 4, 3) + "." + rtl::Copy(cgc, 7, 3) + "-" + rtl::Copy(cgc, 10, 2);
}

std::string DocumentoFatiado(const std::string& tipoPessoa, const std::string& cgc)
{
    // Separators around nothing would say a number was there.
    if (cgc.find_first_of("0123456789") == std::string::npos)
        return cgc;
    return DocumentoCliente(tipoPessoa == "J" ? "J" : "F", cgc);
}

std::string InscricaoCliente(const std::string& tipoPessoa, const std::string& inscricao)
{
    return tipoPessoa == "E" ? "ISENTO" : inscricao;
}

std::string FormataRgInscricao(const std::string& inscricao, const std::string& tipoPessoa, const std::string& uf)
{
    db::TQuery q(kBanco);
    q.SQL.Add("Select zepra.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL");
    q.ParamByName("inscricao").AsString(inscricao);
    q.ParamByName("tipo_pessoa").AsString(tipoPessoa);
    q.ParamByName("uf").AsString(uf);
    q.Open();
    return Texto(q, "INSCRICAO_ESTADUAL_CLIENTE");
}

std::string DocumentoTransportadora(const std::string& tipoPessoa, const std::string& cgc)
{
    // A number without digits has none to mask: the masks would print zeros.
    if (cgc == "." || cgc.find_first_of("0123456789") == std::string::npos)
        return cgc;
    std::string numero = cgc;
    if (tipoPessoa == "J")
        return FormataCNPJ(numero);
    if (tipoPessoa == "F")
        return FormataCPF(numero);
    return cgc;
}

std::string DocumentoTransportadora(db::TQuery& cab, const std::string& tag)
{
    if (!Nulo(cab, "SEQUENCIAL_TRANSPORTADORA")) {
        db::TQuery q("Data_Base");
        q.SQL.Add(tag.empty() ? " SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ " : " SELECT " + tag + " E.TIPO_ENTIDADE, E.CPF_CNPJ ");
        q.SQL.Add(" FROM ZEPRA_VEN.ENTIDADE E, ");
        q.SQL.Add(" ZEPRA_VEN.TRANSPORTADORA T ");
        q.SQL.Add(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP ");
        q.SQL.Add(" AND E.ID_ENTIDADE = T.ID_ENTIDADE ");
        q.ParamByName("SEQUENCIAL_TRANSP").AsFloat(Numero(cab, "SEQUENCIAL_TRANSPORTADORA"));
        q.Open();
        // The registry keeps the number in its mask: its digits are cut.
        if (!q.IsEmpty())
            return DocumentoCliente(Texto(q, "TIPO_ENTIDADE") == "J" ? "J" : "F", SoNumeros(Texto(q, "CPF_CNPJ")));
    }
    return DocumentoCliente("J", Texto(cab, "CGC_TRANSPORTADORA"));
}

std::string PedidoDoRomaneio(const std::string& nota)
{
    return "(SELECT MIN(IR.SEQUENCIAL_PEDIDO) FROM ZEPRA_VEN.ITEM_ROMANEIO IR\n"
           "         WHERE IR.SEQUENCIAL_NOTA_SAIDA = " + nota + ".SEQUENCIAL_NOTA_SAIDA AND IR.TIPO_ITEM IN ('GE', 'EX'))";
}

std::string DeclaracaoEmbalagem(const std::string& localDevolucao)
{
    return "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
           "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
           "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:"
           + localDevolucao;
}

std::vector<std::string> LinhasDeclaracao(const std::string& declaracao)
{
    // The component does not break a line at a carriage return: each piece
    // goes on a line of its own.
    std::vector<std::string> linhas{rtl::Copy(declaracao, 1, 60)};
    for (int de = 61; de <= rtl::Length(declaracao); de += 60)
        linhas.push_back(" " + rtl::Copy(declaracao, de, 60));
    return linhas;
}

std::string DocumentoDosLotes(const std::string& tag, const std::string& parametro, const std::string& lotes)
{
    return Marca("UPDATE", tag) + " zepra_ven.conta_corrente_produto c\n"
           "   SET documento = TO_CHAR(CAST(:" + parametro + " AS NUMERIC), 'FM999999999999')\n"
           "  FROM (" + Marca("SELECT", tag) + " l.sequencial_conta_corrente\n"
           + lotes + ") x\n"
           " WHERE c.sequencial_conta_corrente = x.sequencial_conta_corrente";
}

TipoLinha TipoDaLinha(db::TQuery& itens)
{
    if (!Nulo(itens, "CODIGO_PRODUTO"))
        return TipoLinha::Produto;
    if (!Nulo(itens, "OBSERVACAO_CORPO"))
        return TipoLinha::Observacao;
    return TipoLinha::Texto;
}

void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    AbreItens(Form, sequencialNotaSaida, Form.Q_Item_Nota_Frig);
}

void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida, const db::TQuery& modelo)
{
    db::TQuery& q = Form.Q_Item_Nota;
    q.Close();
    q.SQL.Clear();
    q.SQL = modelo.SQL;
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
    q.First();
}

void ImprimeTextoFatiado(TPrintGrid& grid, const std::string& Texto, int& Linha, const Fatias& fatias)
{
    const std::string junto = JuntaLinhas(Texto);
    for (const Fatia& f : fatias) {
        const std::string fatia = rtl::Copy(junto, f.de, f.ate - f.de + 1);
        if (fatia.empty())
            continue;
        if (f.estilo)
            grid.ImpF(Linha, f.coluna, fatia, f.estilo);
        else
            grid.Imp(Linha, f.coluna, fatia);
        ++Linha;
    }
}

int ContaFatias(const std::string& Texto, const Fatias& fatias)
{
    const std::string junto = JuntaLinhas(Texto);
    int linhas = 0;
    for (const Fatia& f : fatias)
        if (!rtl::Copy(junto, f.de, f.ate - f.de + 1).empty())
            ++linhas;
    return linhas;
}

void ImprimeTitulosEmLinha(TPrintGrid& grid, db::TQuery& titulos, int linha, int ultimaColuna)
{
    int coluna = 1;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        const std::string texto = Texto(titulos, "numero_titulo") + "  " + Data(titulos, "data_vencimento") + "  "
                                  + rtl::FormatFloat("###,###,##0.00", Numero(titulos, "valor"));
        const int tamanho = rtl::Length(texto);
        if (tamanho + coluna > ultimaColuna) {
            ++linha;
            coluna = 1;
        }
        grid.Imp(linha, coluna, texto);
        coluna += tamanho + 10;
    }
}

void ImprimeTextoPorLinha(TPrintGrid& grid, const std::string& Texto, int& Linha, int coluna, bool semRetorno)
{
    const std::string cr(1, '\r');
    int p = rtl::Pos(cr, Texto);
    if (p == 0) {
        grid.Imp(Linha, coluna, RemoveAcentos(Texto));
        return;
    }
    // The position is taken before the line feeds go, as the system does.
    std::string resto = RemoveAcentos(Texto);
    while (!resto.empty()) {
        const std::string semLf = SubstituiTexto(resto, "\n", "");
        if (p != 0) {
            grid.Imp(Linha, coluna, rtl::Copy(semLf, 1, semRetorno ? p - 1 : p));
            resto = rtl::Copy(semLf, p + 1, rtl::Length(semLf));
            ++Linha;
        } else {
            grid.Imp(Linha, coluna, semLf);
            resto.clear();
        }
        p = rtl::Pos(cr, resto);
    }
}

Transporte::Transporte(const RegraTransporte& regra, int linhas)
    : Linha(regra.linhaInicial), regra_(regra), k_(linhas)
{
}

void Transporte::AntesDaLinha(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    if (regra_.quebraAntesDaLinha)
        QuebraSeCheia(grid, quebra);
    Desce(grid);
    ++linhasFolha_;
}

void Transporte::Desce(TPrintGrid* grid)
{
    ++Linha;
    Traz(grid);
}

void Transporte::BreakInvoicePage(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    QuebraSeCheia(grid, quebra);
    if (regra_.passo)
        ++Linha;
    Traz(grid);
}

void Transporte::Traz(TPrintGrid* grid)
{
    if (transporta_ && (regra_.trazNaoNulo ? total_ != 0 : total_ > 0)) {
        if (grid && regra_.deTransporte)
            regra_.deTransporte(*grid, Linha, total_);
        else if (grid)
            grid->Imp(Linha, regra_.colunaDeTransporte,
                      "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total_));
        trazido_ = 1;
        transporta_ = false;
        ++Linha;
    }
}

void Transporte::DepoisDaLinha(double totalItem, TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    Soma(totalItem);
    if (!regra_.quebraAntesDaLinha)
        QuebraSeCheia(grid, quebra);
}

void Transporte::QuebraSeCheia(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    const int limite = regra_.limiteLinhas > 0 ? regra_.limiteLinhas : regra_.linhasPorFolha;
    if ((linhasFolha_ >= regra_.linhasPorFolha - trazido_ && k_ > limite)
        || (regra_.outraAreaCheia && regra_.outraAreaCheia())) {
        transporta_ = true;
        ++Linha;
        if (grid && regra_.aTransportar)
            regra_.aTransportar(*grid, Linha, total_);
        else if (grid)
            grid->Imp(Linha, regra_.colunaATransportar,
                      "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total_));
        ++folha_;
        if (quebra)
            quebra(folha_);
        Linha = regra_.linhaAposQuebra > 0 ? regra_.linhaAposQuebra : regra_.linhaInicial;
        linhasFolha_ = 0;
    }
}

void ImprimeTextoPorRetorno(TPrintGrid* grid, const std::string& texto, int coluna, Transporte& t,
                            const std::function<void(int folha)>& quebra, bool testaUltima)
{
    --t.Linha;
    std::string juntos;
    for (char c : texto) {
        if (c == '\r') {
            t.BreakInvoicePage(grid, quebra);
            t.ContaLinhas(1);
            t.CresceLinhas(1);
            if (grid && !juntos.empty())
                grid->Imp(t.Linha, coluna, juntos);
            juntos.clear();
        } else if (c != '\n') {
            juntos += c;
        }
    }
    if (!juntos.empty()) {
        if (testaUltima)
            t.BreakInvoicePage(grid, quebra);
        else
            ++t.Linha;
        t.ContaLinhas(1);
        if (grid)
            grid->Imp(t.Linha, coluna, juntos);
    }
}

TransporteContinuo::TransporteContinuo(TPrintGrid& grid, int linhaItens, int limite, std::function<void()> anula,
                                       std::function<void()> cabecalho, int coluna)
    : grid_(grid), linhaItens_(linhaItens), limite_(limite), anula_(std::move(anula)), cabecalho_(std::move(cabecalho)),
      coluna_(coluna)
{
}

void TransporteContinuo::ReprintInvoiceHeader()
{
    cabecalho_();
    Linha = linhaItens_;
    contadas_ = 0;
}

void TransporteContinuo::BreakInvoicePage(int reserva)
{
    if (contadas_ + reserva <= limite_)
        return;
    const std::string brancos(11, ' ');
    grid_.Imp(Linha, coluna_, "A TRANSPORTAR...." + brancos + rtl::FormatFloat("##,###,##0.00", total_));
    StrikeTotalsBoxes();
    grid_.NovaPagina();
    ReprintInvoiceHeader();
    ++Linha;
    grid_.Imp(Linha, coluna_, "DE TRANSPORTE...." + brancos + rtl::FormatFloat("##,###,##0.00", total_));
    contadas_ = 2;
    ++Linha;
}

void TransporteContinuo::Avanca(int reserva)
{
    ++Linha;
    Conta(reserva);
}

void TransporteContinuo::Conta(int reserva)
{
    ++contadas_;
    BreakInvoicePage(reserva);
}

int ContaFolhas(const RegraTransporte& regra, int linhas, const std::vector<double>& totais)
{
    Transporte t(regra, linhas);
    for (double total : totais) {
        t.AntesDaLinha(nullptr);
        t.DepoisDaLinha(total, nullptr, {});
    }
    return t.Folha() + 1;
}

std::string TextoVencimentos(double sequencialNotaSaida, double empresa, const std::string& tag)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(Marca("SELECT", tag) + " X.Data_Vencimento, MAX(X.NUM) num");
    q.SQL.Add("   FROM (SELECT T.DATA_VENCIMENTO Data_Vencimento,");
    q.SQL.Add("                ROW_NUMBER() OVER (ORDER BY T.DATA_VENCIMENTO DESC, T.SEQUENCIAL_TITULO_RECEBER DESC) NUM");
    q.SQL.Add("           FROM ZEPRA_MAT.NOTA_SAIDA N");
    q.SQL.Add("           LEFT JOIN ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("           LEFT JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add("          WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    q.SQL.Add("            AND N.CODIGO_EMPRESA = :codigo_empresa) X");
    q.SQL.Add("  GROUP BY X.Data_Vencimento");
    q.SQL.Add("  ORDER BY X.Data_Vencimento");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.ParamByName("codigo_empresa").AsFloat(empresa);
    q.Open();
    q.First();
    std::string texto = "Data Vencimento: ";
    if (q.IsEmpty() || Numero(q, "num") <= 1)
        return q.IsEmpty() ? texto : texto + Data(q, "Data_Vencimento");
    for (; !q.Eof(); q.Next())
        texto += " / " + Data(q, "Data_Vencimento");
    return texto;
}

std::string TextoFolha(int folha, int folhas, bool continua)
{
    return "Folha " + rtl::FormatFloat("00", folha) + " / " + rtl::FormatFloat("00", folhas)
           + (continua ? " - Continua..." : "");
}

rtl::Variant Valor(db::TQuery& q, const char* campo)
{
    return q.FieldByName(campo).AsVariant();
}

std::string Texto(db::TQuery& q, const char* campo)
{
    return q.FieldByName(campo).AsString();
}

double Numero(db::TQuery& q, const char* campo)
{
    return q.FieldByName(campo).AsFloat();
}

bool Nulo(db::TQuery& q, const char* campo)
{
    // On the system's database an empty text is NULL.
    const db::TField& f = q.FieldByName(campo);
    return f.IsNull() || (f.DataType() == db::ftString && f.AsString().empty());
}

std::string Data(db::TQuery& q, const char* campo)
{
    db::TField& f = q.FieldByName(campo);
    return f.IsNull() ? std::string() : rtl::DateToStr(f.AsDateTime());
}

// --- The blocks of the Harvel family ----------------------------------------

using printgrid::Base;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

namespace {

constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kLacreVazio = "NUMERO DO LACRE..........:  .";

// The same rows in the same order for counting, for the sheets and for printing.
void Percorre(db::TQuery& itens, bool omiteLacreVazio, const std::function<void()>& porLinha)
{
    itens.First();
    while (!itens.Eof()) {
        porLinha();
        itens.Next();
        if (omiteLacreVazio && !itens.Eof() && Texto(itens, "DESCRICAO") == kLacreVazio)
            itens.Next();
    }
}

struct Pauta {
    bool primeira = false;
    std::string codigo;
    double base = 0;
    double imposto = 0;
};

const Block<Pauta> kPauta{"pauta fiscal", {
    {.line = Base(-1), .column = 2, .content = "Pauta Fiscal:   Produto   Base Calculo   ICMS",
     .condition = [](const Pauta& p) { return p.primeira; }},
    {.line = Base(), .column = 16, .content = [](const Pauta& p) { return rtl::Variant(p.codigo); },
     .format = {PadLeft(7)}},
    {.line = Base(), .column = 28, .content = [](const Pauta& p) { return rtl::Variant(p.base); },
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 35, .content = [](const Pauta& p) { return rtl::Variant(p.imposto); },
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
}};

const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 2, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 11, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 24, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 49, .content = CampoLinha("IMPOSTO_DEBITADO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 66, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

} // namespace

std::function<rtl::Variant(const Nota&)> Campo(const char* campo)
{
    return [campo](const Nota& n) { return Valor(n.cab, campo); };
}

std::function<rtl::Variant(const Nota&)> DataCampo(const char* campo)
{
    return [campo](const Nota& n) { return rtl::Variant(Data(n.cab, campo)); };
}

std::function<rtl::Variant(const Linha&)> CampoLinha(const char* campo)
{
    return [campo](const Linha& l) { return Valor(l.q, campo); };
}

rtl::Variant NumeroImpresso(const Nota& nota)
{
    return rtl::Variant(nota.form.NumeroNotaImpressa);
}

// No freight printed when the company does not print it and the customer's
// city price is not of type 1.
rtl::Variant Frete(const Nota& nota)
{
    if (Numero(nota.form.Q_Parametros, "imprime_frete_nota") == 0 && Numero(nota.form.Q_Frete, "tipo_frete") != 1)
        return rtl::Variant("0,00");
    return rtl::Variant(rtl::FormatFloat(kValor, Numero(nota.cab, "FRETE")));
}

bool ImprimeMarca(const Nota& nota)
{
    const std::string especie = Texto(nota.cab, "ESPECIE");
    const std::string categoria = Texto(nota.cab, "CATEGORIA_PEDIDO_NOTA");
    return especie != "NS" && especie != "NA" && categoria != "99" && categoria != "150";
}

bool SeloFiscal(const Nota& nota)
{
    return Numero(nota.form.Q_Parametros, "utiliza_selo_fiscal") == 1;
}

Ncm LeNcm(double sequencialNotaSaida, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " DISTINCT CF.CODIGO_CLASSIFICACAO Codigo_Classificacao,");
    q.SQL.Add("        CF.CODIGO_NCM Classificacao_Fiscal");
    q.SQL.Add("   FROM ZEPRA_FIS.CLASSIFICACAO_FISCAL CF");
    q.SQL.Add("   JOIN ZEPRA_VEN.PRODUTO P ON P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add("   JOIN ZEPRA_VEN.ITEM_SAIDA_PRODUTO NS ON NS.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add("  ORDER BY 1, 2");
    q.ParamByName("SEQ_NOTA").AsFloat(sequencialNotaSaida);
    q.Open();
    Ncm ncm;
    for (q.First(); !q.Eof(); q.Next()) {
        ncm.classificacoes.push_back(Texto(q, "Classificacao_Fiscal"));
        ncm.pares.push_back(Texto(q, "Codigo_Classificacao") + "-" + Texto(q, "Classificacao_Fiscal"));
    }
    return ncm;
}

std::string LinhaNcm(const Ncm& ncm)
{
    std::string linha = "NCM: ";
    for (std::size_t i = 0; i < ncm.classificacoes.size(); ++i)
        linha += (i ? " / " : "") + ncm.classificacoes[i];
    return linha;
}

namespace {

printgrid::Placement<Ncm> Par(int k, int linha, int coluna, int estilo)
{
    return {.line = Base(linha), .column = coluna,
            .content = [k](const Ncm& n) { return rtl::Variant(n.pares[std::size_t(k - 1)]); },
            .style = estilo,
            .condition = [k](const Ncm& n) { return int(n.pares.size()) >= k; }};
}

} // namespace

Block<Ncm> RodapeNcm(int c1, int c2, int c3, int c4, int estilo)
{
    return {"NCM do rodapé", {
        Par(1, 0, c1, estilo), Par(2, 0, c2, estilo), Par(3, 0, c3, estilo), Par(4, 0, c4, estilo),
        Par(5, 1, c1, estilo), Par(6, 1, c2, estilo), Par(7, 1, c3, estilo), Par(8, 1, c4, estilo),
    }};
}

const Block<Nota> kTotaisHarvel{"totais", {
    {.line = 39, .column = 12, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 44, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 39, .column = 80, .content = "0,00"},
    {.line = 39, .column = 110, .content = "0,00"},
    {.line = 39, .column = 138, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 12, .content = Frete},
    {.line = 41, .column = 44, .content = "0,00"},
    {.line = 41, .column = 80, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 41, .column = 110, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 41, .column = 138, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
}};

int ImprimeItens(Nota& nota, const Itens& itens, const std::function<void()>& quebra)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& q = Form.Q_Item_Nota;
    AbreItens(Form, Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"), Form.*itens.modelo);

    int k = 0;
    for (q.First(); !q.Eof(); q.Next())
        if (!itens.omiteLacreVazio || Texto(q, "DESCRICAO") != kLacreVazio)
            ++k;
    std::vector<double> totais;
    Percorre(q, itens.omiteLacreVazio, [&] { totais.push_back(Numero(q, "TOTAL_ITEM")); });
    nota.folhas = ContaFolhas(itens.regra, k, totais);

    Transporte t(itens.regra, k);
    Percorre(q, itens.omiteLacreVazio, [&] {
        t.AntesDaLinha(&grid);
        const Linha linha{q, &nota.cab};
        switch (TipoDaLinha(q)) {
        case TipoLinha::Produto:
            PrintBlock(grid, itens.produto, linha, t.Linha);
            break;
        case TipoLinha::Observacao:
            if (itens.observacao)
                PrintBlock(grid, *itens.observacao, linha, t.Linha);
            else
                ImprimeTextoPorLinha(grid, Texto(q, "OBSERVACAO_CORPO"), t.Linha, itens.colunaObservacao);
            break;
        case TipoLinha::Texto:
            PrintBlock(grid, itens.texto, linha, t.Linha);
            break;
        }
        t.DepoisDaLinha(Numero(q, "TOTAL_ITEM"), &grid, [&](int folha) {
            nota.folha = folha;
            quebra();
        });
    });
    return t.Linha;
}

void AbreObservacoes(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    db::TQuery& q = Form.Q_Observacao;
    q.Close();
    q.SQL.Clear();
    const bool marchant = Numero(Form.Q_VerificaMarchant, "QUANTIDADE") > 0
                          || Numero(Form.Q_VerificaDistribuicao, "Quantidade") > 0;
    q.SQL = marchant ? Form.Q_ObservacaoMarchant.SQL : Form.Q_Observacao_MetodoC.SQL;
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
}

void ImprimeCorpoPedido(TPrintGrid& grid, double sequencialNotaSaida, const std::string& tag, int tamanho,
                        int linhaInicial, const Fatias& fatias, int& linha)
{
    try {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " SUBSTR(REPLACE(P.OBSERVACAO_CORPO_NOTA, CHR(13), ''), 1, "
                  + std::to_string(tamanho) + ") OBSERVACAO");
        q.SQL.Add("   FROM ZEPRA_VEN.PEDIDO P, ZEPRA_MAT.NOTA_SAIDA N");
        q.SQL.Add("  WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO");
        q.SQL.Add("    AND N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida");
        q.ParamByName("Sequencial_Nota_Saida").AsFloat(sequencialNotaSaida);
        q.Open();
        if (q.IsEmpty())
            return;
        linha = linhaInicial;
        for (q.First(); !q.Eof(); q.Next())
            ImprimeTextoFatiado(grid, Texto(q, "OBSERVACAO"), linha, fatias);
    } catch (const std::exception&) {
        // The invoice goes on without its body note.
    }
}

void AbreParametrosEFrete(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    Form.Q_Parametros.Close();
    Form.Q_Parametros.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    Form.Q_Parametros.Open();
    Form.Q_Frete.Close();
    Form.Q_Frete.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    Form.Q_Frete.ParamByName("TIPO_FRETE").AsString(Texto(Form.Q_Item_Nota, "TIPO_FRETE"));
    Form.Q_Frete.Open();
}

void ImprimeResumo(Nota& nota, int linhaCabecalho, int colunaCabecalho, int& linha, int deslocamento)
{
    TPrintGrid& grid = nota.form.PrintGrid;
    db::TQuery& q = nota.form.Q_Resumo;
    linha = linhaCabecalho;
    grid.Imp(linhaCabecalho, colunaCabecalho,
             "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    q.Close();
    q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        ++linha;
        PrintBlock(grid, kResumo, Linha{q}, linha, deslocamento);
    }
}

void ImprimePauta(Nota& nota, const std::string& tag, int H, int M, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    double tabela = 0;
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " tabela_pauta");
        q.SQL.Add("   FROM ZEPRA.CONFIG_ZEPRA");
        q.Open();
        if (!q.IsEmpty())
            tabela = Numero(q, "tabela_pauta");
    }
    db::TQuery& itens = Form.Q_Item_Nota;
    db::TQuery& reducao = Form.Q_VerificaReducao;
    db::TQuery& pauta = Form.Q_VerificaPauta;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double produto = Numero(itens, "SEQUENCIAL_PRODUTO");
        reducao.Close();
        reducao.ParamByName("Sequencial_Produto").AsFloat(produto);
        reducao.ParamByName("Sequencial_Pedido").AsFloat(Numero(nota.cab, "SEQUENCIAL_PEDIDO"));
        reducao.Open();
        pauta.Close();
        pauta.ParamByName("Sequencial_Produto").AsFloat(produto);
        pauta.ParamByName("Sequencial_Tabela_Preco").AsFloat(tabela);
        pauta.Open();
        if (pauta.IsEmpty() || Numero(pauta, "PRECO") <= Numero(itens, "VALOR_UNITARIO") || linha >= M)
            continue;
        ++linha;
        const double diferenca = Numero(itens, "PESO_LIQUIDO") * Numero(pauta, "PRECO") - Numero(itens, "TOTAL_ITEM");
        double r = 0, a = 0;
        if (!reducao.IsEmpty() && !Nulo(reducao, "reducao") && !Nulo(reducao, "aliquota")) {
            r = Numero(reducao, "reducao") / 100;
            a = Numero(reducao, "aliquota") / 100;
        }
        const double base = diferenca - diferenca * r;
        PrintBlock(Form.PrintGrid, kPauta, Pauta{linha == H + 1, Texto(itens, "CODIGO_PRODUTO"), base, base * a}, linha);
    }
}

Exterior LeExterior(double sequencialNotaSaida, double sequencialPedido, const std::string& tag)
{
    Exterior e;
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " ZEPRA_PCP.NUMERO_CONTRATO(SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO");
        q.SQL.Add("   FROM ZEPRA_MAT.NOTA_SAIDA");
        q.SQL.Add("  WHERE SEQUENCIAL_NOTA_SAIDA = :seq_nota_saida");
        q.ParamByName("seq_nota_saida").AsFloat(sequencialNotaSaida);
        q.Open();
        if (!q.IsEmpty())
            e.contrato = Texto(q, "NUMERO_CONTRATO");
    }
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " REPLACE(observacao_nota, CHR(13), '') observacao");
        q.SQL.Add("   FROM ZEPRA_VEN.PEDIDO");
        q.SQL.Add("  WHERE sequencial_pedido = :sequencial");
        q.ParamByName("sequencial").AsFloat(sequencialPedido);
        q.Open();
        e.temNota = !q.IsEmpty();
        if (e.temNota)
            e.nota = Texto(q, "observacao");
    }
    {
        db::TQuery q(kBanco);
        q.SQL.Add(Marca("SELECT", tag) + " 'COTACAO ' || NVL(M.DESCRICAO, '') || ' R$' desc_cotacao,");
        q.SQL.Add("        C.VALOR_TAXA_CAMBIO valor_cotacao");
        q.SQL.Add("   FROM ZEPRA_VEN.CONTAINER_PRODUTO CP");
        q.SQL.Add("   JOIN ZEPRA_VEN.CONTAINER C ON C.ID_CONTAINER = CP.ID_CONTAINER");
        q.SQL.Add("   JOIN ZEPRA_VEN.INVOICE I ON I.ID_INVOICE = C.ID_INVOICE");
        q.SQL.Add("   JOIN ZEPRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA");
        q.SQL.Add("   JOIN ZEPRA_FIN.INDICE M ON M.CODIGO_INDICE = OV.CODIGO_MOEDA");
        q.SQL.Add("  WHERE CP.SEQUENCIAL_PEDIDO = :sequencial_pedido");
        q.SQL.Add("  ORDER BY CP.ID_CONTAINER_PRODUTO");
        q.ParamByName("sequencial_pedido").AsFloat(sequencialPedido);
        q.Open();
        e.temCotacao = !q.IsEmpty();
        if (e.temCotacao)
            e.cotacao = Texto(q, "desc_cotacao") + rtl::FormatFloat("###,###,##0.000", Numero(q, "valor_cotacao"));
    }
    return e;
}

Ncm ImprimeFolhas(Nota& nota, const std::string& tag, const Folhas& folhas, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    Form.NumeroNotaImpressa = Numero(nota.cab, "NOTA_SAIDA");
    PrintBlock(grid, folhas.cabecalho, nota);
    if (folhas.selo)
        PrintBlock(grid, *folhas.selo, nota);

    Ncm ncm = LeNcm(Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"), tag);
    linha = ImprimeItens(nota, folhas.itens, [&] {
        PrintBlock(grid, folhas.continuacao, nota);
        PrintBlock(grid, folhas.rodapeContinuacao, nota);
        grid.NovaPagina();
        PrintBlock(grid, folhas.cabecalho, nota);
    });
    ++linha;
    grid.Imp(linha, 2, LinhaNcm(ncm));
    return ncm;
}

void ImprimeObservacoes(Nota& nota, const std::string& tag, const Observacoes& o, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    const double seq = Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA");
    linha = o.linha;
    o.abre(Form, seq);
    db::TQuery& obs = Form.Q_Observacao;
    if (!o.soComBaseReduzida || Numero(nota.cab, "BASE_ICMS") != Numero(nota.cab, "TOTAL_PRODUTOS"))
        for (obs.First(); !obs.Eof(); obs.Next())
            ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, o.fatias);
    ImprimeCorpoPedido(grid, seq, tag, o.tamanhoCorpo, o.linhaCorpo, o.fatias, linha);
    PrintBlock(grid, o.bloco, nota);
}

bool ImprimeFechamento(Nota& nota, const std::string& tag, const Fechamento& f, int& linha)
{
    TF_Nota_Faturada& Form = nota.form;
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = nota.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, f.totais, nota);
    PrintBlock(grid, f.transportador, nota);

    if (Texto(cab, "UF_CLIENTE").empty()) {
        PrintBlock(grid, f.exterior, LeExterior(seq, Numero(cab, "SEQUENCIAL_PEDIDO"), tag));
        return false;
    }
    if (Numero(Form.Q_Parametros, "PERCENTUAL_BASE") == 0)
        ImprimeResumo(nota, f.linhaResumo, f.colunaResumo, linha);
    if (f.aposResumo)
        f.aposResumo(nota, linha);
    const int H = linha == f.linhaPauta ? f.linhaPauta + 1 : f.linhaPauta;
    linha = H;
    ImprimePauta(nota, tag, H, nota.folhas == 1 ? f.fundoPauta : f.fundoPauta - 1, linha);
    return true;
}
std::vector<printgrid::Overrun> larguras::familia(int colunas)
{
    return Excessos(colunas, kPauta, kResumo, kTotaisHarvel);
}

// --- The numbered print road ------------------------------------------------

// --- Pieces the numbered forms print alike ----------------------------------

std::function<rtl::Variant(const ItemNota&)> CampoItem(const char* campo)
{
    return [campo](const ItemNota& i) { return Valor(i.q, campo); };
}

bool SemSuframa(const ItemNota& item)
{
    return !item.suframa;
}

bool TotalPositivo(const ItemNota& item)
{
    return Numero(item.q, "TOTAL_ITEM") > 0;
}

bool DescontoSuframa(const ItemNota& item)
{
    return Numero(item.q, "DESCONTO_SUFRAMA") != 0;
}

bool AplicaSuframa(db::TQuery& cab)
{
    if (Numero(cab, "VALIDA_SUFRAMA") == 0 || Nulo(cab, "SUFRAMA") || Nulo(cab, "DATA_VALIDADE_SUFRAMA"))
        return false;
    return cab.FieldByName("DATA_EMISSAO").AsDateTime() <= cab.FieldByName("DATA_VALIDADE_SUFRAMA").AsDateTime();
}

rtl::Variant NaturezaOperacao(const Nota& nota)
{
    return rtl::Variant(CodigoNatureza(Texto(nota.cab, "CODIGO_NATUREZA_OPERACAO")));
}

rtl::Variant DocumentoDaNota(const Nota& nota)
{
    return rtl::Variant(DocumentoCliente(Texto(nota.cab, "TIPO_PESSOA"), Texto(nota.cab, "CGC_CLIENTE")));
}

rtl::Variant InscricaoDaNota(const Nota& nota)
{
    return rtl::Variant(InscricaoCliente(Texto(nota.cab, "TIPO_PESSOA"), Texto(nota.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
}

rtl::Variant PedidoDaNota(const Nota& nota)
{
    return rtl::Variant("Pedido No. - " + Texto(nota.cab, "NUMERO_PEDIDO"));
}

bool VolumesInformados(const Nota& nota)
{
    return Numero(nota.cab, "QUANTIDADE_VOLUMES") != 0;
}

std::string TextoFreteCif(db::TQuery& cab)
{
    return "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ "
           + rtl::FormatFloat("#,###,##0.00", Numero(cab, "FRETE"));
}

namespace {

// The advisory lock class of the journal's rows: a run holds the lock of
// each row it wrote until its transaction ends.
constexpr int kClasseDiario = 7272;
constexpr const char* kDiario = "Quarion_Diario";

std::string EmUso(double empresa)
{
    return "O contador de notas da empresa " + rtl::FloatToStr(empresa)
           + " está em uso em outra estação. Tente novamente.";
}

// A lock another workstation holds past the transaction's time-out.
bool TravaNegada(const db::EDatabaseError& e)
{
    return e.SqlState() == "55P03";
}

// The host connection's parameters as a conninfo, for a connection of the
// journal's own.
std::string ParametrosDaConexao(PGconn* conexao)
{
    std::string conninfo;
    PQconninfoOption* opcoes = PQconninfo(conexao);
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        std::string valor;
        for (const char* c = o->val; *c; ++c) {
            if (*c == '\\' || *c == '\'')
                valor += '\\';
            valor += *c;
        }
        conninfo += std::string(conninfo.empty() ? "" : " ") + o->keyword + "='" + valor + "'";
    }
    PQconninfoFree(opcoes);
    return conninfo;
}

// The journal's connection, kept for the next document: opening one costs
// more than printing an invoice. Opened again when asked (novo), when the
// host's connection parameters changed or when the one kept broke (a
// connection the server ended says so once its input is read).
db::TDatabase& Diario(PGconn* host, bool novo)
{
    static std::unique_ptr<db::TDatabase> diario;
    static std::string conninfo;
    const std::string atual = ParametrosDaConexao(host);
    if (diario && (novo || atual != conninfo || !diario->Connected() || !PQconsumeInput(diario->Handle())
                   || PQstatus(diario->Handle()) != CONNECTION_OK
                   || PQtransactionStatus(diario->Handle()) != PQTRANS_IDLE))
        diario.reset();
    if (!diario) {
        auto novo = std::make_unique<db::TDatabase>(kDiario);
        db::TStringList parametros;
        parametros.Add("SERVER NAME=" + atual);
        novo->SetParams(parametros);
        novo->Open();
        diario = std::move(novo);
        conninfo = atual;
    }
    return *diario;
}

// A test's fault point: the process dies as under kill -9 once its pages are
// out and before its record commits.
void PontoDeFalha()
{
    if (const char* f = std::getenv("QUARION_TESTE_MORRE_ANTES_DO_REGISTRO"); f && *f == '1')
        ::kill(::getpid(), SIGKILL);
}

} // namespace

TransacaoNumeracao::TransacaoNumeracao() : banco_(Banco())
{
    if (!banco_.InTransaction()) {
        banco_.StartTransaction();
        propria_ = true;
        // No workstation waits on another without limit; a shorter limit of
        // the session stays.
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT SET_CONFIG('lock_timeout', '10s', TRUE) FROM PG_SETTINGS");
        q.SQL.Add(" WHERE NAME = 'lock_timeout' AND (CAST(SETTING AS BIGINT) = 0 OR CAST(SETTING AS BIGINT) > 10000)");
        q.Open();
        q.Close();
    }
}

TransacaoNumeracao::~TransacaoNumeracao()
{
    // A failed invoice leaves neither its number nor its titles behind.
    try {
        Abandona();
    } catch (...) {
    }
}

void TransacaoNumeracao::Registra(double numero)
{
    registrada_ = true;
    numero_ = numero;
}

void TransacaoNumeracao::Registra(const NumeroEntregue& numero)
{
    Registra(numero.numero);
    numeros_.push_back(numero);
}

void TransacaoNumeracao::Descarta(std::size_t numeros)
{
    if (numeros < numeros_.size())
        numeros_.resize(numeros);
}

void TransacaoNumeracao::Entrega()
{
    if (numeros_.empty() || !entregues_.empty() || !banco_.InTransaction())
        return;
    std::vector<double> ids;
    for (std::size_t i = 0; i < numeros_.size(); ++i) {
        const double id = double(banco_.NextVal("ZEPRA_MAT.SQ_DIARIO_NUMERACAO"));
        // Held until this transaction ends: whoever looks for the rows of
        // dead runs passes these by.
        db::TQuery trava(kBanco);
        trava.SQL.Add("SELECT COUNT(*) TRAVAS FROM (SELECT PG_ADVISORY_XACT_LOCK(CAST(:classe AS INTEGER),");
        trava.SQL.Add("                                              CAST(:id AS INTEGER))) T");
        trava.ParamByName("classe").AsFloat(kClasseDiario);
        trava.ParamByName("id").AsFloat(id);
        trava.Open();
        trava.Close();
        ids.push_back(id);
    }
    {
        // Committed before the pages go, whatever becomes of this transaction.
        std::size_t escritos = 0;
        for (bool novo = false;; novo = true) {
            db::TDatabase& diario = Diario(banco_.Handle(), novo);
            try {
                db::TQuery q(kDiario);
                q.SQL.Add("INSERT INTO ZEPRA_MAT.DIARIO_NUMERACAO (ID_DIARIO_NUMERACAO, CONTADOR, CODIGO_EMPRESA, NUMERO,");
                q.SQL.Add("       DOCUMENTO, CHAVE, SITUACAO, DATA_ENTREGA)");
                q.SQL.Add("VALUES (:id, :contador, :empresa, :numero, :documento, :chave, 'A',");
                q.SQL.Add("        CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)))");
                for (; escritos < numeros_.size(); ++escritos) {
                    const NumeroEntregue& n = numeros_[escritos];
                    q.ParamByName("id").AsFloat(ids[escritos]);
                    q.ParamByName("contador").AsString(n.contador);
                    q.ParamByName("empresa").AsFloat(n.empresa);
                    q.ParamByName("numero").AsFloat(n.numero);
                    q.ParamByName("documento").AsString(n.documento);
                    q.ParamByName("chave").AsFloat(n.chave);
                    q.ExecSQL();
                }
                break;
            } catch (const db::EDatabaseError&) {
                // The connection kept from an earlier document was lost on
                // the way: once more, on a new one.
                if (novo || (diario.Connected() && PQstatus(diario.Handle()) == CONNECTION_OK))
                    throw;
            }
        }
    }
    entregues_ = ids;
    // Closed with the records: the COMMIT that stores them closes these too.
    db::TQuery fecha(kBanco);
    fecha.SQL.Add("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'R' WHERE ID_DIARIO_NUMERACAO = :id");
    for (double id : ids) {
        fecha.ParamByName("id").AsFloat(id);
        fecha.ExecSQL();
    }
}

void TransacaoNumeracao::Confirma()
{
    if (!entregues_.empty())
        PontoDeFalha();
    if (banco_.InTransaction())
        banco_.Commit();
    else if (registrada_)
        // The connection is gone, and the record with it.
        throw db::EDatabaseError("No transaction active");
    propria_ = false;
    numeros_.clear();
    entregues_.clear();
}

void TransacaoNumeracao::Abandona()
{
    if (propria_ && banco_.InTransaction())
        banco_.Rollback();
    propria_ = false;
    numeros_.clear();
    std::vector<double> entregues;
    entregues.swap(entregues_);
    if (entregues.empty() || !banco_.Connected() || banco_.InTransaction())
        return;
    // The output may have taken part of the pages: the numbers stay taken,
    // as gaps, and nobody needs to be told of them again.
    db::TQuery q(kBanco);
    q.SQL.Add("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'F'");
    q.SQL.Add(" WHERE ID_DIARIO_NUMERACAO = :id AND SITUACAO = 'A'");
    for (double id : entregues) {
        q.ParamByName("id").AsFloat(id);
        q.ExecSQL();
    }
}

void AvisaNaoRegistrados()
{
    db::TDatabase& banco = Banco();
    if (banco.InTransaction())
        return;
    // The rows of live runs are locked by them; the others' runs are gone.
    std::vector<std::pair<double, double>> perdidos;
    banco.StartTransaction();
    try {
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT ID_DIARIO_NUMERACAO, CHAVE, NUMERO FROM ZEPRA_MAT.DIARIO_NUMERACAO");
        q.SQL.Add(" WHERE SITUACAO = 'A' AND PG_TRY_ADVISORY_XACT_LOCK(CAST(:classe AS INTEGER),");
        q.SQL.Add("                                                 CAST(ID_DIARIO_NUMERACAO AS INTEGER))");
        q.SQL.Add(" ORDER BY CHAVE, NUMERO FOR UPDATE SKIP LOCKED");
        q.ParamByName("classe").AsFloat(kClasseDiario);
        q.Open();
        db::TQuery marca(kBanco);
        marca.SQL.Add("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'V' WHERE ID_DIARIO_NUMERACAO = :id");
        for (q.First(); !q.Eof(); q.Next()) {
            perdidos.emplace_back(Numero(q, "CHAVE"), Numero(q, "NUMERO"));
            marca.ParamByName("id").AsFloat(Numero(q, "ID_DIARIO_NUMERACAO"));
            marca.ExecSQL();
        }
        q.Close();
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
    for (const auto& [chave, numero] : perdidos)
        Mostra("A nota " + rtl::FloatToStr(chave) + " (número " + rtl::FloatToStr(numero)
               + ") pode ter sido impressa sem registro.");
}

void TravaContador(double empresa, const std::string& marca)
{
    db::TBlock trava(kBanco);
    trava.Add("lock" + marca + " table zepra_mat.nota_saida_sequencia in exclusive mode");
    try {
        trava.Execute();
    } catch (const db::EDatabaseError& e) {
        if (TravaNegada(e))
            Aviso(EmUso(empresa));
        throw;
    }
}

namespace {

// q selects SITUACAO and NUMERO of one row FOR UPDATE.
EstadoNota Rele(db::TQuery& q, double empresa)
{
    try {
        q.Open();
    } catch (const db::EDatabaseError& e) {
        if (TravaNegada(e))
            Aviso(EmUso(empresa));
        throw;
    }
    EstadoNota estado;
    if (!q.IsEmpty()) {
        estado.situacao = Texto(q, "SITUACAO");
        estado.numero = Numero(q, "NUMERO");
        estado.temNumero = !Nulo(q, "NUMERO");
    }
    q.Close();
    return estado;
}

} // namespace

EstadoNota ReleNota(double sequencialNotaSaida, double empresa)
{
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT SITUACAO, NOTA_SAIDA NUMERO FROM ZEPRA_MAT.NOTA_SAIDA");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida FOR UPDATE");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    return Rele(q, empresa);
}

EstadoNota ReleDevolucao(double idDevolucaoCliente, double empresa)
{
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT SITUACAO, NUMERO_NOTA_ENTRADA NUMERO FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE");
    q.SQL.Add(" WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente FOR UPDATE");
    q.ParamByName("id_devolucao_cliente").AsFloat(idDevolucaoCliente);
    return Rele(q, empresa);
}

void VerificaNumero(double numero, double maior)
{
    // Past 2^53 a double no longer tells whole numbers apart.
    const double limite = maior > 0 ? maior : 9007199254740992.0;
    if (numero >= 1 && numero <= limite && numero == std::floor(numero))
        return;
    Aviso("Número de nota inválido: " + rtl::FloatToStr(numero) + ". O número da nota deve ser inteiro, "
          + (maior > 0 ? "de 1 a " + rtl::FloatToStr(maior) + "." : "a partir de 1."));
}

double ProximoNumero(const RoteiroNumerado& roteiro, double empresa)
{
    const double proxima = ProximoDaSequencia(empresa, roteiro.marcaNumeracao ? roteiro.tag : std::string());
    VerificaNumero(proxima, roteiro.maiorNumero);
    return proxima;
}

double ProximoDaSequencia(double empresa, const std::string& tag, bool marcaTrava)
{
    const std::string marca = tag.empty() ? std::string() : " " + tag;
    TravaContador(empresa, marcaTrava ? marca : std::string());

    db::TQuery q(kBanco);
    q.SQL.Add("Select" + marca + " Max(sequencia_nota) + 1 proxima_nota ");
    q.SQL.Add("  from zepra_mat.nota_saida_sequencia ");
    q.SQL.Add(" where codigo_empresa = :empresa ");
    q.ParamByName("empresa").AsFloat(empresa);
    q.Open();
    if (q.IsEmpty() || Nulo(q, "proxima_nota"))
        Aviso("Não há sequência de notas cadastrada para a empresa " + rtl::FloatToStr(empresa) + ".");
    // A number handed to an output is never given again, recorded or not.
    db::TQuery diario(kBanco);
    diario.SQL.Add("SELECT MAX(NUMERO) + 1 PROXIMA_NOTA FROM ZEPRA_MAT.DIARIO_NUMERACAO");
    diario.SQL.Add(" WHERE CONTADOR = 'NOTA_SAIDA_SEQUENCIA' AND CODIGO_EMPRESA = :empresa");
    diario.ParamByName("empresa").AsFloat(empresa);
    diario.Open();
    return std::max(Numero(q, "proxima_nota"), Nulo(diario, "PROXIMA_NOTA") ? 0.0 : Numero(diario, "PROXIMA_NOTA"));
}

double SemSeisZeros(double numero)
{
    const std::string texto = rtl::FloatToStr(numero);
    if (rtl::Length(texto) > 6 && rtl::Copy(texto, rtl::Length(texto) - 5, 6) == "000000")
        return numero + 1;
    return numero;
}

std::string SeisDigitos(double numero)
{
    const std::string texto = rtl::FloatToStr(numero);
    const int n = rtl::Length(texto);
    return n <= 6 ? texto : rtl::Copy(texto, n - 5, 6);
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

void ExecutaNaTransacao(db::TBlock& b)
{
    struct Restaura {
        db::TBlock& b;
        bool commit;
        ~Restaura() { b.EndsWithCommit = commit; }
    } restaura{b, b.EndsWithCommit};
    b.EndsWithCommit = false;
    b.Execute();
}

namespace {

// A number the host gives that another invoice of the company and series
// was recorded with stops the run before the invoice's job opens.
void VerificaNumeroLivre(db::TQuery& cab, double numero)
{
    if (Texto(cab, "SITUACAO") == "I")
        return;   // a reprint keeps its own number
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT MIN(SEQUENCIAL_NOTA_SAIDA) OUTRA FROM ZEPRA_MAT.NOTA_SAIDA");
    q.SQL.Add(" WHERE CODIGO_EMPRESA = :empresa AND NOTA_SAIDA = :nota AND SITUACAO = 'I'");
    q.SQL.Add("   AND COALESCE(SERIE, ' ') = COALESCE(CAST(:serie AS VARCHAR), ' ')");
    q.SQL.Add("   AND SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida");
    q.ParamByName("empresa").AsFloat(Numero(cab, "codigo_empresa"));
    q.ParamByName("nota").AsFloat(numero);
    q.ParamByName("serie").AsString(Texto(cab, "serie_categoria"));
    q.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    if (Nulo(q, "OUTRA"))
        return;
    Aviso("O número de nota " + rtl::FloatToStr(numero) + " já foi usado pela nota " + rtl::FloatToStr(Numero(q, "OUTRA"))
          + " da empresa " + rtl::FloatToStr(Numero(cab, "codigo_empresa")) + ", série " + Texto(cab, "serie_categoria")
          + ". Informe outro número.");
}

void RenumeraTitulos(TF_Nota_Faturada& Form)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    db::TBlock& b = Form.Q_Atualiza_Titulo;
    b.ParamByName("nota").AsFloat(Form.NumeroNotaImpressa);
    b.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
    b.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    ExecutaNaTransacao(b);
}

void RegistraMarcas(TF_Nota_Faturada& Form)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    db::TBlock& b = Form.Q_Atualiza_NotaC;
    b.ParamByName("nota").AsFloat(Form.NumeroNotaImpressa);
    b.ParamByName("empresa").AsFloat(Numero(cab, "codigo_empresa"));
    b.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
    b.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    b.ParamByName("serie").AsString(Texto(cab, "serie_categoria"));
    b.ParamByName("especie").AsString(Texto(cab, "especie_categoria"));
    ExecutaNaTransacao(b);
}

// Numbering, titles, the layout's pages and the marks of the current
// invoice, all in the invoice's transaction.
void ImprimeNotaNumerada(TF_Nota_Faturada& Form, const RoteiroNumerado& roteiro, TransacaoNumeracao& transacao)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    TPrintGrid& grid = Form.PrintGrid;
    const bool preview = grid.OpcoesPreview.Preview;
    const double empresa = Numero(cab, "Codigo_Empresa");
    const double sequencial = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    // The invoice as it stands once no other run can number it: one that a
    // run beside this one recorded since the selection was read prints as
    // recorded.
    TravaContador(empresa, roteiro.marcaNumeracao ? " " + roteiro.tag : std::string());
    const EstadoNota estado = ReleNota(sequencial, empresa);
    const bool reimpressao = estado.situacao == "I";
    const bool informado = Form.NumeroInicialInformado > 0;
    const double numeroDoHost = Form.NumeroNotaImpressa;

    if (reimpressao) {
        // Its titles already carry the number it was recorded with; a fresh
        // number would renumber them to one that another invoice then gets.
        Form.NumeroNotaImpressa = estado.numero;
    } else if (informado) {
        VerificaNumero(Form.NumeroNotaImpressa, roteiro.maiorNumero);
    } else {
        Form.NumeroNotaImpressa = ProximoNumero(roteiro, Numero(cab, "Codigo_Empresa"));
    }
    RenumeraTitulos(Form);

    try {
        roteiro.imprimeNota(Form);
    } catch (const ItensExcedidos& e) {
        // Nobody waits for the counter while the message is up.
        transacao.Abandona();
        VerificaLimiteItens(e.linhas, e.limite);
    }

    if (!preview && !reimpressao) {
        RegistraMarcas(Form);
        transacao.Registra(NumeroEntregue{.empresa = empresa, .numero = Form.NumeroNotaImpressa, .chave = sequencial});
        if (informado)
            Form.NumeroNotaImpressa += 1;
    } else if (reimpressao && informado) {
        Form.NumeroNotaImpressa = numeroDoHost;
    }
}

} // namespace

void ImprimeNotasNumeradas(TF_Nota_Faturada& Form, const RoteiroNumerado& roteiro)
{
    TPrintGrid& grid = Form.PrintGrid;
    // A starting number the forms cannot print stops the run before anything is printed.
    if (Form.NumeroInicialInformado > 0)
        VerificaNumero(Form.NumeroNotaImpressa, roteiro.maiorNumero);
    const auto antes = [&] {
        if (Form.NumeroInicialInformado > 0)
            VerificaNumeroLivre(Form.Q_Imprime_Nota, Form.NumeroNotaImpressa);
    };
    PercorreNotas(Form, roteiro.geometria, antes, [&](TransacaoNumeracao& transacao) {
        if (!grid.Setup())
            rtl::Abort();
        // A previewed invoice is not recorded, so it must not reach the printer from the preview.
        grid.OpcoesPreview.BotaoImprimir = grid.OpcoesPreview.Preview ? printgrid::Desabilitado : printgrid::Ativo;
        ImprimeNotaNumerada(Form, roteiro, transacao);
    });
}

} // namespace nota_saida
