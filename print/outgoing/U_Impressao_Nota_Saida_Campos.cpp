// The shared header rules, the field readers of the placement tables and the
// computed fields the layouts print alike.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {

// Puts a point after the first character of the operation code: "5102" becomes "5.102". The trim
// comes first, since a leading blank would otherwise take the place before the point. An empty
// code still yields ".".
std::string CodigoNatureza(const std::string& codigo)
{
    const std::string c = rtl::Trim(codigo);
    return rtl::Copy(c, 1, 1) + "." + rtl::Copy(c, 2, 15);
}

// Cuts the number by position, so cgc must come as bare digits; one already masked would be cut in
// the wrong places. Type "J" is sliced 2-3-3-4-2, so "11222333000144" gives "11.222.333/0001-44".
// Type "E" ignores cgc and returns fixed zeros, and any other type takes the 3-3-3-2 slices of a
// person's number.
std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc)
{
    if (tipoPessoa == "E")
        return "00.000.000/0000-00";
    if (tipoPessoa == "J")
        return rtl::Copy(cgc, 1, 2) + "." + rtl::Copy(cgc, 3, 3) + "." + rtl::Copy(cgc, 6, 3) + "/"
               + rtl::Copy(cgc, 9, 4) + "-" + rtl::Copy(cgc, 13, 2);
    return rtl::Copy(cgc, 1, 3) + "." + rtl::Copy(cgc, 4, 3) + "." + rtl::Copy(cgc, 7, 3) + "-" + rtl::Copy(cgc, 10, 2);
}

// Wraps DocumentoCliente for callers that may hold no number: text without a digit comes back
// unchanged. Folding each type other than "J" into "F" also keeps "E" from reaching the fixed
// zeros.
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

// The mask is worked out by a database function, not here, so each call costs one query. DUAL
// supplies the single row the result is read from.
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

// Here the type has to be known: "J" and "F" get their masks, while any other type returns the
// number as it came, unlike DocumentoCliente, which treats unknown types as persons.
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

// Looks the carrier up in the registry through the header's sequential, and its type there picks
// the mask. With a null sequential, or no registry row, the header's own CGC_TRANSPORTADORA is
// sliced as a company number.
std::string DocumentoTransportadora(db::TQuery& cab, const std::string& tag)
{
    if (!Nulo(cab, "SEQUENCIAL_TRANSPORTADORA")) {
        db::TQuery q("Data_Base");
        // The tag is joined in as SQL text between SELECT and the columns, so it must be something
        // the database skips there, such as a comment.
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

// Returns a scalar subquery to embed in a larger SELECT; nota is the alias that query gives its
// note table. MIN keeps it to one row when the note covers several orders, and gives NULL when no
// item matches.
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
    // Its length counted once: each count decodes the whole text.
    const int tamanho = rtl::Length(declaracao);
    // Pieces start at 61, 121 and so on. A text of 130 characters gives three lines of 60, 60 and
    // 10, the later two led by a blank; one of exactly 120 gives two, and an empty text gives one
    // empty line.
    for (int de = 61; de <= tamanho; de += 60)
        linhas.push_back(" " + rtl::Copy(declaracao, de, 60));
    return linhas;
}

// The caller's lotes completes the inner SELECT: it must start at its FROM clause and use the
// alias l for the table that holds sequencial_conta_corrente. Pass parametro without the colon,
// which is added here. FM drops the padding blanks TO_CHAR would put before the number.
std::string DocumentoDosLotes(const std::string& tag, const std::string& parametro, const std::string& lotes)
{
    return Marca("UPDATE", tag) + " zepra_ven.conta_corrente_produto c\n"
           "   SET documento = TO_CHAR(CAST(:" + parametro + " AS NUMERIC), 'FM999999999999')\n"
           "  FROM (" + Marca("SELECT", tag) + " l.sequencial_conta_corrente\n"
           + lotes + ") x\n"
           " WHERE c.sequencial_conta_corrente = x.sequencial_conta_corrente";
}

// NUM counts the titles from the latest due date backwards, so the first row in ascending order,
// the earliest date, carries the highest count. With three dates it holds 3, and the loop lists
// them all, each preceded by " / ". A single title prints its date without a slash. The left joins
// keep a row for a note without titles, whose null date adds nothing to the label.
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

// Counts an empty string field as null too, so callers such as AplicaSuframa need one test for
// both.
bool Nulo(db::TQuery& q, const char* campo)
{
    // On the system's database an empty text is NULL.
    const db::TField& f = q.FieldByName(campo);
    return f.IsNull() || (f.DataType() == db::ftString && f.AsString().empty());
}

// A null date becomes empty text, which leaves its place on the form blank.
std::string Data(db::TQuery& q, const char* campo)
{
    db::TField& f = q.FieldByName(campo);
    return f.IsNull() ? std::string() : rtl::DateToStr(f.AsDateTime());
}

// --- Pieces the numbered forms print alike ----------------------------------

std::function<rtl::Variant(const ItemNota&)> CampoItem(const char* campo)
{
    // The lambda keeps the pointer, not a copy of the name, so campo must outlive the table;
    // string literals do.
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

// The null tests stand before the date comparison, so the validity date is read only when there is
// one. An issue moment equal to the validity still qualifies; a later one does not.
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

// Type and number come from the same header row, so a client of type "E" prints the fixed zeros
// whatever CGC_CLIENTE holds.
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

// Used as a placement condition: a zero quantity leaves the box blank instead of printing 0.
bool VolumesInformados(const Nota& nota)
{
    return Numero(nota.cab, "QUANTIDADE_VOLUMES") != 0;
}

// The mask forces two decimals and a leading zero, so a freight of zero still prints as an amount.
std::string TextoFreteCif(db::TQuery& cab)
{
    return "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ "
           + rtl::FormatFloat("#,###,##0.00", Numero(cab, "FRETE"));
}

} // namespace nota_saida
