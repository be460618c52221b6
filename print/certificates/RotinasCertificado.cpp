/*
 * Cleans texts, re-sorts the items and prints the shared footers of the certificate form. A footer
 * is a static table of cells, each with a line, a column, a content and sometimes a condition;
 * Imprime hands the table and the live form to PrintBlock. The content functions read the form's
 * controls, its totals and the current query row only when a cell prints. VerificaDiversos and the
 * summing of the totals therefore have to come before a footer that shows their results.
 */
#include "print/certificates/RotinasCertificado.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

using certificados::Form;

// Works on the row where Q_Relatorio stands and does not move it. PrimeiroConsignatario and
// PrimeiroDestino must be filled beforehand, since the decision compares against them.
void VerificaDiversos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    // Refreshed even when the decision is already taken; after the return below, these two would
    // keep the values of an older row.
    Form.ConsignatarioAtual = Form.Q_Relatorio.FieldByName("CONSIGNATARIO").AsString();
    Form.DestinoAtual = Form.Q_Relatorio.FieldByName("DESTINO").AsString();
    if (Form.DiversosVerificado)
        return;
    // With A and X on the first row, a row with B and Y gives true, while B and X or A and Y gives
    // false. The flag then holds that answer for later rows.
    Form.Diversos = Form.PrimeiroConsignatario != Form.ConsignatarioAtual && Form.PrimeiroDestino != Form.DestinoAtual;
    Form.DiversosVerificado = true;
}

std::string TrocaQuebraLinhaPorEspaco(TF_Rel_Nota_Avulsa_Certificado_Inspecao&, const std::string& Texto)
{
    // The limit comes from the trimmed text, but the scan starts at the first character of the
    // untrimmed one: for AB plus a line feed the limit is 2 and the line feed stays. Text that
    // arrives trimmed, as from PecasObservacao, is covered to its end.
    const std::size_t n = std::size_t(rtl::Length(rtl::Trim(Texto)));
    // Decoding gives one element per character, so a two-byte accented letter counts once. A
    // carriage return with its line feed becomes two blanks, not one.
    std::u32string s = rtl::Utf8Decode(Texto);
    for (std::size_t i = 0; i < n && i < s.size(); ++i)
        if (s[i] == U'\r' || s[i] == U'\n')
            s[i] = U' ';
    return rtl::Utf8Encode(s);
}

std::vector<std::string> certificados::PecasObservacao(Form& form, int largura)
{
    const std::string texto = TextoMemo(*form.Memo1);
    // With largura 100, a trimmed length of 200 gives two pieces, since 200 > 200 fails for the
    // third, and 201 gives three. A memo of blanks has length 0 and gives none.
    const int n = rtl::Length(rtl::Trim(texto));
    std::vector<std::string> pecas;
    // rtl::Copy counts from 1, hence the + 1: with largura 100 the pieces start at 1, 101 and 201.
    // A piece of blanks only is kept as an empty string, so later pieces keep their index.
    for (int i = 0; i < 3 && n > i * largura; ++i)
        pecas.push_back(TrocaQuebraLinhaPorEspaco(form, rtl::Trim(rtl::Copy(texto, i * largura + 1, largura))));
    return pecas;
}

// The present statement must deliver a PRODUTO column and must not end in a semicolon, because it
// goes inside parentheses. Opening again puts the query on its first row, so an earlier position
// is lost.
void SortItemsByProduct(db::TQuery& Query)
{
    Query.Close();
    // PostgreSQL wants a name for the inner select.
    const std::string anterior = Query.SQL.Text();
    // The old statement is wrapped whole, so its own filters and joins stay. A second call wraps
    // the wrapped text once more: same order, one more level.
    Query.SQL.SetText("SELECT * FROM ( " + anterior + " ) ITENS ORDER BY PRODUTO");
    Query.Open();
}

namespace certificados {
namespace {

using Ctx = ContextoForm;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;

// The returned function keeps only the pointer nome and lives on in the static tables, so pass a
// string literal, not the c_str() of a temporary.
auto campo(const char* nome)
{
    return [nome](const Ctx& c) -> rtl::Variant { return Campo(c.form, nome); };
}

// A pointer to member names a control without needing a form, which lets one table serve different
// form objects. The control itself is dereferenced when the cell prints and must exist by then.
template <class E>
auto edit(E* Form::*membro)
{
    return [membro](const Ctx& c) -> rtl::Variant { return Texto(*(c.form.*membro)); };
}

rtl::Variant PesoTotal(const Ctx& c) { return c.form.TotalPeso; }
rtl::Variant QuantidadeTotal(const Ctx& c) { return c.form.TotalQuantidade; }
rtl::Variant GrausForm(const Ctx& c) { return Graus(c.form); }
// Converted to double so that the mask of kVias gets a number: 3 prints as 03.
rtl::Variant Vias(const Ctx& c) { return double(c.form.edVias->value()); }
rtl::Variant Lacre(const Ctx& c) { return HoraLacre(c.form); }
rtl::Variant Transporte(const Ctx& c) { return TransporteRodoviario(c.form); }
rtl::Variant OrigemForm(const Ctx& c) { return Origem(c.form); }
rtl::Variant Cidade(const Ctx& c) { return CidadeVirgula(c.form); }
rtl::Variant Cidade_Planta(const Ctx&) { return CidadePlanta(); }
rtl::Variant Nome_Planta(const Ctx&) { return NomePlanta(); }
rtl::Variant Consignatario(const Ctx& c) { return c.form.PrimeiroConsignatario; }
rtl::Variant ConsignatarioOuDiversos(const Ctx& c)
{
    return c.form.Diversos ? std::string("DIVERSOS") : c.form.PrimeiroConsignatario;
}
// The consignee above comes from the first row, but this destination is read from the current one,
// so the query's position matters while the footer prints.
rtl::Variant DestinoOuDiversos(const Ctx& c)
{
    return c.form.Diversos ? std::string("DIVERSOS") : CampoTexto(c.form, "DESTINO");
}
rtl::Variant DiaHoje(const Ctx&) { return Hoje().dia; }
rtl::Variant MesHoje(const Ctx&) { return NomeMes(Hoje().mes); }
rtl::Variant AnoHoje(const Ctx&) { return Hoje().ano4; }

// Splits the issue date of the current row. The Ravensk footer takes its date from here, the other
// tables from Hoje().
PartesData Emissao(const Ctx& c) { return Partes(Campo(c.form, "DATA_EMISSAO").AsDateTime()); }

// M and NaoM are opposites: a content that sits at different places on the two forms has one row
// for each, and exactly one of them prints. A row added under M alone leaves the other billing
// methods without that cell.
bool M(const Ctx&) { return MetodoC(); }
bool NaoM(const Ctx&) { return !MetodoC(); }
bool D(const Ctx& c) { return ImprimeDados(c.form); }
bool NaoD(const Ctx& c) { return !ImprimeDados(c.form); }
bool V(const Ctx& c) { return c.form.Diversos; }
bool VeM(const Ctx& c) { return V(c) && M(c); }
bool VNaoM(const Ctx& c) { return V(c) && NaoM(c); }
bool NaoVeM(const Ctx& c) { return !V(c) && M(c); }
bool NaoVNaoM(const Ctx& c) { return !V(c) && NaoM(c); }
// With D these two make a three-way choice. In the Bexlon table D prints TransporteRodoviario at
// column 39; otherwise edMeioTransporte prints at 28 under method C and at 35 under the others.
bool NaoDeM(const Ctx& c) { return NaoD(c) && M(c); }
bool NaoDNaoM(const Ctx& c) { return NaoD(c) && NaoM(c); }

constexpr int L = k17cpi;
constexpr int X = k10cpi;

// The padding fixes the width so that the figures end at the same column: a weight placed at 66
// fills 66 to 80 and a quantity at 87 fills 87 to 96, clear of the next cell at 103.
const printgrid::Formats kPeso{Mask(",0.000"), PadLeft(15)};
const printgrid::Formats kQuantidade{Mask(",0.00"), PadLeft(10)};
const printgrid::Formats kVias{Mask("00")};

} // namespace

const Block<Ctx>& RodapeCertificadoBexlon()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A value taken from a form while building it would be frozen for later prints; such
    // values must come through the content functions.
    static const Block<Ctx> bloco{"ImprimeRodapeCertificadoBexlon", {
        {.line = 23, .column = 24, .content = campo("NOTAS"), .style = L, .condition = M},
        {.line = 23, .column = 44, .content = edit(&Form::edSerie), .style = L, .condition = M},
        {.line = 23, .column = 66, .content = PesoTotal, .format = kPeso, .style = L, .condition = M},
        {.line = 23, .column = 87, .content = QuantidadeTotal, .format = kQuantidade, .style = L, .condition = M},
        {.line = 23, .column = 103, .content = GrausForm, .style = L, .condition = M},
        {.line = 26, .column = 31, .content = campo("PONTO_EMBARQUE"), .style = L, .condition = M},
        {.line = 26, .column = 95, .content = campo("REMETENTE"), .style = L, .condition = M},
        {.line = 28, .column = 97, .content = campo("EMBARCADOR"), .style = L, .condition = M},
        {.line = 23, .column = 32, .content = campo("NOTAS"), .style = L, .condition = NaoM},
        {.line = 23, .column = 60, .content = edit(&Form::edSerie), .style = L, .condition = NaoM},
        {.line = 23, .column = 76, .content = PesoTotal, .format = kPeso, .style = L, .condition = NaoM},
        {.line = 23, .column = 97, .content = QuantidadeTotal, .format = kQuantidade, .style = L, .condition = NaoM},
        {.line = 23, .column = 113, .content = GrausForm, .style = L, .condition = NaoM},
        {.line = 26, .column = 37, .content = Cidade_Planta, .style = L, .condition = D},
        {.line = 26, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 27, .column = 25, .content = "MILTREY", .style = L, .condition = M},
        {.line = 27, .column = 33, .content = "MILTREY", .style = L, .condition = NaoM},
        {.line = 27, .column = 89, .content = "DIVERSOS", .style = L, .condition = VeM},
        {.line = 27, .column = 103, .content = "DIVERSOS", .style = L, .condition = VNaoM},
        {.line = 27, .column = 99, .content = Consignatario, .style = L, .condition = NaoVeM},
        {.line = 26, .column = 95, .content = Consignatario, .style = L, .condition = NaoVNaoM},
        {.line = 28, .column = 47, .content = "S.I.F. 4172", .style = L, .condition = D},
        {.line = 28, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 29, .column = 39, .content = Transporte, .style = L, .condition = D},
        {.line = 29, .column = 28, .content = edit(&Form::edMeioTransporte), .style = L, .condition = NaoDeM},
        {.line = 29, .column = 35, .content = edit(&Form::edMeioTransporte), .style = L, .condition = NaoDNaoM},
        {.line = 29, .column = 96, .content = "DIVERSOS", .style = L, .condition = V},
        {.line = 29, .column = 92, .content = campo("DESTINO"), .style = L, .condition = NaoVeM},
        {.line = 29, .column = 96, .content = campo("DESTINO"), .style = L, .condition = NaoVNaoM},
        {.line = 30, .column = 38, .content = Lacre, .style = L, .condition = M},
        {.line = 30, .column = 89, .content = edit(&Form::edNumeroLacre), .style = L, .condition = M},
        {.line = 31, .column = 79, .content = Vias, .format = kVias, .style = L, .condition = M},
        {.line = 30, .column = 47, .content = Lacre, .style = L, .condition = NaoM},
        {.line = 30, .column = 100, .content = edit(&Form::edNumeroLacre), .style = L, .condition = NaoM},
        {.line = 31, .column = 87, .content = Vias, .format = kVias, .style = L, .condition = NaoM},
        {.line = 34, .column = 87, .content = DiaHoje, .style = X, .condition = M},
        {.line = 34, .column = 97, .content = MesHoje, .style = X, .condition = M},
        {.line = 34, .column = 122, .content = AnoHoje, .style = X, .condition = M},
        {.line = 34, .column = 94, .content = DiaHoje, .style = X, .condition = NaoM},
        {.line = 34, .column = 106, .content = MesHoje, .style = X, .condition = NaoM},
        {.line = 34, .column = 135, .content = AnoHoje, .style = X, .condition = NaoM},
    }};
    return bloco;
}

const Block<Ctx>& RodapeGuiaMiltrey()
{
    static const Block<Ctx> bloco{"ImprimeRodapeGuiaMiltrey", {
        {.line = 23, .column = 25, .content = campo("NOTAS"), .style = L, .condition = M},
        {.line = 23, .column = 55, .content = edit(&Form::edSerie), .style = L, .condition = M},
        {.line = 23, .column = 71, .content = PesoTotal, .format = kPeso, .style = L, .condition = M},
        {.line = 23, .column = 92, .content = QuantidadeTotal, .format = kQuantidade, .style = L, .condition = M},
        {.line = 23, .column = 107, .content = GrausForm, .style = L, .condition = M},
        {.line = 24, .column = 31, .content = campo("PONTO_EMBARQUE"), .style = L, .condition = M},
        {.line = 24, .column = 95, .content = campo("REMETENTE"), .style = L, .condition = M},
        {.line = 26, .column = 97, .content = campo("EMBARCADOR"), .style = L, .condition = M},
        {.line = 26, .column = 41, .content = OrigemForm, .style = L, .condition = M},
        {.line = 23, .column = 32, .content = campo("NOTAS"), .style = L, .condition = NaoM},
        {.line = 23, .column = 60, .content = edit(&Form::edSerie), .style = L, .condition = NaoM},
        {.line = 23, .column = 76, .content = PesoTotal, .format = kPeso, .style = L, .condition = NaoM},
        {.line = 23, .column = 97, .content = QuantidadeTotal, .format = kQuantidade, .style = L, .condition = NaoM},
        {.line = 23, .column = 113, .content = GrausForm, .style = L, .condition = NaoM},
        {.line = 26, .column = 37, .content = Cidade_Planta, .style = L, .condition = D},
        {.line = 26, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 25, .column = 28, .content = "MILTREY", .style = L, .condition = M},
        {.line = 27, .column = 33, .content = "MILTREY", .style = L, .condition = NaoM},
        {.line = 25, .column = 98, .content = ConsignatarioOuDiversos, .style = L, .condition = M},
        {.line = 27, .column = 103, .content = ConsignatarioOuDiversos, .style = L, .condition = NaoM},
        {.line = 28, .column = 47, .content = "S.I.F. 4172", .style = L, .condition = D},
        {.line = 28, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 29, .column = 39, .content = Transporte, .style = L, .condition = D},
        {.line = 27, .column = 30, .content = edit(&Form::edMeioTransporte), .style = L, .condition = NaoDeM},
        {.line = 28, .column = 35, .content = edit(&Form::edMeioTransporte), .style = L, .condition = NaoDNaoM},
        {.line = 27, .column = 92, .content = "DIVERSOS", .style = L, .condition = V},
        {.line = 27, .column = 92, .content = campo("DESTINO"), .style = L, .condition = NaoVeM},
        {.line = 29, .column = 96, .content = campo("DESTINO"), .style = L, .condition = NaoVNaoM},
        {.line = 28, .column = 40, .content = Lacre, .style = L, .condition = M},
        {.line = 28, .column = 96, .content = edit(&Form::edNumeroLacre), .style = L, .condition = M},
        {.line = 29, .column = 80, .content = Vias, .format = kVias, .style = L, .condition = M},
        {.line = 30, .column = 47, .content = Lacre, .style = L, .condition = NaoM},
        {.line = 30, .column = 100, .content = edit(&Form::edNumeroLacre), .style = L, .condition = NaoM},
        {.line = 31, .column = 87, .content = Vias, .format = kVias, .style = L, .condition = NaoM},
        {.line = 32, .column = 25, .content = Cidade, .style = X, .condition = M},
        {.line = 32, .column = 77, .content = DiaHoje, .style = X, .condition = M},
        {.line = 32, .column = 95, .content = MesHoje, .style = X, .condition = M},
        {.line = 32, .column = 126, .content = AnoHoje, .style = X, .condition = M},
        {.line = 34, .column = 94, .content = DiaHoje, .style = X, .condition = NaoM},
        {.line = 34, .column = 106, .content = MesHoje, .style = X, .condition = NaoM},
        {.line = 34, .column = 135, .content = AnoHoje, .style = X, .condition = NaoM},
    }};
    return bloco;
}

const Block<Ctx>& RodapeMarrowin()
{
    static const Block<Ctx> bloco{"ImprimeRodapeMarrowin", {
        {.line = 38, .column = 25, .content = campo("NOTAS"), .style = L},
        {.line = 38, .column = 83, .content = edit(&Form::edSerie), .style = L},
        {.line = 38, .column = 135, .content = GrausForm, .style = L},
        {.line = 41, .column = 34, .content = campo("PONTO_EMBARQUE"), .style = L},
        {.line = 41, .column = 101, .content = campo("REMETENTE"), .style = L},
        {.line = 42, .column = 103, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 43, .column = 41, .content = "S.I.F. 5906", .style = L, .condition = D},
        {.line = 43, .column = 41, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 43, .column = 41, .content = OrigemForm, .style = L, .condition = NaoD},
        {.line = 43, .column = 100, .content = campo("EMBARCADOR"), .style = L},
        {.line = 44, .column = 33, .content = Transporte, .style = L},
        {.line = 44, .column = 98, .content = DestinoOuDiversos, .style = L},
        {.line = 45, .column = 48, .content = Lacre, .style = L},
        {.line = 46, .column = 30, .content = edit(&Form::edNumeroLacre), .style = L},
        {.line = 47, .column = 99, .content = Vias, .format = kVias, .style = L},
        {.line = 51, .column = 68, .content = Cidade, .style = X},
        {.line = 51, .column = 114, .content = DiaHoje, .style = X},
        {.line = 51, .column = 125, .content = MesHoje, .style = X},
        // Past the design grid of 142 columns: printed only on a wider one.
        {.line = 51, .column = 151, .content = AnoHoje, .style = X, .mayOverrun = true},
    }};
    return bloco;
}

const Block<Ctx>& RodapeGuiaRavensk()
{
    static const Block<Ctx> bloco{"ImprimeRodapeGuiaRavensk", {
        {.line = 24, .column = 25, .content = campo("NOTAS"), .style = L},
        {.line = 24, .column = 55, .content = edit(&Form::edSerie), .style = L},
        {.line = 24, .column = 71, .content = PesoTotal, .format = kPeso, .style = L},
        {.line = 24, .column = 89, .content = QuantidadeTotal, .format = kQuantidade, .style = L},
        {.line = 24, .column = 107, .content = GrausForm, .style = L},
        {.line = 27, .column = 28, .content = campo("PONTO_EMBARQUE"), .style = L},
        {.line = 27, .column = 88, .content = campo("REMETENTE"), .style = L},
        {.line = 29, .column = 90, .content = campo("EMBARCADOR"), .style = L},
        {.line = 29, .column = 36, .content = edit(&Form::edtEstabelecimentoOrigem), .style = L,
         .condition = [](const Ctx& c) { return !Texto(*c.form.edtEstabelecimentoOrigem).empty(); }},
        {.line = 29, .column = 36, .content = OrigemForm, .style = L,
         .condition = [](const Ctx& c) { return Texto(*c.form.edtEstabelecimentoOrigem).empty(); }},
        {.line = 29, .column = 37, .content = Cidade_Planta, .style = L, .condition = D},
        {.line = 29, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 28, .column = 26, .content = "RAVENSK - S.I.F.: 6348", .style = L},
        {.line = 28, .column = 90, .content = ConsignatarioOuDiversos, .style = L},
        {.line = 29, .column = 47, .content = "S.I.F. 6348", .style = L, .condition = D},
        {.line = 29, .column = 103, .content = Nome_Planta, .style = L, .condition = D},
        {.line = 30, .column = 27, .content = edit(&Form::edMeioTransporte), .style = L, .condition = NaoD},
        {.line = 30, .column = 39, .content = Transporte, .style = L, .condition = D},
        {.line = 30, .column = 87, .content = DestinoOuDiversos, .style = L},
        {.line = 31, .column = 38, .content = Lacre, .style = L},
        {.line = 31, .column = 89, .content = edit(&Form::edNumeroLacre), .style = L},
        {.line = 32, .column = 78, .content = Vias, .format = kVias, .style = L},
        {.line = 35, .column = 28, .content = Cidade, .style = X},
        {.line = 35, .column = 73, .content = [](const Ctx& c) -> rtl::Variant { return Emissao(c).dia; }, .style = X},
        {.line = 35, .column = 96, .content = [](const Ctx& c) -> rtl::Variant { return NomeMes(Emissao(c).mes); },
         .style = X},
        {.line = 35, .column = 121, .content = [](const Ctx& c) -> rtl::Variant { return Emissao(c).ano4; },
         .style = X},
    }};
    return bloco;
}

} // namespace certificados

namespace {

// The context is made anew for each call around a reference-passed form, so the cells show the
// form's state at this moment.
void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const printgrid::Block<certificados::ContextoForm>& bloco)
{
    printgrid::PrintBlock(form.PrintGrid1, bloco, certificados::ContextoForm{form}, 0, form.DeslocamentoColuna);
}

} // namespace

void ImprimeRodapeCertificadoBexlon(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    Imprime(Form, certificados::RodapeCertificadoBexlon());
}

void ImprimeRodapeCertificadoMarrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    Imprime(Form, certificados::RodapeMarrowin());
}

// Uses the same table as the certificate: moving a cell in RodapeMarrowin moves it on both
// documents.
void ImprimeRodapeGuiaMarrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    Imprime(Form, certificados::RodapeMarrowin());
}

void ImprimeRodapeGuiaMiltrey(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    Imprime(Form, certificados::RodapeGuiaMiltrey());
}

void ImprimeRodapeGuiaRavensk(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form)
{
    Imprime(Form, certificados::RodapeGuiaRavensk());
}
