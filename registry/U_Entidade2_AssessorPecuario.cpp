/*
 * Edits the single commission row that an entity has as livestock adviser, in a dialog opened over
 * the entity form. The constructor builds the query with its cached writes, lays out the two code
 * fields and loads the row of the entity current in F_Entidade2_Detalhe, so that form and its
 * query must exist first. Showing the form puts the row in edit when the entity is active. Leaving
 * a code field or choosing from its lookup refreshes the description beside it. Saving and closing
 * both go through GravaDados, with the shared papel routines deciding when it is called.
 */
#include "registry/U_Entidade2_AssessorPecuario.h"
#include "registry/ControlesCadastro.h"
#include "registry/FormPapel.h"
#include "registry/U_Entidade2_Detalhe.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "forms/EdicaoRegistro.h"
#include "frame/U_ZEPRA.h"

// Set by the constructor and reset by the destructor, so it is null while no such form exists.
TF_Entidade2_AssessorPecuario* F_Entidade2_AssessorPecuario = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// The variable exists for its initializer: registering the form for teAssessorPecuario happens
// during static initialization, without a call from elsewhere.
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_AssessorPecuario>(teAssessorPecuario);

// Columns of ASSESSOR_PECUARIO that are written. The two descriptions in the query come from
// joined tables and must stay out of this list.
const char* const kColunas[] = {"ID_ASSESSOR_PECUARIO", "ID_ENTIDADE", "ID_TIPO_COMISSAO",
                                "ID_TIPO_FECHAMENTO_COMISSAO"};

// A code's description by its key, empty when none is registered.
rtl::Variant Descricao(const char* tabela, const char* chave, const db::TField& codigo)
{
    // A null or zero code gives an empty description without a trip to the database.
    if (NuloOuZero(codigo)) return {};
    db::TQuery q(kAlias);
    // Table and column names cannot be bound as parameters, so they are joined into the text from
    // the literals callers pass; the code itself is bound.
    q.SQL.Add(std::string("SELECT DESCRICAO FROM ") + tabela + " WHERE " + chave + " = :SEQUENCIAL");
    q.ParamByName("SEQUENCIAL").AsFloat(codigo.AsFloat());
    q.Open();
    return q.IsEmpty() ? rtl::Variant() : q.Fields[0].AsVariant();
}

} // namespace

TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(QObject* owner) : Q_AssessorPecuario(kAlias)
{
    setObjectName("F_Entidade2_AssessorPecuario");
    setWindowTitle(QString::fromUtf8("Entidade Assessor Pecuário"));
    ui::SetOwner(this, owner);
    F_Entidade2_AssessorPecuario = this;

    db::TQuery& q = Q_AssessorPecuario;
    // LEFT JOIN keeps the adviser's row when one or both types are still unset; an inner join
    // would hide it and the form would start a second row.
    Linhas(q.SQL, {"SELECT A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO,",
                   "       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, A.ID_TIPO_FECHAMENTO_COMISSAO,",
                   "       TF.DESCRICAO DESCRICAO_TIPO_FECHAMENTO", "  FROM ZEPRA_PEC.ASSESSOR_PECUARIO A",
                   "  LEFT JOIN ZEPRA_PEC.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO",
                   "  LEFT JOIN ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO TF",
                   "         ON TF.ID_TIPO_FECHAMENTO_COMISSAO = A.ID_TIPO_FECHAMENTO_COMISSAO",
                   " WHERE A.ID_ENTIDADE = :ENTIDADE"});
    // Posting keeps the change in the cache until the updates are applied. The statement joins
    // three tables, so the writes go through the update object, which targets ASSESSOR_PECUARIO
    // alone.
    q.CachedUpdates = true;
    q.SetUpdateObject(&UPD_Q_AssessorPecurario);
    EscritaPorChave(UPD_Q_AssessorPecurario, "", "ZEPRA_PEC.ASSESSOR_PECUARIO", kColunas);
    // A new row gets its key from the sequence and its owner from the entity open in the detail
    // form. Neither is shown for typing, so both have to be filled here.
    q.AfterInsert = [](db::TQuery& a) {
        a.FieldByName("ID_ASSESSOR_PECUARIO").AsFloat(ProximoSequencial("ZEPRA_PEC.SQ_ASSESSOR_PECUARIO"));
        a.FieldByName("ID_ENTIDADE")
            .AsVariant(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsVariant());
    };
    papel::GravarSegueLinha(*this, q);

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    DS_AssessorPecuario = Nomeado(new ui::TDataSource(this, &q), "DS_AssessorPecuario");
    ui::TDataSource* ds = DS_AssessorPecuario;
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    g->addWidget(Rotulo(p, "Assessor Pecuário"), 0, 0);
    // Bound to the entity's data source, not to the adviser's row, so the name appears even before
    // a row exists.
    DBText_Entidade = Texto(p, "DBText_Entidade", F_Entidade2_Detalhe->dsEntidade, "DESCRICAO_ENTIDADE");
    g->addWidget(DBText_Entidade, 0, 1, 1, 3);
    const std::tuple<int, const char*, ui::TDBEdit**, const char*, ui::TSpeedButton**, const char*, ui::TDBEdit**,
                     const char*, const char*, const char*>
        codigos[] = {
            {1, "Tipo Comissão", &DBEdit_TipoComissao, "DBEdit_TipoComissao", &sbPesquisaComissao,
             "sbPesquisaComissao", &DBText_TipoComissao, "DBText_TipoComissao", "ID_TIPO_COMISSAO",
             "DESCRICAO_TIPO_COMISSAO"},
            {2, "Tipo Fechamento", &DBEdit_TipoFechamento, "DBEdit_TipoFechamento", &SpeedButton1, "SpeedButton1",
             &DBText_TipoFechamento, "DBText_TipoFechamento", "ID_TIPO_FECHAMENTO_COMISSAO",
             "DESCRICAO_TIPO_FECHAMENTO"},
        };
    // The table carries addresses of the form's pointers; each pass creates the widgets, stores
    // them there and places them on grid line l. The exit handlers below need those pointers and
    // so come after the loop.
    for (const auto& [l, caption, edit, nomeEdit, botao, nomeBotao, texto, nomeTexto, campo, descricao] : codigos) {
        g->addWidget(Rotulo(p, caption), l, 0);
        *edit = Edit(p, nomeEdit, ds, campo, false);
        g->addWidget(*edit, l, 1);
        *botao = Botao(p, nomeBotao);
        g->addWidget(*botao, l, 2);
        *texto = Texto(p, nomeTexto, ds, descricao);
        g->addWidget(*texto, l, 3);
        (*edit)->installEventFilter(this);
    }
    g->setRowStretch(3, 1);
    g->setColumnStretch(3, 1);
    FirstTabField = DBEdit_TipoComissao;

    DBEdit_TipoComissao->OnExit = [this](QObject* s) { DBEdit_TipoComissaoExit(s); };
    DBEdit_TipoFechamento->OnExit = [this](QObject* s) { DBEdit_TipoFechamentoExit(s); };
    // The last argument runs the exit handler for the lookup, so a code picked from the list gets
    // its description just as a typed one does.
    ui::Connect(sbPesquisaComissao, &QToolButton::clicked, this, [this] {
        Pesquisa(DS_AssessorPecuario, DBEdit_TipoComissao,
                 "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_PEC.TIPO_COMISSAO"
                 " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO",
                 1, {}, [this] { DBEdit_TipoComissaoExit(DBEdit_TipoComissao); });
    });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        Pesquisa(DS_AssessorPecuario, DBEdit_TipoFechamento,
                 "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                 " FROM ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO",
                 1, {}, [this] { DBEdit_TipoFechamentoExit(DBEdit_TipoFechamento); });
    });
    papel::SemNovo(*this);
    resize(560, 200);

    // The parameter takes effect on opening, so the query is closed, given the entity and opened
    // last, when the update object and AfterInsert are already in place.
    q.Close();
    q.ParamByName("ENTIDADE").AsFloat(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    q.Open();
}

TF_Entidade2_AssessorPecuario::~TF_Entidade2_AssessorPecuario()
{
    // Resets the global only when it still points here; a form created later may have taken it
    // over.
    if (F_Entidade2_AssessorPecuario == this) F_Entidade2_AssessorPecuario = nullptr;
}

bool TF_Entidade2_AssessorPecuario::Editando() const { return edicao::Editando(Q_AssessorPecuario); }

bool TF_Entidade2_AssessorPecuario::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit_TipoComissao, sbPesquisaComissao}, {DBEdit_TipoFechamento, SpeedButton1}}))
        return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_AssessorPecuario::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    const bool ativa = F_Entidade2_Detalhe->qryEntidade.FieldByName("ATIVA").AsFloat() != 0;
    // In edit from the start, a new row when there is none; an inactive
    // entity's row is only viewed, so closing it neither asks nor writes.
    if (ativa && !Editando()) DS_AssessorPecuario->Edit();
    papel::Habilita(*this, ativa);
    // The focus is moved only for an editable row and a visible field.
    if (ativa && DBEdit_TipoComissao->isVisible()) DBEdit_TipoComissao->setFocus();
}

void TF_Entidade2_AssessorPecuario::DBEdit_TipoComissaoExit(QObject*)
{
    // While the row is only viewed, leaving the field must not write the description into it.
    if (!Editando()) return;
    Q_AssessorPecuario.FieldByName("DESCRICAO_TIPO_COMISSAO")
        .AsVariant(Descricao("ZEPRA_PEC.TIPO_COMISSAO", "ID_TIPO_COMISSAO",
                             Q_AssessorPecuario.FieldByName("ID_TIPO_COMISSAO")));
}

void TF_Entidade2_AssessorPecuario::DBEdit_TipoFechamentoExit(QObject*)
{
    if (!Editando()) return;
    Q_AssessorPecuario.FieldByName("DESCRICAO_TIPO_FECHAMENTO")
        .AsVariant(Descricao("ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO", "ID_TIPO_FECHAMENTO_COMISSAO",
                             Q_AssessorPecuario.FieldByName("ID_TIPO_FECHAMENTO_COMISSAO")));
}

bool TF_Entidade2_AssessorPecuario::GravaDados() { return papel::Grava(Q_AssessorPecuario, teAssessorPecuario, nullptr); }

void TF_Entidade2_AssessorPecuario::B_NovoClick(QObject*) {}

void TF_Entidade2_AssessorPecuario::B_GravaClick(QObject*)
{
    papel::Salva(*this, Q_AssessorPecuario, [this] { return GravaDados(); });
}

// Only sets the result. What is still pending is dealt with in FormClose.
void TF_Entidade2_AssessorPecuario::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_AssessorPecuario::FormClose(QObject*, ui::TCloseAction& Action)
{
    // The same save step as the button's, handed over as a callback, so both ways of saving stay
    // identical.
    papel::Fecha(Q_AssessorPecuario, [this] { return GravaDados(); }, Action);
}
