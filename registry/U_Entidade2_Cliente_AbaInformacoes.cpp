// The customer form's tab of supplier information ("Informações").
#include "registry/U_Entidade2_Cliente.h"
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
// Builds the tab that lists a customer's suppliers on the left and, on the right, the values
// recorded for the supplier under the cursor. CriaInformacoes sets up queries, grids and buttons
// once; AbreFornecedores then loads the suppliers for the customer in qryCliente, and each scroll
// there reloads the values through AbreInformacoes. Adding, changing and deleting go through the
// F_Entidade2_Cliente_Informacao dialog and end by reopening both lists. Before a value row is
// posted, VerificaValorInformacao rejects a value that its type does not allow.
constexpr const char* kAlias = "Data_Base";
}

void TF_Entidade2_Cliente::CriaInformacoes()
{
    // CLIENTE_FORNECEDOR holds one row per value, so a supplier with three values would show three
    // times without DISTINCT.
    Linhas(Q_Entidade2_Fornecedor.SQL,
           {"SELECT /*PRG#4370*/ DISTINCT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL",
            "  FROM ZEPRA_FIN.CLIENTE_FORNECEDOR CF",
            "  JOIN ZEPRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR",
            " WHERE CF.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY F.CODIGO_FORNECEDOR"});
    // Ties the two lists together: moving to another supplier reopens the values with that
    // supplier's code.
    Q_Entidade2_Fornecedor.AfterScroll = [this](db::TQuery&) { AbreInformacoes(); };
    DS_Entidade2_Fornecedor = Nomeado(new ui::TDataSource(this, &Q_Entidade2_Fornecedor), "DS_Entidade2_Fornecedor");
    // The LEFT JOIN keeps values that have no entry in TIPO_INFORMACAO_VALOR; they appear with an
    // empty DESCRICAO_VALOR. An inner join would hide them from the grid.
    Linhas(Q_Entidade2_Informacao.SQL,
           {"SELECT /*PRG#4370*/ CF.*, T.DESCRICAO, F.RAZAO_SOCIAL, V.DESCRICAO DESCRICAO_VALOR",
            "  FROM ZEPRA_FIN.CLIENTE_FORNECEDOR CF",
            "  JOIN ZEPRA_FIN.TIPO_INFORMACAO T ON T.ID_TIPO_INFORMACAO = CF.ID_TIPO_INFORMACAO",
            "  JOIN ZEPRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CF.CODIGO_FORNECEDOR",
            "  LEFT JOIN ZEPRA_FIN.TIPO_INFORMACAO_VALOR V",
            "    ON V.VALOR = CF.VALOR AND V.ID_TIPO_INFORMACAO = CF.ID_TIPO_INFORMACAO",
            " WHERE CF.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CF.CODIGO_FORNECEDOR = :FORNECEDOR",
            " ORDER BY T.DESCRICAO"});
    // The query joins four tables, so its changes are cached and written through the statements of
    // Upd_Entidade2_Informacao, which touch CLIENTE_FORNECEDOR alone.
    Q_Entidade2_Informacao.CachedUpdates = true;
    Linhas(Upd_Entidade2_Informacao.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.CLIENTE_FORNECEDOR",
            "  (ID_CLIENTE_FORNECEDOR, CODIGO_CLIENTE, CODIGO_FORNECEDOR, ID_TIPO_INFORMACAO, VALOR)",
            "VALUES (:ID_CLIENTE_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_FORNECEDOR, :ID_TIPO_INFORMACAO, :VALOR)"});
    // Only VALOR is written back. A different supplier or type set on an existing row would not
    // reach the table; that takes a delete and a new row.
    Linhas(Upd_Entidade2_Informacao.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_FORNECEDOR SET VALOR = :VALOR",
            " WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"});
    Linhas(Upd_Entidade2_Informacao.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE_FORNECEDOR WHERE ID_CLIENTE_FORNECEDOR = :OLD_ID_CLIENTE_FORNECEDOR"});
    Q_Entidade2_Informacao.SetUpdateObject(&Upd_Entidade2_Informacao);
    // Fills the customer and the row's own key as soon as a row is inserted. The supplier, type
    // and value are not set here and must be in the row before it is posted, since InsertSQL binds
    // them too.
    Q_Entidade2_Informacao.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("ID_CLIENTE_FORNECEDOR").AsFloat(ProximoSequencial("zepra_fin.sq_cliente_Fornecedor"));
    };
    // Runs for inserted and changed rows alike; the check stops the post by raising, not by a
    // return value.
    Q_Entidade2_Informacao.BeforePost = [this](db::TQuery& q) { VerificaValorInformacao(q.FieldByName("VALOR").AsString()); };
    DS_Entidade2_Informacao = Nomeado(new ui::TDataSource(this, &Q_Entidade2_Informacao), "DS_Entidade2_Informacao");

    auto* l = new QHBoxLayout(TsInformacoes);
    auto* fornecedores = Nomeado(new QGroupBox("Fornecedores", TsInformacoes), "gbFornecedores");
    auto* lf = new QHBoxLayout(fornecedores);
    DBGrid11 = Nomeado(new ui::TDBGrid(fornecedores), "DBGrid11");
    DBGrid11->ReadOnly = true;
    DBGrid11->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid11->SetDataSource(DS_Entidade2_Fornecedor);
    DBGrid11->AddColumn("CODIGO_FORNECEDOR", "Fornec.", 60);
    DBGrid11->AddColumn("RAZAO_SOCIAL", "Razão Social", 200);
    DBGrid11->OnTitleClick = [this](ui::TColumn& c) { OrdenaGridPorColuna(*DBGrid11, c); };
    lf->addWidget(DBGrid11);
    l->addWidget(fornecedores, 1);
    auto* especificas = Nomeado(new QGroupBox("Informações Específicas", TsInformacoes), "gbInformacoesEspecificas");
    auto* le = new QHBoxLayout(especificas);
    DBGrid12 = Nomeado(new ui::TDBGrid(especificas), "DBGrid12");
    DBGrid12->ReadOnly = true;
    DBGrid12->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid12->SetDataSource(DS_Entidade2_Informacao);
    DBGrid12->AddColumn("DESCRICAO", "Informação", 160);
    DBGrid12->AddColumn("VALOR", "Valor", 100);
    DBGrid12->AddColumn("DESCRICAO_VALOR", "Descrição", 160);
    DBGrid12->OnTitleClick = [this](ui::TColumn& c) { OrdenaGridPorColuna(*DBGrid12, c); };
    le->addWidget(DBGrid12, 1);
    // Receives the addresses of the three button members, so it has to run before the signals
    // below are connected to those buttons.
    const TLista acoes = CriaAcoesLista(
        especificas, DBGrid12, "pnlInformacoes", "PopupMenu10",
        {{&B_Adiciona_Info_Especificas, "B_Adiciona_Info_Especificas", "", "Adiciona", "Adiciona10", "Adiciona",
          QKeySequence(Qt::Key_Insert)},
         {&B_modifica_Info_Especificas, "B_modifica_Info_Especificas", "", "Modifica", "Modifica10", "Modifica",
          QKeySequence(Qt::Key_Return)},
         {&B_Exclui_Info_Especificas, "B_Exclui_Info_Especificas", "", "Exclui", "Exclui10", "Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    le->addWidget(acoes.botoes);
    PopupMenu10 = acoes.menu;
    l->addWidget(especificas, 2);

    // Adding is the one action here that stores the customer first, because the other two need a
    // row that already exists.
    ui::Connect(B_Adiciona_Info_Especificas, &QToolButton::clicked, this, [this] {
        if (!B_Adiciona_Info_Especificas->isEnabled()) return;
        // The value carries the customer's code: a new customer is stored first.
        if (Editando() && !GravaCliente()) return;
        // The parameter still holds the code of the last opening. If that was 0 and the customer
        // has just been stored as 57, the lists are reopened for 57 before the dialog inserts into
        // them.
        if (Q_Entidade2_Informacao.ParamByName("CODIGO_CLIENTE").AsFloat() !=
            qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
            AbreFornecedores();
        F_Entidade2_Cliente_Informacao->HabilitaChave(true);
        F_Entidade2_Cliente_Informacao->NovoRegistro(Q_Entidade2_Informacao);
        // The new row may belong to a supplier not yet listed on the left, so the supplier list is
        // read again and not just the values.
        AbreFornecedores();
    });
    ui::Connect(B_modifica_Info_Especificas, &QToolButton::clicked, this, [this] {
        if (!B_modifica_Info_Especificas->isEnabled() || Q_Entidade2_Informacao.IsEmpty()) return;
        // The key is switched off for a change, in line with ModifySQL, which writes VALOR alone.
        F_Entidade2_Cliente_Informacao->HabilitaChave(false);
        F_Entidade2_Cliente_Informacao->AlteraRegistro(Q_Entidade2_Informacao);
        AbreFornecedores();
    });
    ui::Connect(B_Exclui_Info_Especificas, &QToolButton::clicked, this, [this] {
        if (!B_Exclui_Info_Especificas->isEnabled() || Q_Entidade2_Informacao.IsEmpty()) return;
        F_Entidade2_Cliente_Informacao->ExcluiRegistro(Q_Entidade2_Informacao);
        AbreFornecedores();
    });
    // Double-clicking a row goes through the button, so it obeys the same enabled state and the
    // same empty-list check.
    ui::Connect(DBGrid12, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_modifica_Info_Especificas->isEnabled()) B_modifica_Info_Especificas->click();
    });
}

// Reloads both lists for the current customer. Suppliers come first because AbreInformacoes takes
// its supplier from the row they stand on.
void TF_Entidade2_Cliente::AbreFornecedores()
{
    Q_Entidade2_Fornecedor.Close();
    Q_Entidade2_Fornecedor.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_Entidade2_Fornecedor.Open();
    // An empty list scrolls nowhere: the values follow it all the same.
    AbreInformacoes();
}

// Reloads the values for the current customer and supplier. It is called from the supplier list's
// scrolling as well as from AbreFornecedores, so it must not move that list itself.
void TF_Entidade2_Cliente::AbreInformacoes()
{
    Q_Entidade2_Informacao.Close();
    Q_Entidade2_Informacao.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    // With no supplier the parameter is null. In SQL a comparison with null matches no row, so the
    // value list opens empty instead of keeping the previous customer's values.
    Q_Entidade2_Informacao.ParamByName("FORNECEDOR")
        .Value(Q_Entidade2_Fornecedor.IsEmpty() ? rtl::Variant() : Q_Entidade2_Fornecedor.FieldByName("CODIGO_FORNECEDOR").AsVariant());
    // A null value carries no type of its own, so the type is stated explicitly.
    Q_Entidade2_Informacao.ParamByName("FORNECEDOR").DataType(db::ftFloat);
    Q_Entidade2_Informacao.Open();
}

// Checks the value against the list kept for its type. The type is read from the current row of
// Q_Entidade2_Informacao, so this works only while the row being posted is the current one.
void TF_Entidade2_Cliente::VerificaValorInformacao(const std::string& Valor)
{
    const double tipo = Q_Entidade2_Informacao.FieldByName("ID_TIPO_INFORMACAO").AsFloat();
    // Only a RESTRICAO_VALOR of 1 limits the values. A null becomes 0 through NVL, and the method
    // returns with any value accepted.
    if (BuscaCampo("ZEPRA_FIN.TIPO_INFORMACAO", "NVL(RESTRICAO_VALOR, 0)", "ID_TIPO_INFORMACAO", "", rtl::Variant(tipo))
            .AsFloat() != 1)
        return;
    db::TQuery v(kAlias);
    v.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_FIN.TIPO_INFORMACAO_VALOR");
    v.SQL.Add(" WHERE ID_TIPO_INFORMACAO = :ID_TIPO_INFORMACAO AND VALOR = :VALOR");
    v.ParamByName("ID_TIPO_INFORMACAO").AsFloat(tipo);
    v.ParamByName("VALOR").AsString(Valor);
    v.Open();
    // One matching row for this type and value is enough; the query selects a constant because
    // only its presence matters.
    if (!v.IsEmpty()) return;
    ui::MessageDlg("Valor inválido para este tipo de informação !", ui::mtError, {ui::mbOK});
    // Raises after the message, so the exception leaves BeforePost and the row is not posted.
    rtl::Abort();
}
