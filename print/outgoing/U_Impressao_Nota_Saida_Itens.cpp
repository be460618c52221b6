// The item rows' readers and the text-slicing routines of the item and body
// areas.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {

// The order of the tests decides: a row with both a product code and a body observation counts as
// a product, and one with neither is plain text.
TipoLinha TipoDaLinha(db::TQuery& itens)
{
    if (!Nulo(itens, "CODIGO_PRODUTO"))
        return TipoLinha::Produto;
    if (!Nulo(itens, "OBSERVACAO_CORPO"))
        return TipoLinha::Observacao;
    return TipoLinha::Texto;
}

void TomaTexto(db::TQuery& q, const db::TStringList& modelo)
{
    // An equal text is left alone, so reopening the query for the next invoice does not rewrite
    // its SQL.
    if (q.SQL.Lines() == modelo.Lines())
        return;
    q.SQL.Clear();
    q.SQL = modelo;
}

void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida)
{
    AbreItens(Form, sequencialNotaSaida, Form.Q_Item_Nota_Frig);
}

void AbreItens(TF_Nota_Faturada& Form, double sequencialNotaSaida, const db::TQuery& modelo)
{
    db::TQuery& q = Form.Q_Item_Nota;
    // Closed before its text and parameter change. The parameter is set after the text because it
    // belongs to the statement just loaded.
    q.Close();
    TomaTexto(q, modelo.SQL);
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
    q.First();
}

// Slice bounds count from 1 and include both ends. An empty slice takes no line, and Linha ends
// one past the last line printed.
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

// Must apply the same emptiness test as ImprimeTextoFatiado, so that the count equals the lines it
// prints. With slices of 143, a joined text of 150 characters counts 2.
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
        // With texts of 30 characters and a last column of 100, titles start at columns 1 and 41;
        // the third would start at 81, and 30 + 81 is over 100, so it goes to the next line. The
        // line is passed by value, so the caller does not see it advance.
        if (tamanho + coluna > ultimaColuna) {
            ++linha;
            coluna = 1;
        }
        grid.Imp(linha, coluna, texto);
        coluna += tamanho + 10;
    }
}

// Prints one line per carriage return. Linha advances only after a piece that ended in one: "AB",
// return, "CD" leaves it on the line of "CD", and a text without a return leaves it unchanged.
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
            // Without semRetorno the carriage return itself is sent to the grid as the piece's
            // last character.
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

} // namespace nota_saida
