#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace nota_saida {
namespace {

constexpr const char* kBanco = "Data_Base";

void Aviso(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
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
}

std::string Marca(const std::string& palavra, const std::string& tag)
{
    return " " + palavra + " " + tag;
}

void PercorreNotas(TF_Nota_Faturada& Form, const Geometria& g, const std::function<void()>& antes,
                   const std::function<void()>& imprime)
{
    TPrintGrid& grid = Form.PrintGrid;
    ConfiguraPagina(grid, g);
    AbreDocumentos(Form);
    db::TQuery& cab = Form.Q_Imprime_Nota;
    while (!cab.Eof()) {
        if (antes)
            antes();
        grid.Abrir();
        try {
            imprime();
        } catch (...) {
            // The pages composed so far go out; the failure is what the host hears of.
            try {
                grid.Fechar();
            } catch (...) {
            }
            throw;
        }
        cab.Next();
        grid.Fechar();
    }
    cab.Close();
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
        [&] {
            if (roteiro.setupPorNota && !grid.Setup())
                rtl::Abort();
            roteiro.imprimeNota(Form);
            const std::string serie = LeSerie(Numero(cab, "CODIGO_EMPRESA"), roteiro.tag);
            RegistraImpressao(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), Numero(cab, "SEQUENCIAL_PEDIDO"), serie,
                              roteiro.tag);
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
    if (q.IsEmpty() || q.FieldByName("serie").IsNull())
        Aviso("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa "
              + rtl::FloatToStr(empresa) + ".");
    return q.FieldByName("serie").AsString();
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
          "    SET DATA_IMPRESSAO_NOTA = LOCALTIMESTAMP(0) \n"
          "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido");
    b.EndsWithCommit = true;
    b.ParamByName("serie").AsString(serie);
    b.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    b.ParamByName("sequencial_pedido").AsFloat(sequencialPedido);
    b.Execute();
}

void VerificaLimiteItens(int linhas, int limite)
{
    if (linhas <= limite)
        return;
    ui::MessageDlg("A nota possui mais itens que o permitido!", ui::mtInformation, {ui::mbOK});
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

std::string InscricaoCliente(const std::string& tipoPessoa, const std::string& inscricao)
{
    return tipoPessoa == "E" ? "ISENTO" : inscricao;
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
    db::TQuery& q = Form.Q_Item_Nota;
    q.Close();
    q.SQL.Clear();
    q.SQL = Form.Q_Item_Nota_Frig.SQL;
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
        grid.Imp(Linha, f.coluna, fatia);
        ++Linha;
    }
}

void ImprimeTextoPorLinha(TPrintGrid& grid, const std::string& Texto, int& Linha, int coluna)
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
            grid.Imp(Linha, coluna, rtl::Copy(semLf, 1, p));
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

void Transporte::AntesDaLinha(TPrintGrid* grid)
{
    ++Linha;
    if (transporta_ && total_ > 0) {
        if (grid)
            grid->Imp(Linha, regra_.colunaDeTransporte,
                      "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total_));
        trazido_ = 1;
        transporta_ = false;
        ++Linha;
    }
    ++linhasFolha_;
}

void Transporte::DepoisDaLinha(double totalItem, TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    total_ += totalItem;
    if (linhasFolha_ >= regra_.linhasPorFolha - trazido_ && k_ > regra_.linhasPorFolha) {
        transporta_ = true;
        ++Linha;
        if (grid)
            grid->Imp(Linha, regra_.colunaATransportar,
                      "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total_));
        ++folha_;
        if (quebra)
            quebra(folha_);
        Linha = regra_.linhaInicial;
        linhasFolha_ = 0;
    }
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
    return q.FieldByName(campo).IsNull();
}

std::string Data(db::TQuery& q, const char* campo)
{
    db::TField& f = q.FieldByName(campo);
    return f.IsNull() ? std::string() : rtl::DateToStr(f.AsDateTime());
}

} // namespace nota_saida
