// The numbered print road: the counter, its lock and the numbers the forms
// print.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include <cmath>

#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {
namespace {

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

} // namespace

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
        // The journal's row goes while the marks are written.
        transacao.Registra(NumeroEntregue{.empresa = empresa, .numero = Form.NumeroNotaImpressa, .chave = sequencial});
        transacao.Envia();
        RegistraMarcas(Form);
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
