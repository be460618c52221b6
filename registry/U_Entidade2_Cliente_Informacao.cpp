// The dialog of one of the customer's information values towards a
// supplier.
#include "registry/U_Entidade2_Cliente_Informacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

// Two tables drive the dialog. The first creates an edit, a search button and a description text
// for each row and stores them in the members; the second then wires those members to their
// searches, so it has to come after the first.
TF_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(TPaiInformacao& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Informacao");
    setWindowTitle("Cliente Informações");
    ui::TDataSource* ds = cliente.FonteInformacoes();
    auto* g = new QGridLayout(Cliente);
    const struct {
        const char* caption;
        ui::TDBEdit** edit;
        const char* nome;
        const char* campo;
        ui::TSpeedButton** botao;
        const char* nomeBotao;
        ui::TDBEdit** texto;
        // Members are listed by address because the pointers are still unset here; the loop writes
        // the new widgets through them.
        const char* campoTexto;
    } linhas[] = {
        {"Código Fornecedor", &DBEdit1, "DBEdit1", "CODIGO_FORNECEDOR", &SpeedButton3, "SpeedButton3", &DBText1,
         "RAZAO_SOCIAL"},
        {"Tipo Informação", &DBEdit2, "DBEdit2", "ID_TIPO_INFORMACAO", &SpeedButton1, "SpeedButton1", &DBText2,
         "DESCRICAO"},
        {"Valor", &DBEdit3, "DBEdit3", "VALOR", &b_valor, "b_valor", &DBText3, "DESCRICAO_VALOR"},
    };
    int linha = 0;
    // Each pass fills one grid row: caption, edit, button and description in columns 0 to 3. The
    // description's object name comes from the edit, so DBText1 is named DBEdit1Descricao. The
    // event filter on each edit is what brings its keys to eventFilter.
    for (const auto& l : linhas) {
        g->addWidget(Rotulo(Cliente, l.caption), linha, 0);
        *l.edit = Edit(Cliente, l.nome, ds, l.campo);
        g->addWidget(*l.edit, linha, 1);
        *l.botao = Botao(Cliente, l.nomeBotao);
        g->addWidget(*l.botao, linha, 2);
        *l.texto = Texto(Cliente, (std::string(l.nome) + "Descricao").c_str(), ds, l.campoTexto);
        g->addWidget(*l.texto, linha++, 3);
        (*l.edit)->installEventFilter(this);
    }
    FirstTabField = DBEdit1;
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // The lookups: the first column comes back, the search is on the second.
    const struct {
        // These entries hold the pointers themselves, so the loop above must have created the
        // buttons and edits before this array is built.
        ui::TSpeedButton* botao;
        ui::TDBEdit* edit;
        const char* sql;
        void (TF_Entidade2_Cliente_Informacao::*saida)(QObject*);
    } pesquisas[] = {
        {SpeedButton3, DBEdit1,
         "SELECT /*PRG#4370*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZEPRA_MAT.FORNECEDOR"
         " WHERE RAZAO_SOCIAL Like :WordSearch ORDER BY RAZAO_SOCIAL",
         &TF_Entidade2_Cliente_Informacao::DBEdit1Exit},
        {SpeedButton1, DBEdit2,
         "SELECT /*PRG#4370*/ ID_TIPO_INFORMACAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.TIPO_INFORMACAO"
         " WHERE DESCRICAO Like :WordSearch ORDER BY DESCRICAO",
         &TF_Entidade2_Cliente_Informacao::DBEdit2Exit},
        {b_valor, DBEdit3,
         "SELECT /*PRG#4370*/ VALOR \"Valor\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.TIPO_INFORMACAO_VALOR"
         " WHERE DESCRICAO Like :WordSearch and id_tipo_informacao = :id_tipo_informacao ORDER BY VALOR",
         &TF_Entidade2_Cliente_Informacao::DBEdit3Exit},
    };
    // The handlers capture p by value. The array is gone once the constructor returns, and a
    // reference into it would dangle at the first click.
    for (const auto& p : pesquisas)
        ui::Connect(p.botao, &QToolButton::clicked, this, [this, p] {
            // After a choice the edit's own exit handler is called through saida, so a searched
            // code gets its description by the same path as a typed one.
            Pesquisa(cliente_.FonteInformacoes(), p.edit, p.sql, 1, "", [this, p] { (this->*p.saida)(p.edit); },
                     true, [this, p](db::TQuery& q) {
                         // Only the value search has the :id_tipo_informacao parameter. It takes
                         // the type from the current row, so the list offers the values of that
                         // type alone; binding it for the other two statements would name a
                         // parameter they don't have.
                         if (p.edit == DBEdit3)
                             q.ParamByName("id_tipo_informacao")
                                 .AsFloat(cliente_.Informacoes().FieldByName("ID_TIPO_INFORMACAO").AsFloat());
                     });
        });
    resize(520, 160);
}

// Detaches the six bound controls from the data source, which belongs to the customer's side and
// not to this dialog. The widgets themselves are still alive while this body runs.
TF_Entidade2_Cliente_Informacao::~TF_Entidade2_Cliente_Informacao()
{
    for (ui::TDBControl* c : std::initializer_list<ui::TDBControl*>{DBEdit1, DBText1, DBEdit2, DBText2, DBEdit3, DBText3})
        c->SetDataSource(nullptr);
}

// A key that TeclaPesquisa handles for one of the three edit and button pairs stops here; all
// other events go on to the base dialog.
bool TF_Entidade2_Cliente_Informacao::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit1, SpeedButton3}, {DBEdit2, SpeedButton1}, {DBEdit3, b_valor}}))
        return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// DBEdit3 and b_valor are left out on purpose: the value can be changed on an existing row, while
// the supplier and type that identify it cannot.
void TF_Entidade2_Cliente_Informacao::HabilitaChave(bool Habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, SpeedButton3, DBEdit2, SpeedButton1})
        w->setEnabled(Habilita);
}

void TF_Entidade2_Cliente_Informacao::FormShow(QObject* Sender)
{
    // A row in dsInsert opens the key fields; any other state, dsEdit included, locks them.
    HabilitaChave(cliente_.Informacoes().State() == db::dsInsert);
    // Must follow HabilitaChave, since it reads the enabled state just set. With the supplier
    // locked, the value becomes the first field.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1) : static_cast<QWidget*>(DBEdit3);
    TF_DetailGrid2::FormShow(Sender);
}

// Copies the supplier's name into the row's RAZAO_SOCIAL, which DBText1 shows. The code is read
// from the field, not from the edit's text.
void TF_Entidade2_Cliente_Informacao::DBEdit1Exit(QObject*)
{
    db::TQuery& q = cliente_.Informacoes();
    // Leaving the edit while the row is only being viewed must not write to it, so the handler
    // works in the edit and insert states alone.
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) return;
    q.FieldByName("RAZAO_SOCIAL")
        .AsVariant(BuscaCampo("ZEPRA_MAT.FORNECEDOR", "Razao_Social", "Codigo_Fornecedor", "",
                              q.FieldByName("CODIGO_FORNECEDOR").AsVariant()));
}

// Does the same for the information type: ID_TIPO_INFORMACAO is looked up and its text goes to
// DESCRICAO. The value's description is not refreshed here; DBEdit3Exit does that.
void TF_Entidade2_Cliente_Informacao::DBEdit2Exit(QObject*)
{
    db::TQuery& q = cliente_.Informacoes();
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) return;
    q.FieldByName("DESCRICAO")
        .AsVariant(BuscaCampo("ZEPRA_FIN.TIPO_INFORMACAO", "descricao", "id_tipo_informacao", "",
                              q.FieldByName("ID_TIPO_INFORMACAO").AsVariant()));
}

// A value has a meaning only within its type, so the lookup needs both. The text in DBEdit3 is the
// key, and the type narrows the search.
void TF_Entidade2_Cliente_Informacao::DBEdit3Exit(QObject*)
{
    db::TQuery& q = cliente_.Informacoes();
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) return;
    // For type 7 this gives "id_tipo_informacao = 7". The number is converted from an integer, so
    // no decimal part gets into the condition.
    const std::string condicao = "id_tipo_informacao = " + std::to_string(q.FieldByName("ID_TIPO_INFORMACAO").AsInteger());
    q.FieldByName("DESCRICAO_VALOR")
        .AsVariant(BuscaCampo("ZEPRA_FIN.TIPO_INFORMACAO_VALOR", "descricao", "valor", condicao,
                              rtl::Variant(DBEdit3->text().toStdString())));
    // Runs only for a row being edited or inserted, after its description has been filled.
    cliente_.VerificaValorInformacao(DBEdit3->text().toStdString());
}
