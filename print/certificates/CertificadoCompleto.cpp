/*
 * Prints the rows of a report query onto pre-printed forms, page by page, with item lines in a
 * fixed area and a footer closing each form. One ExecucaoCompleta carries the state of the call:
 * current line, page totals, parties taken from the first row and the reason for the footer. Both
 * run functions advance it row by row, and the caller's rodape callback reads it. When a form
 * fills up, the footer goes out first, then the page break, and only then are the totals cleared,
 * because the footer contents read them. Inicia has to come before RemetenteEmbarcador, which
 * reads whichever row the query is on.
 */
#include "print/certificates/CertificadoCompleto.h"

#include "frame/Rotinas.h"
#include "platform/db/Query.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/certificates/RotinasCertificado.h"

namespace certificados {

using printgrid::Mask;
using printgrid::PadLeft;

ExecucaoCompleta::ExecucaoCompleta(Form& form_, int primeira, int linhas)
    : form(form_), primeiraLinha(primeira), linhasPorPagina(linhas), linhaAtual(primeira)
{
}

void ExecucaoCompleta::ZeraTotais()
{
    totalPeso = 0;
    totalQuantidade = 0;
}

// Adds the row the query is on, so it must run before Next; after it, the totals would count the
// following row instead of the one just printed.
void ExecucaoCompleta::SomaItem()
{
    totalQuantidade += form.Q_Relatorio.FieldByName("QUANTIDADE").AsFloat();
    totalPeso += form.Q_Relatorio.FieldByName("PESO").AsFloat();
}

void ExecucaoCompleta::Imprime(int linha, int coluna, const std::string& texto, int estilo)
{
    form.PrintGrid1.ImpF(linha, coluna, texto, estilo);
}

void ExecucaoCompleta::ImprimeLinha(const printgrid::Block<ExecucaoCompleta>& bloco)
{
    printgrid::PrintBlock(form.PrintGrid1, bloco, *this, linhaAtual);
}

void ExecucaoCompleta::ImprimeBloco(const printgrid::Block<ExecucaoCompleta>& bloco)
{
    printgrid::PrintBlock(form.PrintGrid1, bloco, *this);
}

void ExecucaoCompleta::Inicia(bool gravaNoForm)
{
    form.Q_Relatorio.First();
    // Copied now because the cursor moves on while the items print, and the footers of later forms
    // still need the parties of the first row.
    primeiroConsignatario = CampoTexto(form, "CONSIGNATARIO");
    primeiroEmbarcador = CampoTexto(form, "EMBARCADOR");
    if (gravaNoForm) {
        form.PrimeiroConsignatario = primeiroConsignatario;
        form.PrimeiroDestino = CampoTexto(form, "DESTINO");
    }
}

void ExecucaoCompleta::RemetenteEmbarcador()
{
    // Any other sender is taken from the row as it stands. The special case looks up the name with
    // a query of its own, so the cursor of Q_Relatorio stays where it was.
    if (CampoTexto(form, "REMETENTE") != "QUESSARA") {
        remetente = CampoTexto(form, "REMETENTE");
        embarcador = CampoTexto(form, "EMBARCADOR");
        return;
    }
    // Quessara's goods leave under the name of company 3, shipped by Alvorin.
    db::TQuery empresa("Data_Base");
    empresa.SQL.Add("Select Razao_Social");
    empresa.SQL.Add("  from zepra_fis.empresa");
    empresa.SQL.Add(" where codigo_empresa = 3");
    empresa.Open();
    remetente = empresa.FieldByName("Razao_Social").AsString();
    embarcador = "FRIGORIFICO ALVORIN LTDA";
}

printgrid::Block<C> ItemCompleto(int colunaDescricao, int colunaPeso, int colunaQuantidade, int colunaVolume,
                                 int larguraQuantidade)
{
    using completo::CampoC;
    const printgrid::Formats quantidade{Mask(",0.00"), PadLeft(larguraQuantidade)};
    // All four cells sit on Base(), so ImprimeLinha can place the same block on whatever line the
    // run has reached.
    printgrid::Block<C> bloco{"item", {
        {.line = printgrid::Base(), .column = colunaDescricao, .content = CampoC("DESCRICAO"), .style = k17cpi},
        {.line = printgrid::Base(), .column = colunaPeso, .content = CampoC("PESO"), .format = completo::kPeso,
         .style = k17cpi},
        {.line = printgrid::Base(), .column = colunaQuantidade, .content = CampoC("QUANTIDADE"),
         .format = quantidade, .style = k17cpi},
        {.line = printgrid::Base(), .column = colunaVolume, .content = CampoC("NATUREZA_VOLUME"), .style = k17cpi},
    }};
    return bloco;
}

// Prints the items, then a line of asterisks, then the observation pieces, testing Cheia before
// each of them so that a form is closed only when something more has to go on it. With no rows,
// the separator is skipped, but the pieces and the last footer are still printed.
void ImprimeFormularioEmPecas(C& r, const PecasFormulario& layout, const printgrid::Block<C>& item,
                              const std::function<void()>& rodape)
{
    Form& form = r.form;
    db::TQuery& q = form.Q_Relatorio;
    // Closes a full form and starts the next. The order matters: rodape needs momento and the page
    // totals, and "CONTINUA..." must be printed before NovaPagina to land on the form being
    // closed.
    const auto fecha = [&](Momento momento) {
        r.momento = momento;
        rodape();
        r.linhaAtual = r.primeiraLinha;
        r.Imprime(r.ultimaLinha + (layout.continuaAbaixo ? 1 : 0), layout.colunaContinua, "CONTINUA...",
                  layout.estiloTexto);
        form.PrintGrid1.NovaPagina();
        r.ZeraTotais();
    };

    r.Inicia(layout.gravaPrimeiros);
    if (layout.leRemetente)
        r.RemetenteEmbarcador();
    r.linhaAtual = r.primeiraLinha;
    r.ZeraTotais();
    while (!q.Eof()) {
        // Tested before printing, not after, so items that exactly fill a form do not open an
        // empty one: with 20 lines per page, 40 items close a form here once, before item 21.
        if (r.Cheia())
            fecha(Momento::Itens);
        r.ImprimeLinha(item);
        r.SomaItem();
        q.Next();
        // Taken before the increment, so it holds the line of the item itself and not the next
        // free line.
        r.ultimaLinha = r.linhaAtual;
        ++r.linhaAtual;
        VerificaDiversos(form);
    }

    // With a full form and an empty memo there is nothing more to place, so no new form is opened
    // just for the separator.
    if (LinhasMemo(*form.Memo1) >= 1 || !r.Cheia()) {
        if (r.Cheia())
            fecha(Momento::Separador);
        // At the top of a form there are no items above to separate from, so the asterisks are
        // left out. This is also the case right after the form was closed for Momento::Separador.
        if (r.linhaAtual != r.primeiraLinha) {
            r.Imprime(r.linhaAtual, layout.colunaSeparador, ReplicaCaractere(U'*', layout.larguraSeparador),
                      layout.estiloSeparador);
            ++r.linhaAtual;
        }
    }

    const std::vector<std::string> pecas = PecasObservacao(form, layout.largura);
    // Indexed by piece number, so PecasObservacao must not return more than these three entries.
    const Momento antes[] = {Momento::Peca1, Momento::Peca2, Momento::Peca3};
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        if (r.Cheia())
            fecha(antes[i]);
        r.Imprime(r.linhaAtual, layout.colunaPecas, pecas[i], layout.estiloTexto);
        ++r.linhaAtual;
    }

    // The last footer does not go through fecha: no "CONTINUA..." is printed, no page is started
    // and the totals keep their values.
    r.momento = Momento::Final;
    rodape();
}

std::string TextoBloco(const std::string& observacao)
{
    return ReplicaCaractere(U'*', 126) + "Obs:" + observacao;
}

int LinhasBloco(const std::string& observacao)
{
    if (observacao.empty())
        return 0;
    // The asterisks fill the first line and "Obs:" opens the second. An observation of 200
    // characters gives 126 + 4 + 200 = 330, which is two full lines and a rest of 78, so 3 lines.
    const int n = rtl::Length(TextoBloco(observacao));
    return n / 126 + (n % 126 ? 1 : 0);
}

void ImprimeFormularioComBloco(C& r, const BlocoObservacao& layout, const printgrid::Block<C>& item,
                               const std::function<void()>& rodape)
{
    Form& form = r.form;
    db::TQuery& q = form.Q_Relatorio;
    const std::string observacao = rtl::Trim(TextoMemo(*form.Memo1));
    std::string bloco = TextoBloco(observacao);
    const int linhasBloco = LinhasBloco(observacao);

    // One line of the block: its next 126 characters, made up with "X".
    const auto linhaBloco = [&] {
        // Takes its text off the front of bloco, so successive calls print successive lines. Once
        // bloco is empty, a call prints a whole line of "X", which is how the rest of the last
        // form gets filled.
        std::string linha = rtl::Copy(bloco, 1, 126);
        linha += ReplicaTexto("X", 126 - rtl::Length(linha));
        rtl::Delete(bloco, 1, 126);
        r.Imprime(r.linhaAtual, layout.colunaBloco, TrocaQuebraLinhaPorEspaco(form, rtl::Trim(linha)), k17cpi);
        ++r.linhaAtual;
    };
    const auto fecha = [&](Momento momento) {
        r.momento = momento;
        rodape();
        r.linhaAtual = r.primeiraLinha;
        // Only a form closed for lack of room announces a continuation; one closed by a change of
        // invoice does not.
        if (momento == Momento::Itens && layout.colunaContinua)
            r.Imprime(r.ultimaLinha, layout.colunaContinua, "CONTINUA...", k17cpi);
        form.PrintGrid1.NovaPagina();
        r.ZeraTotais();
    };

    r.linhaAtual = r.primeiraLinha;
    r.ZeraTotais();
    r.Inicia(true);
    r.RemetenteEmbarcador();
    r.notaAtual = q.FieldByName("NOTAS").AsFloat();
    while (!q.Eof()) {
        // The query is already on the new invoice here, while notaAtual keeps the old one until
        // fecha has printed the footer, so a footer can still tell which invoice it closes.
        if (layout.separaNotas && q.FieldByName("NOTAS").AsFloat() != r.notaAtual) {
            fecha(Momento::Nota);
            r.notaAtual = q.FieldByName("NOTAS").AsFloat();
        }
        if (r.Cheia())
            fecha(Momento::Itens);
        r.ImprimeLinha(item);
        r.SomaItem();
        ++r.linhaAtual;
        // The block fills the bottom of a form that the items reach; all
        // of it, so that the last piece is not lost (and no item slips
        // under it).
        if (linhasBloco > 0 && r.LinhasUsadas() == r.linhasPorPagina - linhasBloco) {
            while (!bloco.empty())
                linhaBloco();
            // linhaBloco has used the text up, so it is rebuilt for the next form.
            bloco = TextoBloco(observacao);
        }
        q.Next();
        // Taken after the increment, unlike in ImprimeFormularioEmPecas: it is the first line
        // below what was printed, and "CONTINUA..." goes there.
        r.ultimaLinha = r.linhaAtual;
        VerificaDiversos(form);
    }

    // A form already filled by items or by the block gets nothing more, and a report with no rows
    // gets only its footer.
    if (r.LinhasUsadas() >= 1 && !r.Cheia()) {
        if (observacao.empty()) {
            r.Imprime(r.linhaAtual, layout.colunaBloco, ReplicaCaractere(U'*', 126), k17cpi);
            ++r.linhaAtual;
        } else {
            while (!r.Cheia())
                linhaBloco();
        }
    }

    r.momento = Momento::Final;
    rodape();
}

namespace completo {

const printgrid::Formats kPeso{Mask(",0.000"), PadLeft(15)};
const printgrid::Formats kQuantidade{Mask(",0.00"), PadLeft(10)};
const printgrid::Formats kVias{Mask("00")};

// The page totals are read at the moment of printing, so these two are right only before
// ZeraTotais.
rtl::Variant PesoPagina(const C& r) { return r.totalPeso; }
rtl::Variant QuantidadePagina(const C& r) { return r.totalQuantidade; }
rtl::Variant GrausC(const C& r) { return Graus(r.form); }
rtl::Variant ViasC(const C& r) { return double(r.form.edVias->value()); }
rtl::Variant HoraLacreC(const C& r) { return HoraLacre(r.form); }
rtl::Variant RemetenteC(const C& r) { return r.remetente; }
rtl::Variant EmbarcadorC(const C& r) { return r.embarcador; }
rtl::Variant PrimeiroConsignatarioC(const C& r) { return r.primeiroConsignatario; }
rtl::Variant PrimeiroEmbarcadorC(const C& r) { return r.primeiroEmbarcador; }
rtl::Variant ConsignatarioOuDiversos(const C& r)
{
    return r.form.Diversos ? std::string("DIVERSOS") : r.primeiroConsignatario;
}
rtl::Variant DestinoOuDiversos(const C& r)
{
    // Read from the row the query is on when the footer prints, whereas the consignee above is the
    // one kept by Inicia.
    return r.form.Diversos ? std::string("DIVERSOS") : CampoTexto(r.form, "DESTINO");
}
rtl::Variant DiaC(const C&) { return Hoje().dia; }
rtl::Variant MesC(const C&) { return MesExtenso(Hoje().mes); }
rtl::Variant Ano2C(const C&) { return Hoje().ano2; }
rtl::Variant Ano4C(const C&) { return Hoje().ano4; }

bool LacreC(const C& r) { return LacreInformado(r.form); }
bool DiversosC(const C& r) { return r.form.Diversos; }
bool NaoDiversosC(const C& r) { return !r.form.Diversos; }

const printgrid::Block<C>& RodapeAlvorin()
{
    // Built once, at the first call, and shared by all runs. That works because the cells hold
    // functions and member pointers that take the form from the run passed in, never a particular
    // form.
    static const printgrid::Block<C> bloco{"rodapé Alvorin", {
        {.line = 24, .column = 22, .content = CampoC("NOTAS"), .style = k17cpi},
        {.line = 24, .column = 52, .content = EditC(&Form::edSerie), .style = k17cpi},
        {.line = 24, .column = 76, .content = PesoPagina, .format = kPeso, .style = k17cpi},
        {.line = 24, .column = 97, .content = QuantidadePagina, .format = kQuantidade, .style = k17cpi},
        {.line = 24, .column = 116, .content = GrausC, .style = k17cpi},
        {.line = 26, .column = 86, .content = RemetenteC, .style = k17cpi},
        {.line = 27, .column = 86, .content = ConsignatarioOuDiversos, .style = k17cpi},
        {.line = 28, .column = 86, .content = EmbarcadorC, .style = k17cpi},
        {.line = 29, .column = 29,
         .content = [](const C& r) -> rtl::Variant {
             return Texto(*r.form.edMeioTransporte) + " - " + Texto(*r.form.edPlaca);
         },
         .style = k17cpi},
        {.line = 29, .column = 86, .content = DestinoOuDiversos, .style = k17cpi},
        {.line = 30, .column = 30, .content = HoraLacreC, .style = k17cpi},
        {.line = 30, .column = 86, .content = EditC(&Form::edNumeroLacre), .style = k17cpi},
        {.line = 31, .column = 61, .content = ViasC, .format = kVias, .style = k17cpi},
        {.line = 34, .column = 76, .content = DiaC, .style = k10cpi},
        {.line = 34, .column = 86, .content = MesC, .style = k10cpi},
        {.line = 34, .column = 126, .content = Ano2C, .style = k10cpi},
    }};
    return bloco;
}

} // namespace completo
} // namespace certificados
