/*
 * Builds the dialogs that edit one row of the open agent's lists: regions, lines, collection kinds
 * and substitutes from tables of fields, and categories on another base class. The shared
 * constructor binds the controls to the list's data source; Pesquisa puts a picked code into the
 * row, Saida checks it and fills in what depends on it, SalvaDetalhe writes the row and Reabre
 * reads the list again. The dialogs reach the agent through AgenteAberto, which must be set before
 * one is built and stay set while it is used. Substitutes leave saving to TF_DetailGrid2, while
 * regions, lines and collection kinds save through this code.
 */
#include "registry/U_Entidade2_Representante_Detalhe.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

TF_Entidade2_Representante_Detalhe_Regiao* F_Entidade2_Representante_Detalhe_Regiao = nullptr;
TF_Entidade2_Representante_Detalhe_Linha* F_Entidade2_Representante_Detalhe_Linha = nullptr;
TF_Entidade2_Representante_Detalhe_Especie_Cobranca* F_Entidade2_Representante_Detalhe_Especie_Cobranca = nullptr;
TF_Entidade2_Representante_Detalhe_Suplente* F_Entidade2_Representante_Detalhe_Suplente = nullptr;
TF_Entidade2_RepresentanteCateg* F_Entidade2_RepresentanteCateg = nullptr;

namespace {

using namespace cadastro;
using C = TCampoDetalheAgente;

constexpr const char* kAlias = "Data_Base";

// A row gives the control type, caption, object name and field; code rows add the button and the
// field of the description. Order matters: it is the order on screen, and the first code row takes
// the first focus. The sector stands first because the region search filters by it.
const C kRegiao[] = {
    {C::Codigo, "Setor", "DBEdit1", "SEQUENCIAL_SETOR_VENDA", "b_setor", "NOME_SETOR"},
    {C::Codigo, "Região", "DBEdit2", "SEQUENCIAL_REGIAO_VENDA", "b_regiao", "NOME_REGIAO"},
};
const C kLinha[] = {
    {C::Codigo, "Código", "DBEdit1", "CODIGO_LINHA", "SpeedButton1", "DESCRICAO_LINHA"},
    {C::Edit, "Desconto %", "DBEdit2", "DESCONTO"},
    {C::Edit, "Acréscimo %", "DBEdit3", "ACRESCIMO"},
    {C::Caixa, "Principal", "cbPrincipal", "PRINCIPAL"},
};
const C kEspecie[] = {
    {C::Codigo, "Código", "DBEdit1", "ID_ESPECIE_COBRANCA", "SpeedButton1", "DESCRICAO"},
    {C::Edit, "Pedido Mínimo", "DBEdit2", "PEDIDO_MINIMO"},
};
// Telephone, mobile and e-mail are declared as plain edits here, and the constructor of this
// dialog makes them read-only.
const C kSuplente[] = {
    {C::Codigo, "Suplente", "DBEdit1", "CODIGO_SUPLENTE", "SpeedButton3", "RAZAO_SOCIAL"},
    {C::Edit, "Telefone", "DBText_Fone", "FONE"},
    {C::Edit, "Celular", "DBText_Celular", "FONE_CELULAR"},
    {C::Edit, "E-Mail", "DBText_EMail", "E_MAIL"},
    {C::Data, "Período", "DBEdit_DataInicial", "DATA_INICIAL"},
    {C::Data, "a", "DBEdit_DataFinal", "DATA_FINAL"},
};

// The agent's code written into a lookup text: a number from the agent row.
std::string CodigoTexto(double codigo) { return rtl::FloatToStr(codigo); }

// Replaces each %1 by the code: "X = %1" with 12 becomes "X = 12". The search restarts at the
// beginning after a replacement, so the inserted text must not contain %1 itself or the loop would
// not end.
void Substitui(std::string& sql, const std::string& codigo)
{
    for (std::size_t p; (p = sql.find("%1")) != std::string::npos;) sql.replace(p, 2, codigo);
}

// An empty field counts as 0, so lookups can be run without a separate test for a missing code.
double Numero(const db::TField& f) { return Vazio(f) ? 0 : f.AsFloat(); }

} // namespace

// --- The shared part ------------------------------------------------------------------

TDetalheAgente::TDetalheAgente(QObject* owner, const char* nome, const char* caption, TListaAgente l, bool propria,
                               std::span<const TCampoDetalheAgente> campos)
    : lista(l), salvaPropria(propria)
{
    setObjectName(nome);
    setWindowTitle(QString::fromUtf8(caption));
    ui::SetOwner(this, owner);
    // The list's data source is taken from the open agent, so its row is shared with the agent
    // form and not a copy of it.
    ds = AgenteAberto->Lista(l).ds;
    auto* g = new QGridLayout(Cliente);
    int linha = 0;
    for (const TCampoDetalheAgente& c : campos) {
        // A check box carries its own caption, so it gets no label and spans two columns. Neither
        // it nor a date edit enters Edits, so Edits.at must not be called with their fields.
        if (c.tipo == C::Caixa) {
            g->addWidget(cadastro::Caixa(Cliente, c.nome, c.caption, ds, c.campo), linha++, 1, 1, 2);
            continue;
        }
        g->addWidget(Rotulo(Cliente, c.caption), linha, 0);
        if (c.tipo == C::Data) {
            auto* d = Nomeado(new ui::TcxDBDateEdit(Cliente), c.nome);
            d->SetDataSource(ds);
            d->SetDataField(c.campo);
            g->addWidget(d, linha++, 1);
            continue;
        }
        ui::TDBEdit* e = cadastro::Edit(Cliente, c.nome, ds, c.campo);
        // The key is the field name, not the object name: Pesquisa and Saida receive the same text
        // and use it for both the edit and the row.
        Edits[c.campo] = e;
        g->addWidget(e, linha, 1);
        if (c.tipo == C::Codigo) {
            ui::TSpeedButton* b = Botao(Cliente, c.botao);
            Botoes[c.campo] = b;
            g->addWidget(b, linha, 2);
            g->addWidget(Texto(Cliente, (std::string("DBText_") + c.descricao).c_str(), ds, c.descricao), linha, 3);
            // Only code edits get the filter, the leave rule and the button. The field name is
            // copied into each lambda as a string because they run long after this loop. Pesquisa
            // and Saida are virtual, and by then the derived dialog is complete.
            e->installEventFilter(this);
            e->OnExit = [this, campo = std::string(c.campo)](QObject*) { Saida(campo); };
            ui::Connect(b, &QToolButton::clicked, this, [this, campo = std::string(c.campo)] { Pesquisa(campo); });
            if (primeiro.empty()) primeiro = c.campo;
        }
        ++linha;
    }
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    // The height follows the number of rows: the two of the region dialog give 60 + 30 * 2 = 120,
    // the six of the substitute dialog 240.
    resize(520, 60 + 30 * linha);
}

db::TQuery& TDetalheAgente::Query() const { return AgenteAberto->Lista(lista).query; }

double TDetalheAgente::Agente() const { return AgenteAberto->CodigoRepresentante(); }

// F3 in a code edit does the same as its button, and the key is consumed. Plain edits are in the
// map too, but the filter is not installed on them, so F3 there does not open a search.
bool TDetalheAgente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
        for (const auto& [campo, e] : Edits)
            if (e == watched) {
                Pesquisa(campo);
                return true;
            }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Writes the pending row and then drops it from the update cache. If the write fails, the row is
// put back in edit so the typed values can be corrected, and the error goes on so that callers
// neither close the dialog nor move to another row.
void TDetalheAgente::SalvaDetalhe()
{
    db::TQuery& q = Query();
    try {
        q.ApplyUpdates();
    } catch (...) {
        if (!edicao::Editando(q) && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    q.CommitUpdates();
}

void TDetalheAgente::FormShow(QObject* Sender)
{
    // Set before the base FormShow runs. The substitute dialog depends on that call, while the
    // dialogs that save themselves skip it and set the focus here.
    FirstTabField = primeiro.empty() ? nullptr : Edits.at(primeiro);
    if (!salvaPropria) {
        TF_DetailGrid2::FormShow(Sender);
        return;
    }
    if (focaAoMostrar && FirstTabField && FirstTabField->isEnabled()) FirstTabField->setFocus();
}

void TDetalheAgente::B_GravaClick(QObject* Sender)
{
    if (!salvaPropria) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // Leave rules come before the save because Saida fills fields the row needs, such as
    // SEQUENCIAL_LINHA. The modal result is set only after a successful save, so an error keeps
    // the dialog open. Reabre comes last, to read the list with the new row in it.
    ExecutaOnExit();
    SalvaDetalhe();
    SetModalResult(ui::mrOk);
    Reabre();
}

void TDetalheAgente::B_NovoClick(QObject* Sender)
{
    if (!salvaPropria) {
        TF_DetailGrid2::B_NovoClick(Sender);
        return;
    }
    // A row still in edit is saved before the new one is appended; if that save throws, nothing is
    // appended and the user stays on the old row. Only the region dialog then moves the focus to
    // its first code.
    db::TQuery& q = Query();
    if (edicao::Editando(q)) {
        ExecutaOnExit();
        SalvaDetalhe();
    }
    q.Append();
    if (lista == laRegiao && FirstTabField && FirstTabField->isVisible()) FirstTabField->setFocus();
}

void TDetalheAgente::B_SairClick(QObject* Sender)
{
    if (!salvaPropria) {
        TF_DetailGrid2::B_SairClick(Sender);
        return;
    }
    // No question is asked here; the one about unsaved data belongs to FormClose.
    SetModalResult(ui::mrCancel);
}

// Yes saves and goes on closing, No goes on without saving, and Cancel sets caNone and keeps both
// dialog and edit. A failed save throws before the base FormClose is reached.
void TDetalheAgente::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    if (salvaPropria && edicao::Editando(Query())) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) {
            Action = ui::caNone;
            return;
        }
        if (r == ui::IDYES) SalvaDetalhe();
    }
    TF_DetailGrid2::FormClose(Sender, Action);
}

// --- Regions --------------------------------------------------------------------------

TF_Entidade2_Representante_Detalhe_Regiao::TF_Entidade2_Representante_Detalhe_Regiao(QObject* owner)
    : TDetalheAgente(owner, "F_Entidade2_Representante_Detalhe_Regiao", "Detalhes Entidade Região Venda", laRegiao,
                     true, kRegiao)
{
}

void TF_Entidade2_Representante_Detalhe_Regiao::Pesquisa(const std::string& campo)
{
    const double agente = Agente();
    // A sector is offered while it has a region the agent lacks, or when it has no region at all.
    // With regions 1 and 2, an agent linked to 1 still sees the sector; linked to both, he does
    // not. The region search lists the regions of the row's sector that are not yet linked, so an
    // empty sector searches under 0.
    const bool setor = campo == "SEQUENCIAL_SETOR_VENDA";
    const std::string sql =
        setor ? "SELECT S.NOME \"Descrição\", S.SEQUENCIAL_SETOR_VENDA \"Código\" FROM ZEPRA_FIN.SETOR_VENDA S"
                " WHERE (S.SEQUENCIAL_SETOR_VENDA > 0 AND EXISTS (SELECT 1 FROM ZEPRA_FIN.REGIAO_VENDA R"
                " WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA AND NOT EXISTS (SELECT 1 FROM"
                " ZEPRA_FIN.REGIAO_REPRESENTANTE X WHERE X.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                " AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)))"
                " OR NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.REGIAO_VENDA R"
                " WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA) ORDER BY S.NOME"
              : "SELECT R.NOME \"Descrição\", R.SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZEPRA_FIN.REGIAO_VENDA R"
                " WHERE R.SEQUENCIAL_SETOR_VENDA = :SETOR_VENDA AND NOT EXISTS (SELECT 1 FROM"
                " ZEPRA_FIN.REGIAO_REPRESENTANTE X WHERE X.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                " AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE) ORDER BY R.NOME";
    cadastro::Pesquisa(ds, Edits.at(campo), sql, 2, {}, [this, campo] { Saida(campo); }, false,
                       [this, agente, setor](db::TQuery& p) {
                           p.ParamByName("CODIGO_REPRESENTANTE").AsFloat(agente);
                           // SETOR_VENDA is named only in the region text, so it is bound for that
                           // search alone.
                           if (!setor)
                               p.ParamByName("SETOR_VENDA").AsFloat(Numero(Query().FieldByName("SEQUENCIAL_SETOR_VENDA")));
                       });
}

// Fills the name beside the code. An unknown code gives an empty name without a message, so the
// name of an earlier code does not stay on screen.
void TF_Entidade2_Representante_Detalhe_Regiao::Saida(const std::string& campo)
{
    db::TQuery& q = Query();
    if (!edicao::Editando(q)) return;
    const bool setor = campo == "SEQUENCIAL_SETOR_VENDA";
    const rtl::Variant nome = BuscaCampo(setor ? "ZEPRA_FIN.Setor_Venda" : "ZEPRA_FIN.Regiao_Venda", "Nome",
                                         setor ? "Sequencial_Setor_Venda" : "Sequencial_Regiao_Venda", "",
                                         Numero(q.FieldByName(campo)));
    q.FieldByName(setor ? "NOME_SETOR" : "NOME_REGIAO").AsString(nome.IsNull() ? std::string() : nome.AsString());
}

void TF_Entidade2_Representante_Detalhe_Regiao::Reabre() { AgenteAberto->AbreLista(laRegiao); }

// --- Lines ----------------------------------------------------------------------------

TF_Entidade2_Representante_Detalhe_Linha::TF_Entidade2_Representante_Detalhe_Linha(QObject* owner)
    : TDetalheAgente(owner, "F_Entidade2_Representante_Detalhe_Linha", "Detalhes Linha Entidade Representante", laLinha,
                     true, kLinha)
{
    // The dialog opens without moving the focus to the code, though FirstTabField is still set.
    focaAoMostrar = false;
}

void TF_Entidade2_Representante_Detalhe_Linha::Pesquisa(const std::string& campo)
{
    ui::TDBEdit* e = Edits.at(campo);
    e->setFocus();
    std::string sql = "SELECT L.DESCRICAO \"Descrição\", L.CODIGO_LINHA \"Código\", L.SIGLA \"Sigla\","
                      " L.SEQUENCIAL_LINHA \"Sequencial\" FROM ZEPRA_VEN.LINHA L WHERE NOT EXISTS (SELECT 1 FROM"
                      " ZEPRA_VEN.LINHA_REPRESENTANTE X WHERE X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA"
                      " AND X.CODIGO_REPRESENTANTE = %1)";
    // The agent's code is written into the text because this search receives plain SQL and offers
    // no step for binding parameters.
    Substitui(sql, CodigoTexto(Agente()));
    const rtl::Variant v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    // A cancelled search leaves the row as it was. Otherwise the row must be in edit before the
    // code is written, and Saida then completes it just as for a typed code.
    if (v.IsNull()) return;
    ds->Edit();
    Query().FieldByName(campo).AsFloat(v.AsFloat());
    Saida(campo);
}

void TF_Entidade2_Representante_Detalhe_Linha::Saida(const std::string& campo)
{
    db::TQuery& q = Query();
    const db::TField& codigo = q.FieldByName(campo);
    if (!edicao::Editando(q) || Vazio(codigo)) return;
    // A link keeps its own line; another line must be free for the agent.
    const bool outra = q.State() == db::dsInsert || codigo.AsString() != codigo.OldValue().AsString();
    db::TQuery l(kAlias);
    l.SQL.Add("SELECT L.SEQUENCIAL_LINHA, L.DESCRICAO FROM ZEPRA_VEN.LINHA L WHERE L.CODIGO_LINHA = :CODIGO_LINHA");
    if (outra)
        l.SQL.Add(" AND NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.LINHA_REPRESENTANTE X WHERE X.SEQUENCIAL_LINHA ="
                  " L.SEQUENCIAL_LINHA AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
    l.ParamByName("CODIGO_LINHA").AsFloat(codigo.AsFloat());
    // The parameter exists only when the second condition was added, so it is bound under the same
    // test.
    if (outra) l.ParamByName("CODIGO_REPRESENTANTE").AsFloat(Agente());
    l.Open();
    if (l.IsEmpty()) {
        ui::MessageDlg("Linha não cadastrada ou já vinculada ao agente!", ui::mtError, {ui::mbOK});
        if (Edits.at(campo)->isVisible()) Edits.at(campo)->setFocus();
        return;
    }
    // The user types CODIGO_LINHA, but links are matched by SEQUENCIAL_LINHA, so both the
    // description and that key are copied into the row.
    q.FieldByName("DESCRICAO_LINHA").AsVariant(l.FieldByName("DESCRICAO").AsVariant());
    q.FieldByName("SEQUENCIAL_LINHA").AsVariant(l.FieldByName("SEQUENCIAL_LINHA").AsVariant());
}

// --- Collection kinds -------------------------------------------------------------------

TF_Entidade2_Representante_Detalhe_Especie_Cobranca::TF_Entidade2_Representante_Detalhe_Especie_Cobranca(
    QObject* owner)
    : TDetalheAgente(owner, "F_Entidade2_Representante_Detalhe_Especie_Cobranca",
                     "Detalhe Cobrança Entidade Representante", laEspecie, true, kEspecie)
{
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::Pesquisa(const std::string& campo)
{
    Edits.at(campo)->setFocus();
    std::string sql = "SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\", E.TIPO \"Tipo\""
                      " FROM ZEPRA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA IS NOT NULL AND NOT EXISTS"
                      " (SELECT 1 FROM ZEPRA_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.ID_ESPECIE_COBRANCA ="
                      " E.ID_ESPECIE_COBRANCA AND X.CODIGO_REPRESENTANTE = %1)";
    Substitui(sql, CodigoTexto(Agente()));
    // The column numbers follow the select list: here the code is column 1 and the description 2,
    // the reverse of the line search.
    const rtl::Variant v = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    if (v.IsNull()) return;
    ds->Edit();
    Query().FieldByName(campo).AsVariant(v);
    Saida(campo);
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::Saida(const std::string& campo)
{
    db::TQuery& q = Query();
    if (!edicao::Editando(q)) return;
    // An empty code is looked up as 0, so it leads to the same message as an unknown one unless a
    // kind 0 exists. The old description stays until a valid code is given.
    const rtl::Variant d =
        BuscaCampo("ZEPRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "id_especie_cobranca", "", Numero(q.FieldByName(campo)));
    if (d.IsNull()) {
        ui::MessageDlg("Espécie Cobrança não Cadastrada !", ui::mtError, {ui::mbOK});
        if (Edits.at(campo)->isVisible()) Edits.at(campo)->setFocus();
        return;
    }
    q.FieldByName("DESCRICAO").AsVariant(d);
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::Reabre()
{
    AgenteAberto->AbreLista(laEspecie);
}

// Replaces the shared FormClose and does not call it: closing ends with a re-read even when
// nothing was being edited. Cancel returns before that, so the edit survives. A failed save also
// throws before it, with the row back in edit by SalvaDetalhe.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    if (edicao::Editando(Query())) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) {
            Action = ui::caNone;
            return;
        }
        if (r == ui::IDYES) SalvaDetalhe();
    }
    // What was not saved is dropped with the re-read.
    (void)Sender;
    Reabre();
}

// --- Substitutes ----------------------------------------------------------------------

TF_Entidade2_Representante_Detalhe_Suplente::TF_Entidade2_Representante_Detalhe_Suplente(QObject* owner)
    : TDetalheAgente(owner, "F_Entidade2_Representante_Detalhe_Suplente", "Detalhes Suplente", laSuplente, false,
                     kSuplente)
{
    // Saida copies these from the substitute's own record, so they cannot be typed here and are
    // skipped by the keyboard.
    for (const char* c : {"FONE", "FONE_CELULAR", "E_MAIL"}) {
        Edits.at(c)->setReadOnly(true);
        Edits.at(c)->setFocusPolicy(Qt::NoFocus);
    }
}

void TF_Entidade2_Representante_Detalhe_Suplente::Pesquisa(const std::string& campo)
{
    // Offers agents of kind P that have an entity and are not yet substitutes of this agent. The %
    // of the LIKE pattern is not in this text, so the %1 replacement touches the agent's code
    // alone.
    std::string sql = "SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\""
                      " FROM ZEPRA_FIN.REPRESENTANTE R JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                      " WHERE R.TIPO_AGENTE = 'P' AND R.Razao_Social Like :WordSearch AND NOT EXISTS (SELECT 1 FROM"
                      " ZEPRA_FIN.SUPLENTE S WHERE S.CODIGO_SUPLENTE = R.CODIGO_REPRESENTANTE"
                      " AND S.CODIGO_REPRESENTANTE = %1) ORDER BY R.RAZAO_SOCIAL";
    Substitui(sql, CodigoTexto(Agente()));
    cadastro::Pesquisa(ds, Edits.at(campo), sql, 1, {}, [this, campo] { Saida(campo); });
}

void TF_Entidade2_Representante_Detalhe_Suplente::Saida(const std::string& campo)
{
    db::TQuery& q = Query();
    if (!edicao::Editando(q)) return;
    db::TQuery s(kAlias);
    // Repeats the kind and entity conditions of the search, so a typed code must meet them too. An
    // empty code searches for 0.
    s.SQL.Add("SELECT R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL FROM ZEPRA_FIN.REPRESENTANTE R"
              " JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
              " WHERE R.CODIGO_REPRESENTANTE = :SUPLENTE AND R.TIPO_AGENTE = 'P'");
    s.ParamByName("SUPLENTE").AsFloat(Numero(q.FieldByName(campo)));
    s.Open();
    if (s.IsEmpty()) {
        ui::MessageDlg("Suplente Inválido !", ui::mtError, {ui::mbOK});
        // The abort leaves the rule at once, so the fields below are not overwritten with data of
        // an invalid substitute.
        rtl::Abort();
    }
    // The names are the same in both queries, so one list serves for reading and writing.
    for (const char* c : {"RAZAO_SOCIAL", "FONE", "FONE_CELULAR", "E_MAIL"})
        q.FieldByName(c).AsVariant(s.FieldByName(c).AsVariant());
}

// --- Categories -----------------------------------------------------------------------

TF_Entidade2_RepresentanteCateg::TF_Entidade2_RepresentanteCateg(QObject* owner)
    : TDialogoCategoria(AgenteAberto->Lista(laCategoria).ds, "F_Entidade2_RepresentanteCateg",
                        "Categorias do Representante", "ZEPRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
                        "CODIGO_REPRESENTANTE", "DBText_Descricao", "cbCategoriaPadrao")
{
    ui::SetOwner(this, owner);
}

// The code is held as a double, so it is rounded to the nearest whole number before it serves as
// the owner key: 41.9999 becomes 42, where a plain cast would give 41.
double TF_Entidade2_RepresentanteCateg::CodigoDono() const
{
    return double(std::llround(AgenteAberto->CodigoRepresentante()));
}
