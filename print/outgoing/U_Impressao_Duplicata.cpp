/*
 * Prints bills on five customer forms by two roads. Pimaro, Bexlon and Galdrin compose all the
 * selected bills into one text file of 36 lines a bill, send its bytes to the printer, and then
 * mark the titles where the form asks for it. Fennick and Pelwick open one print job for each bill
 * and place its fields from a table; of these two only Fennick marks. Both roads keep the amount
 * in words on the host form, so it must be computed for the current bill before the lines that
 * read it are built. The selected keys are expected in ZEPRA.CLAUSULA_IN before a run.
 */
#include "print/outgoing/U_Impressao_Duplicata.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/InputBox.h"
#include "print/EntryPoints.h"
#include "print/component/ArquivoTexto.h"
#include "print/component/Connector.h"
#include "print/component/Placement.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace duplicata {

using nota_saida::Data;
using nota_saida::Numero;
using nota_saida::Texto;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PrintBlock;

std::string DocumentoDuplicata(const std::string& tipoPessoa, const std::string& cgc)
{
    // Any type other than "J", a blank one included, is treated as "F".
    return nota_saida::DocumentoTransportadora(tipoPessoa == "J" ? "J" : "F", cgc);
}

namespace {

constexpr int k12 = printgrid::Cpi12;
constexpr int k17 = printgrid::Cpi17;

// The bill's state goes from generated to printed; a bill printed before
// keeps its state. No COMMIT of its own: the run's unit holds it.
void MarcaImpressa(db::TQuery& marca, double sequencialTitulo)
{
    // The caller reuses one query for many bills, so the statement is built on the first call
    // only; adding the lines again would break it. Later calls change just the parameter.
    if (marca.SQL.Count() == 0) {
        marca.SQL.Add("UPDATE zepra_fin.titulo_receber tr");
        marca.SQL.Add("SET situacao_duplicata = 'I'");
        marca.SQL.Add("WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber");
        marca.SQL.Add("AND tr.situacao_duplicata = 'G'");
    }
    marca.ParamByName("p_sequencial_titulo_receber").AsFloat(sequencialTitulo);
    marca.ExecSQL();
}

// "09 DE MARÇO DE 2026": the month's name upper-cased letter by letter a to z.
std::string Mes(rtl::TDateTime d)
{
    std::uint16_t a = 0, m = 0, dia = 0;
    rtl::DecodeDate(d, a, m, dia);
    return rtl::UpperCase(MesExtenso(m));
}

std::string DataPorExtenso(rtl::TDateTime d)
{
    return rtl::FormatDateTime("dd", d) + " DE " + Mes(d) + " DE " + rtl::FormatDateTime("yyyy", d);
}

// --- Bills written as a text file -------------------------------------------

struct Linha {
    // References to the host form and to the open query: a Linha shows whatever record is current
    // when a field is read, and must not outlive either of them.
    TF_Nota_Faturada& form;
    db::TQuery& q;
};
using Campo = std::function<std::string(const Linha&)>;

// One printed line of a bill and its pieces. EscreveDuplicata walks a form's list once, so the
// numbers must rise strictly and lie between 2 and 36; an entry outside that order is never
// reached and holds back those after it.
struct LinhaDoFormulario {
    int linha;
    printgrid::Pecas<Linha> pecas;
};
using Formulario = std::vector<LinhaDoFormulario>;

// Counts the line that carries the condensed code, so a bill has 35 lines left for its text. Each
// bill must take exactly this many for the next one to start at the same place on its form.
constexpr int kLinhasPorDuplicata = 36;
constexpr const char* kArquivo = "Dup.txt";
const std::string kCondensado = "\x1b\x0f";
// Written once, after the last bill, so that the condensed print does not carry over into what the
// printer does next.
const std::string kNormal = "\x1b\x12";

// This and the makers below return a function that reads the field when the line is written, so
// one form table serves all the bills. The name is kept as a pointer, so it must be a literal or
// outlive the table.
Campo Txt(const char* campo)
{
    return [campo](const Linha& l) { return Texto(l.q, campo); };
}
Campo Dat(const char* campo)
{
    return [campo](const Linha& l) { return Data(l.q, campo); };
}
Campo Aparado(const char* campo)
{
    // Trailing blanks would push the next piece of the line to the right, so they go.
    return [campo](const Linha& l) { return rtl::Trim(Texto(l.q, campo)); };
}
// Trimmed, padded with blanks and cut to exactly n characters.
Campo Exato(const char* campo, int n)
{
    // Padding serves the short values and the cut serves the long ones. With n = 66, "RUA A"
    // becomes 5 characters and 61 blanks, and an address of 80 loses its last 14, so the piece
    // after it starts at the same column in either case.
    return [campo, n](const Linha& l) { return rtl::Copy(PreencheDireita(rtl::Trim(Texto(l.q, campo)), n), 1, n); };
}
Campo Junto(const char* a, const char* sep, const char* b)
{
    // The separator is printed even when one or both of the fields are empty.
    return [a, sep, b](const Linha& l) { return Texto(l.q, a) + sep + Texto(l.q, b); };
}
// Pads with zeros to six digits: 1234 prints as 001234.
const Campo kNota = [](const Linha& l) { return rtl::FormatFloat("000000", Numero(l.q, "nota_saida")); };
const Campo kValor = [](const Linha& l) { return rtl::FormatFloat("###,###,##0.00", Numero(l.q, "valor")); };
Campo Extenso(int n)
{
    return [n](const Linha& l) {
        // Reads the pieces left on the form by ExtensoEmNoventa, which must have run for this
        // bill. Any n other than 1 or 2 gives the third piece.
        return rtl::UpperCase(n == 1 ? l.form.LinhaExtenso1 : n == 2 ? l.form.LinhaExtenso2 : l.form.LinhaExtenso3);
    };
}

const Formulario kPimaro = {
    {6, {{90, Dat("data_emissao")}}},
    {10, {{38, kNota}, {17, kValor}, {17, Txt("numero_titulo")}, {9, Dat("data_vencimento")}}},
    {17, {{47, Txt("razao_social")}}},
    {18, {{47, Txt("endereco")}}},
    {19, {{47, Aparado("descricao")}, {54, Txt("uf")}}},
    {20, {{47, Junto("descricao", " - ", "uf")}, {43, Txt("cep")}}},
    {21, {{47, Txt("endereco")}}},
    {22, {{47, Txt("cgc")}, {43, Txt("inscricao_estadual")}}},
    {25, {{47, Extenso(1)}}},
    {26, {{47, Extenso(2)}}},
    {27, {{47, Extenso(3)}}},
};

// The same kinds of fields as Pimaro's at other lines; the two share the query and the marking, so
// a field named here must exist in both the base SQL and the marchant SQL.
const Formulario kBexlon = {
    {8, {{90, Dat("data_emissao")}}},
    {11, {{38, kNota}, {17, kValor}, {17, Txt("numero_titulo")}, {9, Dat("data_vencimento")}}},
    {16, {{47, Txt("razao_social")}}},
    {17, {{47, Txt("endereco")}}},
    {18, {{47, Aparado("descricao")}, {11, Txt("uf")}, {8, Txt("cep")}}},
    {19, {{47, Junto("descricao", " - ", "uf")}}},
    {20, {{47, Txt("cgc")}, {43, Txt("inscricao_estadual")}}},
    {22, {{47, Extenso(1)}}},
    {23, {{47, Extenso(2)}}},
    {24, {{47, Extenso(3)}}},
};

// Address and city are held to fixed widths because other fields follow them on the line. The
// fields come from SqlGaldrin, so a name used here must be a column of both halves of its union.
const Formulario kGaldrin = {
    {7, {{98, Dat("data_emissao")}}},
    {11, {{35, kNota}, {17, kValor}, {17, Txt("numero_titulo")}, {13, Dat("data_vencimento")}}},
    {16, {{39, Txt("razao_social")}}},
    {17, {{39, Exato("endereco", 66)}, {10, Txt("BAIRRO")}}},
    {18, {{39, Exato("descricao", 62)}, {3, Txt("uf")}, {8, Txt("cep")}}},
    {19, {{39, Junto("descricao", " - ", "uf")}}},
    {20, {{39, Txt("cgc")}, {44, Txt("inscricao_estadual")}}},
    {22, {{39, Extenso(1)}}},
    {23, {{39, Extenso(2)}}},
    {24, {{39, Extenso(3)}}},
};

// The amount in words in three pieces of 90 characters.
void ExtensoEmNoventa(TF_Nota_Faturada& f, double valor)
{
    // The component turns the value into words, so it must be set before its text is read. The
    // cuts fall at 90 and 180 whatever word is there: a text of 100 characters gives pieces of 90,
    // 10 and none, and anything past 270 is dropped.
    f.Extenso1.SetValue(valor);
    f.TextoExtenso = f.Extenso1.Text();
    f.LinhaExtenso1 = rtl::Copy(f.TextoExtenso, 1, 90);
    f.LinhaExtenso2 = rtl::Copy(f.TextoExtenso, 91, 90);
    f.LinhaExtenso3 = rtl::Copy(f.TextoExtenso, 181, 90);
}

void EscreveLinha(std::ofstream& arquivo, const std::string& texto)
{
    printgrid::EscreveLinha(arquivo, texto, kArquivo);
}

void EscreveDuplicata(TF_Nota_Faturada& f, const Formulario& formulario)
{
    // Comes first because the lines of words in the table read the pieces this leaves on the form.
    ExtensoEmNoventa(f, Numero(f.Q_Impressao_Duplicata, "valor"));
    const Linha l{f, f.Q_Impressao_Duplicata};
    EscreveLinha(f.ArquivoDuplicata, kCondensado);
    auto it = formulario.begin();
    for (int n = 2; n <= kLinhasPorDuplicata; ++n) {
        std::string texto;
        if (it != formulario.end() && it->linha == n) {
            texto = printgrid::JuntaPecas(it->pecas, l);
            ++it;
        }
        EscreveLinha(f.ArquivoDuplicata, texto);
    }
}

void EnviaParaImpressora(TF_Nota_Faturada& f, const std::string& bytes)
{
    // A connector already held by the host form takes the bytes; otherwise one is made for this
    // send on the port configured in PrintGridDup.
    if (f.PortaDuplicata) {
        f.PortaDuplicata->Envia(bytes);
        return;
    }
    printgrid::FileConnector(f.PrintGridDup.PortaComunicacao).Envia(bytes);
}

// The base SQL over the host's selection, by invoice number.
void AbreDuplicatas(TF_Nota_Faturada& f)
{
    db::TQuery& q = f.Q_Impressao_Duplicata;
    q.Close();
    q.SQL.Clear();
    // Starts again from the saved base text, so the two lines added below never pile up over
    // repeated runs. The base must use the alias nf and end inside a WHERE, since what follows
    // begins with "and".
    q.SQL.SetText(f.SQLOriginalDuplicata);
    q.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0) ");
    q.SQL.Add("order by nf.nota_saida");
    q.Open();
}

// A load of a commission-type-3 agent: its bills come from the marchant SQL,
// which stays the base for the host form's later runs.
bool CargaMarchant(TF_Nota_Faturada& f)
{
    f.Q_VerificaMarchant.Close();
    // Looks at the load of the current Q_Nota_Fiscal record, so that query must be open and
    // standing on an invoice of the run.
    f.Q_VerificaMarchant.ParamByName("SEQUENCIAL_ROMANEIO").Value(f.Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
    f.Q_VerificaMarchant.Open();
    return f.Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() > 0;
}

std::string SqlGaldrin()
{
    // Two sources in one list: titles of collection type 'CA' with their invoice, and invoices
    // that no title is linked to, with one row for each instalment of the order's payment
    // condition. A link that names no invoice matches by its order alone, through the nvl. Both
    // halves test the link alike, so an invoice linked only to titles of another type appears in
    // neither. Instalment rows carry title key 0, and fall due on the issue date plus the
    // instalment's days: 2 March and 28 days give 30 March.
    return "select * \n"
           "  from(  \n"
           "select tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,\n"
           "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,\n"
           "       tit.valor_desconto desconto, tit.valor, to_char(tit.data_desconto, 'DD/MM/YYYY') data_desconto,\n"
           "       nf.sequencial_nota_saida, nf.nota_saida,\n"
           "       cli.razao_social, nvl(cli.endereco, '') ||' '|| nvl(CLI.NUMERO, '') ENDERECO, cli.cep, cli.cgc,\n"
           "       cli.inscricao_estadual, ci.descricao, cli.bairro, ci.uf, 'titulo' tipo\n"
           "  from zepra_fin.titulo_receber tit\n"
           "  join zepra_fin.especie_cobranca ec on ec.codigo_especie_cobranca = tit.codigo_especie_cobranca\n"
           "  join zepra_fin.relacionamento_titulo_receber r on r.sequencial_titulo_receber = tit.sequencial_titulo_receber\n"
           "  join zepra_mat.nota_saida nf\n"
           "    on nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida\n"
           "   and nvl(r.sequencial_pedido, 0) = nvl(nf.sequencial_pedido, 0)\n"
           "  join zepra_fin.cliente cli on cli.codigo_cliente = nf.codigo_cliente\n"
           "  left join zepra_fin.cidade ci on ci.id_cidade = cli.codigo_cidade\n"
           "  cross join zepra.config_zepra c\n"
           " where ec.tipo = 'CA'\n"
           "UNION ALL\n"
           "select 0 sequencial_titulo_receber, nf.data_emissao, to_char(nf.nota_saida) numero_titulo,\n"
           "       nf.data_emissao + pc.quantidade_dias * interval '1 day' data_vencimento,\n"
           "       nf.desconto, nf.valor_total valor, '' data_desconto,\n"
           "       nf.sequencial_nota_saida, nf.nota_saida,\n"
           "       cli.razao_social, nvl(cli.endereco, '') ||' '|| nvl(CLI.NUMERO, '') ENDERECO, cli.cep, cli.cgc,\n"
           "       cli.inscricao_estadual, cli.cidade descricao, cli.bairro, cli.uf, 'nota_fiscal' tipo\n"
           "  from zepra_mat.nota_saida nf\n"
           "  join zepra_ven.pedido p on p.sequencial_pedido = nf.sequencial_pedido\n"
           "  join zepra_ven.condicao_pagamento cp on cp.codigo_condicao_pagamento = p.codigo_condicao_pagamento\n"
           "  join zepra_ven.parcela_condicao pc on pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento\n"
           "  join zepra_fin.cliente cli on cli.codigo_cliente = nf.codigo_cliente\n"
           " where NOT Exists(SELECT 1\n"
           "                    from zepra_fin.relacionamento_titulo_receber r\n"
           "                   where nvl(r.sequencial_pedido, 0) = nvl(nf.sequencial_pedido, 0)\n"
           "                     and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida)\n"
           ") duplicatas\n"
           "where sequencial_nota_saida in ( SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0) \n"
           "order by nota_saida, data_vencimento, sequencial_titulo_receber";
}

// What differs between the text-file forms. The form table is held by reference, so it must
// outlive the run; the tables above last for the whole program. The opener must leave
// Q_Impressao_Duplicata open on the bills to print.
struct RoteiroTexto {
    const Formulario& formulario;
    bool marca;   // Pimaro and Bexlon mark their titles; Galdrin marks nothing
    std::function<void(TF_Nota_Faturada&)> abre;
};

void ImprimeEmArquivo(TF_Nota_Faturada& f, const RoteiroTexto& roteiro)
{
    // Declared for the whole function, because the file is read back from this folder after the
    // stream is closed.
    printgrid::PastaPrivada pasta("quarion_dup", kArquivo);
    // The stream belongs to the host form and may still be open from an earlier run. Closing one
    // that is not open sets its fail state, which clear() drops before the new open. Binary mode
    // keeps the control bytes and line ends as written.
    f.ArquivoDuplicata.close();
    f.ArquivoDuplicata.clear();
    f.ArquivoDuplicata.open(pasta.Arquivo(), std::ios::binary | std::ios::trunc);
    if (!f.ArquivoDuplicata)
        throw rtl::Exception("Não foi possível criar o arquivo Dup.txt");
    // Keys are gathered while the bills are written, since the marking waits until the whole file
    // has been sent.
    std::vector<double> titulos;
    try {
        roteiro.abre(f);
        db::TQuery& q = f.Q_Impressao_Duplicata;
        for (q.First(); !q.Eof(); q.Next()) {
            EscreveDuplicata(f, roteiro.formulario);
            titulos.push_back(Numero(q, "sequencial_titulo_receber"));
        }
        // Written even when no bill was found, so the bytes sent then are just this code and its
        // line end.
        EscreveLinha(f.ArquivoDuplicata, kNormal);
        // Closing flushes the buffer; read before that, the file could lack its last lines.
        f.ArquivoDuplicata.close();
    } catch (...) {
        // The stream outlives this function on the host form, so nothing else would close it here
        // when an error passes through.
        f.ArquivoDuplicata.close();
        throw;
    }
    // The bills reach the printer before any is marked printed.
    EnviaParaImpressora(f, printgrid::LeArquivo(pasta.Arquivo(), kArquivo));
    if (!roteiro.marca || titulos.empty())
        return;
    // One transaction covers all the marks of the run: if one update fails, Confirma is not
    // reached and none of them is kept.
    nota_saida::TransacaoNumeracao transacao;
    db::TQuery marca("Data_Base");
    for (double t : titulos)
        MarcaImpressa(marca, t);
    transacao.Confirma();
}

void AbreComMarchant(TF_Nota_Faturada& f)
{
    AbreDuplicatas(f);
    // The marchant SQL is tried only when the normal selection finds nothing and the load
    // qualifies. Opening again adds the same filter and order to the new base text.
    if (f.Q_Impressao_Duplicata.IsEmpty() && CargaMarchant(f)) {
        f.SQLOriginalDuplicata = f.Q_Duplicata_Marchant.SQL.Text();
        AbreDuplicatas(f);
    }
}

// --- Bills on the print component -------------------------------------------

// The words, then a blank and asterisks to the end of the third line of 43.
void ExtensoComAsteriscos(TF_Nota_Faturada& f, double valor)
{
    f.Extenso1.SetValue(valor);
    // Three lines of 43 hold 129 characters, and the 135 asterisks exceed that, so the lines are
    // full however short the words are. Words of 30 characters leave 43 - 31 = 12 asterisks on the
    // first line and fill the other two. Words beyond 129 are cut.
    f.TextoExtenso = rtl::Trim(f.Extenso1.Text() + " " + std::string(135, '*'));
    f.LinhaExtenso1 = rtl::Copy(f.TextoExtenso, 1, 43);
    f.LinhaExtenso2 = rtl::Copy(f.TextoExtenso, 44, 43);
    f.LinhaExtenso3 = rtl::Copy(f.TextoExtenso, 87, 43);
}

std::string LinhaPalavras(const std::string& linha)
{
    // Accents go first because the upper-casing reaches only a to z; an accented letter would
    // otherwise stay small among the capitals.
    return rtl::UpperCase(RemoveAcentos(linha));
}

std::string Vencimento(db::TQuery& q)
{
    const std::string vencimento = Data(q, "data_vencimento");
    // A bill due on its issue date shows "C/Apresen." in place of the date. The formatted texts
    // are compared, so two empty dates count as equal too.
    return vencimento == Data(q, "Data_Emissao") ? "C/Apresen." : vencimento;
}

// What one Fennick bill is printed from: the title's current record, the property query for that
// title, and the trade agreement note, which is empty when there is none.
struct Fennick {
    TF_Nota_Faturada& form;
    db::TQuery& t;
    db::TQuery& propriedade;
    std::string referencia;
};

auto F(const char* campo)
{
    return [campo](const Fennick& b) { return rtl::Variant(Texto(b.t, campo)); };
}
// The rural property's value when it has one, else the title's.
auto DaPropriedade(const char* campoPropriedade, const char* campo, const char* depois = "")
{
    return [=](const Fennick& b) {
        // The choice is made field by field: a property with an address but no postal code prints
        // its own address and the title's postal code. The suffix is added to whichever value
        // wins, even an empty one.
        std::string v = b.propriedade.Active() && !b.propriedade.IsEmpty() ? Texto(b.propriedade, campoPropriedade) : "";
        return rtl::Variant((v.empty() ? Texto(b.t, campo) : v) + depois);
    };
}
bool ComAbatimento(const Fennick& b)
{
    return Numero(b.t, "abatimento") > 0;
}
bool ComDesconto(const Fennick& b)
{
    return !ComAbatimento(b) && Numero(b.t, "desconto") > 0;
}

const Block<Fennick> kFennick{"fennick", {
    {.line = 7, .column = 56, .content = [](const Fennick& b) { return rtl::Variant(DataPorExtenso(b.t.FieldByName("Data_Emissao").AsDateTime())); }},
    {.line = 9, .column = 7, .content = [](const Fennick& b) { return rtl::Variant(Mes(b.t.FieldByName("Data_Emissao").AsDateTime())); }},
    {.line = 9, .column = 22, .content = [](const Fennick& b) { return rtl::Variant(rtl::FormatDateTime("yyyy", b.t.FieldByName("Data_Emissao").AsDateTime())); }},
    {.line = 11, .column = 29, .content = F("numero_titulo"), .style = k17},
    {.line = 11, .column = 38, .content = "R$"},
    {.line = 11, .column = 41, .content = [](const Fennick& b) { return rtl::Variant(Numero(b.t, "valor")); },
     .format = {Mask(",0.00"), Complete(10)}},
    {.line = 11, .column = 53, .content = F("numero_titulo"), .style = k17},
    {.line = 11, .column = 62, .content = [](const Fennick& b) { return rtl::Variant(Vencimento(b.t)); }, .style = k12},
    {.line = 13, .column = 36,
     .content = [](const Fennick& b) { return rtl::Variant("R$ " + Texto(b.t, "abatimento") + " " + b.referencia); },
     .style = k17, .condition = ComAbatimento},
    {.line = 13, .column = 38, .content = F("desconto"), .condition = ComDesconto},
    {.line = 13, .column = 60, .content = [](const Fennick& b) { return rtl::Variant(Data(b.t, "data_desconto")); },
     .condition = ComDesconto},
    {.line = 14, .column = 38, .content = [](const Fennick& b) { return rtl::Variant(b.form.CondicoesEspeciais); }, .style = k17},
    {.line = 15, .column = 39, .content = F("razao_social")},
    {.line = 16, .column = 39, .content = DaPropriedade("endereco", "ENDERECO")},
    {.line = 17, .column = 39, .content = DaPropriedade("cidade", "descricao")},
    {.line = 17, .column = 66, .content = DaPropriedade("cep", "cep"), .style = k17},
    {.line = 17, .column = 77, .content = DaPropriedade("uf", "uf", " "), .style = k17},
    {.line = 18, .column = 39, .content = F("praca_pagamento"), .format = {First(70)}, .style = k17},
    {.line = 19, .column = 39, .content = F("bairro_cobranca"), .format = {First(50)}, .style = k17},
    {.line = 20, .column = 39,
     .content = [](const Fennick& b) { return rtl::Variant(DocumentoDuplicata(Texto(b.t, "Tipo_Pessoa"), Texto(b.t, "CGC"))); },
     .style = k17},
    {.line = 20, .column = 66, .content = DaPropriedade("inscricao_produtor", "inscricao_estadual"), .style = k17},
    {.line = 22, .column = 38, .content = [](const Fennick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso1)); }},
    {.line = 23, .column = 38, .content = [](const Fennick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso2)); }},
    {.line = 24, .column = 38, .content = [](const Fennick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso3)); }},
    {.line = 31, .column = 29, .content = F("nota_dia_saida"),
     .condition = [](const Fennick& b) { return !rtl::Trim(Texto(b.t, "nota_dia_saida")).empty(); }},
    {.line = 32, .column = 29, .content = F("descricao_especie_cobranca")},
    {.line = 33, .column = 29, .content = [](const Fennick& b) { return rtl::Variant("REPRESENTANTE.: " + Texto(b.t, "representante")); },
     .format = {First(52)}},
}};

struct Observacao {
    db::TQuery& q;
};
auto O(const char* campo)
{
    return [campo](const Observacao& o) { return rtl::Variant(Texto(o.q, campo)); };
}
// One observation record on one line, in the margin left of the bill's fields: the last value
// takes columns 17 to 26.
const Block<Observacao> kObservacao{"observacao", {
    {.line = printgrid::Base(), .column = 2, .content = O("observacao1")},
    {.line = printgrid::Base(), .column = 5, .content = O("observacao2")},
    {.line = printgrid::Base(), .column = 13, .content = O("observacao3")},
    {.line = printgrid::Base(), .column = 17, .content = [](const Observacao& o) { return rtl::Variant(Numero(o.q, "observacao4")); },
     .format = {Mask("0.00"), Complete(10)}},
}};

// Selects by title under key 2 of CLAUSULA_IN, where the other roads select invoices under key 0,
// and leaves out titles already settled. The left joins keep a title that has no agent, bank,
// collection type or invoice. The payment place is built from the parts that exist, as in "RUA X
// 10 - CEP.80000-000 - CURITIBA-PR". The configuration is cross joined, so it must hold a single
// row or bills would repeat.
const char* const kSqlFennick =
    "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.Data_Emissao,\n"
    "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,\n"
    "       titulo.valor, titulo.valor_desconto desconto, titulo.data_desconto, titulo.valor_abatimento abatimento,\n"
    "       ec.descricao descricao_especie_cobranca,\n"
    "       cli.razao_social, nvl(cli.endereco, '') ||' '|| nvl(CLI.NUMERO, '') ENDERECO, cli.cep, cli.cgc,\n"
    "       cli.tipo_pessoa, cli.inscricao_estadual, cli.cidade descricao, cli.uf,\n"
    "       nvl(cli.endereco_cobranca, '') || ' ' || nvl(cli.numero_cobranca, '')\n"
    "         || case when cli.cep_cobranca is not null then ' - CEP.' || cli.cep_cobranca else '' end\n"
    "         || case when cli.cidade_cobranca is not null then ' - ' || cli.cidade_cobranca else '' end\n"
    "         || case when cli.uf_cobranca is not null then '-' || cli.uf_cobranca else '' end praca_pagamento,\n"
    "       nvl(cli.bairro_cobranca, nvl(cli.bairro, ' - ')) bairro_cobranca,\n"
    "       case when rep.id_entidade is not null then rep.id_entidade || ' - ' || nvl(rep.razao_social, '') end representante,\n"
    "       case when b.codigo_banco is not null then b.codigo_banco || ' - ' || nvl(b.nome, '') end banco,\n"
    "       to_char(ns.data_saida, 'DD') nota_dia_saida\n"
    "  from zepra_fin.titulo_receber titulo\n"
    "  cross join zepra.config_zepra c\n"
    "  join zepra_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente\n"
    "  left join zepra_fin.especie_cobranca ec on ec.codigo_especie_cobranca = titulo.codigo_especie_cobranca\n"
    "  left join zepra_fin.representante rep on rep.id_entidade = titulo.codigo_representante\n"
    "  left join zepra_fin.banco b on b.codigo_banco = titulo.codigo_banco\n"
    "  left join zepra_fin.relacionamento_titulo_receber rt on rt.sequencial_titulo_receber = titulo.sequencial_titulo_receber\n"
    "  left join zepra_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida\n"
    " where titulo.sequencial_titulo_receber in ( select numero from zepra.clausula_in where chave = 2 )\n"
    "   and titulo.data_baixa is null\n"
    " order by titulo.sequencial_titulo_receber";

// The special conditions, asked once in the host form's life; the answer is
// data put in the sentence's place, never a format of its own.
void PerguntaCondicoes(TF_Nota_Faturada& f)
{
    if (f.CondicoesEspeciaisInformadas)
        return;
    const std::string resposta = ui::InputBox("Condições Especiais", "", "5,00%");
    // With the offered answer the sentence ends in "DE 5,00% AO MES". A blank answer leaves the
    // line empty.
    if (!rtl::Trim(resposta).empty())
        f.CondicoesEspeciais = rtl::StringReplace("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES", "%S", resposta);
    else
        f.CondicoesEspeciais.clear();
    // Set for a blank answer as well, so the question does not come back; it is set last, so an
    // exception in the dialog leaves it to be asked again.
    f.CondicoesEspeciaisInformadas = true;
}

void ImprimeFennick(TF_Nota_Faturada& f)
{
    // Asked before the first job opens, so no print job waits on the question.
    PerguntaCondicoes(f);
    db::TQuery& t = f.Q_Impressao_Duplicata;
    t.Close();
    t.SQL.SetText(kSqlFennick);
    t.Open();
    t.First();

    // Text set once for the run; inside the loop only the parameter changes, with a close and an
    // open for each title.
    db::TQuery& obs = f.Q_Titulo_Observacao;
    obs.Close();
    obs.SQL.Clear();
    obs.SQL.Add("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,");
    obs.SQL.Add("t.observacao2, t.observacao3, t.observacao4");
    obs.SQL.Add(" From Zepra_fin.titulo_receber_observacao t");
    obs.SQL.Add(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber");
    obs.SQL.Add(" order by t.id_titulo_receber_observacao");

    // Goes from the title to its point-of-sale record and on to the rural property. The inner
    // joins give no row for a title without one, and DaPropriedade then falls back to the title's
    // own data.
    db::TQuery propriedade("Data_Base");
    propriedade.SQL.Add("select pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf");
    propriedade.SQL.Add("  from zepra_fin.relacionamento_titulo_receber tr");
    propriedade.SQL.Add("  join zepra_fin.venda_pdv v on v.id_venda_pdv = tr.Id_Venda_Pdv");
    propriedade.SQL.Add("  join zepra_coop.propriedade_rural pr on pr.id_propriedade_rural = v.Id_Propriedade_Rural");
    propriedade.SQL.Add(" where tr.sequencial_titulo_receber = :p_sequencial_titulo_receber");

    // Only the existence of a row matters: the title needs an instruction of modification field
    // 'A', and its order an item with a contractual discount above zero.
    db::TQuery acordo("Data_Base");
    acordo.SQL.Add(" SELECT 1 ");
    acordo.SQL.Add("   FROM zepra_fin.instrucao_titulo i ");
    acordo.SQL.Add("       ,zepra_fin.instrucao_cobranca ic ");
    acordo.SQL.Add("  WHERE ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca ");
    acordo.SQL.Add("    AND ic.campo_modificacao = 'A' ");
    acordo.SQL.Add("    AND EXISTS (SELECT 1 ");
    acordo.SQL.Add("                  FROM zepra_fin.relacionamento_titulo_receber r ");
    acordo.SQL.Add("                  JOIN zepra_ven.item_pedido ip ON ip.sequencial_pedido = r.sequencial_pedido ");
    acordo.SQL.Add("                 WHERE r.sequencial_titulo_receber = i.sequencial_titulo_receber ");
    acordo.SQL.Add("                   AND ip.desconto_contratual > 0) ");
    acordo.SQL.Add("    AND i.sequencial_titulo_receber = :sequencial_titulo_receber ");

    // Kept outside the loop so that MarcaImpressa builds its statement once.
    db::TQuery marca("Data_Base");
    TPrintGrid& grid = f.PrintGridDup;
    for (; !t.Eof(); t.Next()) {
        const double chave = Numero(t, "sequencial_titulo_receber");
        if (!grid.Abrir())
            rtl::Abort();   // the component has said that a job is open
        try {
            acordo.Close();
            acordo.ParamByName("sequencial_titulo_receber").AsFloat(chave);
            acordo.Open();
            const std::string referencia = acordo.IsEmpty() ? "" : "REF. ACORDO COMERCIAL";
            acordo.Close();
            propriedade.Close();
            propriedade.ParamByName("p_sequencial_titulo_receber").AsFloat(chave);
            propriedade.Open();
            ExtensoComAsteriscos(f, Numero(t, "valor"));
            PrintBlock(grid, kFennick, Fennick{f, t, propriedade, referencia});
            obs.Close();
            obs.ParamByName("sequencial_titulo_receber").AsFloat(chave);
            obs.Open();
            int linha = 13;
            for (; !obs.Eof(); obs.Next())
                PrintBlock(grid, kObservacao, Observacao{obs}, linha++);
        } catch (...) {
            // Drops the half-made page and its job before the error goes on, so that no job stays
            // open on the shared component.
            grid.Descarta();
            throw;
        }
        // A cancelled set-up drops the bill: nothing printed, nothing marked.
        if (!grid.Setup()) {
            grid.Fechar();
            continue;
        }
        // A previewed bill cannot print, so it is not marked.
        const bool preview = grid.OpcoesPreview.Preview;
        grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
        // Opened after the set-up dialog, so the transaction does not wait on the user. Each bill
        // has its own: when a later bill fails, those already printed keep their marks.
        nota_saida::TransacaoNumeracao transacao;
        try {
            if (!preview)
                MarcaImpressa(marca, chave);
        } catch (...) {
            grid.Descarta();
            throw;
        }
        grid.Fechar();   // the page first; a failing output takes the mark back
        transacao.Confirma();
    }
}

// One Pelwick bill: the current record and the index value that multiplies the title's amount. The
// index is looked up once a bill and shared by the figure and the words.
struct Pelwick {
    TF_Nota_Faturada& form;
    db::TQuery& t;
    double indice = 0;
};

auto P(const char* campo)
{
    return [campo](const Pelwick& b) { return rtl::Variant(Texto(b.t, campo)); };
}
auto PData(const char* formato)
{
    return [formato](const Pelwick& b) {
        return rtl::Variant(rtl::FormatDateTime(formato, b.t.FieldByName("Data_Emissao").AsDateTime()));
    };
}
bool SemDataDesconto(const Pelwick& b)
{
    return Data(b.t, "data_desconto").empty();
}

// The amount is the title's value times the index: 200.00 at 1.5 prints 300.00. ImprimePelwick
// computes the words from the same product, so a change to one must be made in the other.
const Block<Pelwick> kPelwick{"pelwick", {
    {.line = 7, .column = 39, .content = [](const Pelwick& b) { return rtl::Variant(DataPorExtenso(b.t.FieldByName("Data_Emissao").AsDateTime())); }},
    {.line = 12, .column = 3, .content = "R$"},
    {.line = 12, .column = 5, .content = [](const Pelwick& b) { return rtl::Variant(Numero(b.t, "valor_nota_saida")); },
     .format = {Mask(",0.00"), Complete(10)}},
    {.line = 12, .column = 16, .content = P("nota_saida")},
    {.line = 12, .column = 28, .content = "R$"},
    {.line = 12, .column = 30, .content = [](const Pelwick& b) { return rtl::Variant(Numero(b.t, "valor_duplicata") * b.indice); },
     .format = {Mask(",0.00"), Complete(10)}},
    {.line = 12, .column = 41, .content = P("numero_titulo")},
    {.line = 12, .column = 53, .content = [](const Pelwick& b) { return rtl::Variant(Vencimento(b.t)); }, .style = k12},
    {.line = 14, .column = 28, .content = P("desconto")},
    {.line = 14, .column = 43, .content = "_", .style = k12},
    {.line = 14, .column = 50, .content = [](const Pelwick& b) { return rtl::Variant(Data(b.t, "data_desconto")); },
     .condition = [](const Pelwick& b) { return !SemDataDesconto(b); }},
    {.line = 14, .column = 50, .content = "_", .style = k12, .condition = SemDataDesconto},
    {.line = 18, .column = 27, .content = P("razao_social")},
    {.line = 19, .column = 27, .content = P("endereco_cobranca")},
    {.line = 20, .column = 27, .content = P("praca_pagamento")},
    {.line = 20, .column = 63, .content = [](const Pelwick& b) { return rtl::Variant(Texto(b.t, "UF_Cobranca") + " "); }, .style = k17},
    {.line = 21, .column = 27, .content = P("praca_pagamento")},
    {.line = 21, .column = 63, .content = P("CEP_Cobranca"), .style = k17},
    {.line = 22, .column = 27,
     .content = [](const Pelwick& b) { return rtl::Variant(DocumentoDuplicata(Texto(b.t, "Tipo_Pessoa"), Texto(b.t, "CGC"))); },
     .style = k17},
    {.line = 22, .column = 59, .content = P("inscricao_estadual"), .style = k17},
    {.line = 24, .column = 28, .content = [](const Pelwick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso1)); }},
    {.line = 25, .column = 28, .content = [](const Pelwick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso2)); }},
    {.line = 26, .column = 28, .content = [](const Pelwick& b) { return rtl::Variant(LinhaPalavras(b.form.LinhaExtenso3)); }},
    {.line = 30, .column = 27, .content = [](const Pelwick& b) { return rtl::Variant(Numero(b.t, "mora_diaria")); },
     .format = {Mask(",0.00"), Complete(5)}},
    {.line = 32, .column = 23, .content = PData("dd")},
    {.line = 32, .column = 29, .content = PData("mm")},
    {.line = 32, .column = 35, .content = PData("yyyy")},
}};

// The index value at the date of the invoice of the title's order; 0 when
// the title has no index or no invoice is found.
double ValorIndice(double sequencialTitulo)
{
    // The inner join on the index gives no row for a title without one, and the join through the
    // order gives none when no invoice was issued for it; both cases end in the 0 returned below.
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT zepra_fin.valor_indice( t.codigo_indice, n.data_emissao) valor_indice,");
    q.SQL.Add("       t.codigo_indice");
    q.SQL.Add("  FROM zepra_fin.titulo_receber t");
    q.SQL.Add("  JOIN zepra_fin.indice i ON i.codigo_indice = t.codigo_indice");
    q.SQL.Add("  JOIN zepra_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber");
    q.SQL.Add("  JOIN zepra_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido");
    q.SQL.Add("  JOIN zepra_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido");
    q.SQL.Add(" WHERE 1 = 1");
    q.SQL.Add("AND t.sequencial_titulo_receber = :p_sequencial_titulo_receber");
    q.ParamByName("p_sequencial_titulo_receber").AsFloat(sequencialTitulo);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName("valor_indice").AsFloat();
}

void ImprimePelwick(TF_Nota_Faturada& f)
{
    db::TQuery& t = f.Q_Impressao_Duplicata_Pelwick;
    t.Close();
    t.Open();
    // Pelwick has its own query, so AbreComMarchant does not serve it. SetText replaces the whole
    // statement before the filter and order are added, so they stand in it once; the new text
    // stays in the form's query afterwards.
    if (t.IsEmpty() && CargaMarchant(f)) {
        t.Close();
        t.SQL.SetText(f.Q_Duplicata_Marchant.SQL.Text());
        t.SQL.Add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0) ");
        t.SQL.Add("order by nf.nota_saida");
        t.Open();
    }
    TPrintGrid& grid = f.PrintGridDup;
    for (t.First(); !t.Eof(); t.Next()) {
        // Looked up before the job opens, so a failing query leaves no job behind.
        const double indice = ValorIndice(Numero(t, "sequencial_titulo_receber"));
        if (!grid.Abrir())
            rtl::Abort();   // the component has said that a job is open
        // A cancelled set-up leaves no job to write into: the bill is skipped.
        if (!grid.Setup()) {
            grid.Fechar();
            continue;
        }
        try {
            ExtensoComAsteriscos(f, Numero(t, "valor_duplicata") * indice);
            PrintBlock(grid, kPelwick, Pelwick{f, t, indice});
        } catch (...) {
            grid.Descarta();
            throw;
        }
        grid.Fechar();
    }
}

} // namespace

void impressao_duplicata_pimaro(TF_Nota_Faturada*& Form)
{
    ImprimeEmArquivo(*Form, {kPimaro, true, AbreComMarchant});
}

void impressao_duplicata_bexlon(TF_Nota_Faturada*& Form)
{
    ImprimeEmArquivo(*Form, {kBexlon, true, AbreComMarchant});
}

void impressao_duplicata_galdrin(TF_Nota_Faturada*& Form)
{
    // Galdrin takes no mark and no marchant fallback. Its SQL already holds the selection filter
    // and the order, so nothing is added to it. SQLOriginalDuplicata is left alone, and a later
    // Pimaro or Bexlon run starts from its own base again.
    ImprimeEmArquivo(*Form, {kGaldrin, false, [](TF_Nota_Faturada& f) {
                                 db::TQuery& q = f.Q_Impressao_Duplicata;
                                 q.Close();
                                 q.SQL.SetText(SqlGaldrin());
                                 q.Open();
                             }});
}

void impressao_duplicata_fennick(TF_Nota_Faturada*& Form)
{
    ImprimeFennick(*Form);
}

void impressao_duplicata_pelwick(TF_Nota_Faturada*& Form)
{
    ImprimePelwick(*Form);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_duplicata_pimaro);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_duplicata_bexlon);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_duplicata_galdrin);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_duplicata_fennick);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_duplicata_pelwick);

} // namespace duplicata
