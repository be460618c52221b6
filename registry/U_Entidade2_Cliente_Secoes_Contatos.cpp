// The customer form's grids typed into in place: commercial sections with
// their price tables and contact persons; and the SIF restrictions of a
// product line, whose dialog edits them.
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"

using namespace cadastro;

// Saves the pending customer before a child row is added, since that row carries the customer's
// code. Does nothing if the customer is not being edited.
void TF_Entidade2_Cliente::GravaClienteParaLinha()
{
    if (!Editando()) return;
    GravaCliente();
    // Saving may end the edit state. It is entered again so that the user can go on changing the
    // customer after adding the row.
    if (!Editando()) qryCliente.Edit();
}

// --- "Seções" ----------------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaSecoes()
{
    // The screen needs descriptions from two other tables, so the query is a join and writing goes
    // through the statements of Upd_Secao. Both joins are inner: a row without a matching section
    // or price table does not appear.
    Linhas(Q_Secao.SQL,
           {"SELECT /*PRG#4370*/ S.ID_SECAO_COMERCIAL_CLIENTE, S.ID_SECAO_COMERCIAL, S.CODIGO_CLIENTE,",
            "       S.SEQUENCIAL_TABELA_PRECO, SC.DESCRICAO DESCRICAO_SECAO, TP.NUMERO_TABELA,",
            "       TP.DESCRICAO DESCRICAO_TABELA",
            "  FROM ZEPRA_VEN.SECAO_COMERCIAL_CLIENTE S",
            "  JOIN ZEPRA_VEN.SECAO_COMERCIAL SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL",
            "  JOIN ZEPRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = S.SEQUENCIAL_TABELA_PRECO",
            " WHERE S.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY S.ID_SECAO_COMERCIAL_CLIENTE"});
    // Posting only changes the cached copy. The row goes further when AfterPost hands it to
    // GravaNaHora.
    Q_Secao.CachedUpdates = true;
    Linhas(Upd_Secao.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.SECAO_COMERCIAL_CLIENTE",
            "  (ID_SECAO_COMERCIAL_CLIENTE, ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO)",
            "VALUES (:ID_SECAO_COMERCIAL_CLIENTE, :ID_SECAO_COMERCIAL, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO)"});
    // The OLD_ parameter carries the key as it was read. The customer's code is not among the
    // changed columns, so an update cannot move a row to another customer.
    Linhas(Upd_Secao.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.SECAO_COMERCIAL_CLIENTE",
            "   SET ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO",
            " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE"});
    Linhas(Upd_Secao.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.SECAO_COMERCIAL_CLIENTE",
                                 " WHERE ID_SECAO_COMERCIAL_CLIENTE = :OLD_ID_SECAO_COMERCIAL_CLIENTE"});
    Q_Secao.SetUpdateObject(&Upd_Secao);
    // A row counts as blank only if both the section and the table number are missing; one of them
    // is enough to make it a started row.
    auto semLinha = [](db::TQuery& q) {
        return Vazio(q.FieldByName("ID_SECAO_COMERCIAL")) && Vazio(q.FieldByName("NUMERO_TABELA"));
    };
    // No second blank row.
    Q_Secao.BeforeInsert = [semLinha](db::TQuery& q) {
        // Tests the row the cursor is on before the insert. An empty list has no such row, so the
        // first insert passes.
        if (!q.IsEmpty() && semLinha(q)) rtl::Abort();
    };
    Q_Secao.AfterInsert = [this](db::TQuery& q) {
        // The key is taken as soon as the row opens, not when it is posted. The customer's code
        // comes from qryCliente, so the customer must have been saved first.
        q.FieldByName("ID_SECAO_COMERCIAL_CLIENTE").AsFloat(ProximoSequencial("zepra_ven.sq_secao_comercial_cliente"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    Q_Secao.BeforePost = [](db::TQuery& q) {
        // An incomplete row is refused without a message and stays open for typing.
        if (Vazio(q.FieldByName("ID_SECAO_COMERCIAL")) || Vazio(q.FieldByName("NUMERO_TABELA"))) rtl::Abort();
        // The user types the table's number, but the row stores its SEQUENCIAL_TABELA_PRECO. The
        // number is translated within CondicaoEmpresa at each post, so a changed number also
        // changes the stored key.
        q.FieldByName("SEQUENCIAL_TABELA_PRECO")
            .AsVariant(BuscaCampo("ZEPRA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA",
                                  CondicaoEmpresa(), q.FieldByName("NUMERO_TABELA").AsVariant()));
    };
    Q_Secao.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    dsSecao = Nomeado(new ui::TDataSource(this, &Q_Secao), "dsSecao");

    auto* raiz = new QVBoxLayout(TabSecoes);
    auto* l = new QHBoxLayout;
    raiz->addLayout(l, 1);
    DBGrid17 = Nomeado(new ui::TDBGrid(TabSecoes), "DBGrid17");
    DBGrid17->SetDataSource(dsSecao);
    DBGrid17->AddColumn("ID_SECAO_COMERCIAL", "Seção", 70);
    DBGrid17->AddColumn("DESCRICAO_SECAO", "Descrição", 220);
    DBGrid17->AddColumn("NUMERO_TABELA", "Tabela Preço", 90);
    DBGrid17->AddColumn("DESCRICAO_TABELA", "Descrição", 220);
    DBGrid17->SetEditable(true);
    DBGrid17->OnTitleClick = [this](ui::TColumn& c) { OrdenaGridPorColuna(*DBGrid17, c); };
    DBGrid17->OnColExit = [this](ui::TColumn& c) { DBGrid17ColExit(c); };
    // Sends the grid's key presses to the form's event filter.
    DBGrid17->installEventFilter(this);
    l->addWidget(DBGrid17, 1);
    const TLista secoes = CriaAcoesLista(
        TabSecoes, DBGrid17, "pnlSecoes", "PopupMenu17",
        {{&b_add_secao, "b_add_secao", "", "Adiciona", "Adiciona17", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&b_del_secao, "b_del_secao", "", "Exclui", "Exclui17", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(secoes.botoes);
    PopupMenu17 = secoes.menu;
    raiz->addWidget(Rotulo(TabSecoes, " <F3> - Pesquisa Seção e Tabela de Preço"));
    ui::Connect(b_add_secao, &QToolButton::clicked, this, [this] {
        if (!b_add_secao->isEnabled()) return;
        // The order matters: save the customer, point the list at it, then append. AfterInsert
        // reads the customer's code during Append.
        GravaClienteParaLinha();
        // The list may still be open for another code. If its parameter is 0 and the customer has
        // just been saved as 1500, the codes differ and AbreListas reopens both lists for 1500
        // before the row is added.
        if (Q_Secao.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
            AbreListas();
        Q_Secao.Append();
    });
    ui::Connect(b_del_secao, &QToolButton::clicked, this, [this] {
        if (b_del_secao->isEnabled()) ExcluiNaHora(Q_Secao);
    });
}

// Makes the grid work as an entry form. Leaving the section or table number fills the description
// beside it, and leaving the last column finishes the row and moves on to the next.
void TF_Entidade2_Cliente::DBGrid17ColExit(ui::TColumn& coluna)
{
    db::TQuery& q = Q_Secao;
    // With no row being edited, only leaving the last column has an effect; it passes on to the
    // append below.
    if (!edicao::Editando(q)) {
        if (coluna.FieldName != "DESCRICAO_TABELA") return;
    } else if (coluna.FieldName == "ID_SECAO_COMERCIAL") {
        q.FieldByName("DESCRICAO_SECAO")
            .AsVariant(BuscaCampo("ZEPRA_VEN.SECAO_COMERCIAL", "DESCRICAO", "ID_SECAO_COMERCIAL", "",
                                  q.FieldByName("ID_SECAO_COMERCIAL").AsVariant()));
        return;
    } else if (coluna.FieldName == "NUMERO_TABELA") {
        // The number is looked up within CondicaoEmpresa, the same condition BeforePost uses to
        // find the table's key.
        q.FieldByName("DESCRICAO_TABELA")
            .AsVariant(BuscaCampo("ZEPRA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA", CondicaoEmpresa(),
                                  q.FieldByName("NUMERO_TABELA").AsVariant()));
        return;
    } else if (coluna.FieldName != "DESCRICAO_TABELA") {
        return;
    }
    // Past the last column: back to the first, then the next row.
    DBGrid17->SetSelectedIndex(0);
    // From a row only being viewed, a new one is appended. A row in edit is posted if it has both
    // section and table number; with either missing it stays in edit, with the cursor back in the
    // first column.
    if (!edicao::Editando(q)) q.Append();
    else if (!Vazio(q.FieldByName("ID_SECAO_COMERCIAL")) && !Vazio(q.FieldByName("NUMERO_TABELA"))) q.Post();
}

// F3 opens the search that belongs to the selected column. The two description columns have none,
// so the key does nothing there.
void TF_Entidade2_Cliente::DBGrid17KeyDown(int Key)
{
    if (Key != Qt::Key_F3) return;
    ui::TColumn* coluna = DBGrid17->ColumnAt(DBGrid17->SelectedIndex());
    if (!coluna) return;
    db::TQuery& q = Q_Secao;
    if (coluna->FieldName == "ID_SECAO_COMERCIAL") {
        // The list shows and searches the description first, while the value that comes back is
        // the code, which is stored in the row.
        const rtl::Variant secao = F_PesquisaGlobal5->Open(
            "SELECT /*PRG#4370*/ DESCRICAO \"Descrição\", ID_SECAO_COMERCIAL \"Código\" FROM ZEPRA_VEN.SECAO_COMERCIAL",
            2, 1, 1, pgWordSearch, "");
        if (secao.IsNull()) return;
        // Reached only after a choice, so a cancelled search does not put the row into edit.
        if (!edicao::Editando(q)) q.Edit();
        q.FieldByName("ID_SECAO_COMERCIAL").AsVariant(secao);
        // The description is filled at once, without waiting for the column to be left.
        q.FieldByName("DESCRICAO_SECAO")
            .AsVariant(BuscaCampo("ZEPRA_VEN.SECAO_COMERCIAL", "DESCRICAO", "ID_SECAO_COMERCIAL", "", secao));
    } else if (coluna->FieldName == "NUMERO_TABELA") {
        const rtl::Variant numero = F_PesquisaGlobal5->Open(
            "SELECT /*PRG#4370*/ DESCRICAO \"Descrição\", NUMERO_TABELA \"Número\" FROM ZEPRA_VEN.TABELA_PRECO", 2, 1,
            1, pgWordSearch, "");
        if (numero.IsNull()) return;
        if (!edicao::Editando(q)) q.Edit();
        q.FieldByName("NUMERO_TABELA").AsVariant(numero);
        q.FieldByName("DESCRICAO_TABELA")
            .AsVariant(BuscaCampo("ZEPRA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA", CondicaoEmpresa(), numero));
    }
}

// --- "Contatos" --------------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaContatos()
{
    // Contacts work like the sections, but the rows come from a single table. Its customer
    // parameter is called CLIENTE here, not CODIGO_CLIENTE.
    Linhas(qryContatoCliente.SQL, {"SELECT /*PRG#4370*/ C.* FROM ZEPRA_FIN.CLIENTE_CONTATO C",
                                   " WHERE C.CODIGO_CLIENTE = :CLIENTE", " ORDER BY C.ID_CLIENTE_CONTATO"});
    qryContatoCliente.CachedUpdates = true;
    Linhas(updtContatoCliente.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.CLIENTE_CONTATO",
            "  (ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, DATA_ANIVERSARIO, TELEFONE, E_MAIL)",
            "VALUES (:ID_CLIENTE_CONTATO, :CODIGO_CLIENTE, :NOME, :DATA_ANIVERSARIO, :TELEFONE, :E_MAIL)"});
    Linhas(updtContatoCliente.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_CONTATO",
            "   SET NOME = :NOME, TELEFONE = :TELEFONE, E_MAIL = :E_MAIL, DATA_ANIVERSARIO = :DATA_ANIVERSARIO",
            " WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO"});
    Linhas(updtContatoCliente.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE_CONTATO WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO"});
    qryContatoCliente.SetUpdateObject(&updtContatoCliente);
    // The fields a contact cannot do without; the e-mail is optional. The handlers below capture
    // the array by value, as it ends with this method.
    const char* const obrigatorios[] = {"NOME", "DATA_ANIVERSARIO", "TELEFONE"};
    qryContatoCliente.BeforeInsert = [obrigatorios](db::TQuery& q) {
        if (q.IsEmpty()) return;
        // One filled field is enough to let the insert go on, so only a wholly blank row blocks
        // it. A contact with just a name passes here, but BeforePost still refuses to post it.
        for (const char* c : obrigatorios)
            if (!Vazio(q.FieldByName(c))) return;
        rtl::Abort();
    };
    qryContatoCliente.AfterInsert = [this](db::TQuery& q) {
        // As with the sections, key and customer code are set when the row opens, so the user
        // never has to type them.
        q.FieldByName("ID_CLIENTE_CONTATO").AsFloat(ProximoSequencial("zepra_fin.sq_cliente_contato"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    // Stricter than BeforeInsert: each of the three fields must be filled. The refusal is silent
    // and leaves the row open.
    qryContatoCliente.BeforePost = [obrigatorios](db::TQuery& q) {
        for (const char* c : obrigatorios)
            if (Vazio(q.FieldByName(c))) rtl::Abort();
    };
    qryContatoCliente.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    dsContatoCliente = Nomeado(new ui::TDataSource(this, &qryContatoCliente), "dsContatoCliente");

    auto* l = new QHBoxLayout(TabContatoCliente);
    DBGrid16 = Nomeado(new ui::TDBGrid(TabContatoCliente), "DBGrid16");
    DBGrid16->SetDataSource(dsContatoCliente);
    DBGrid16->AddColumn("NOME", "Contato", 220);
    DBGrid16->AddColumn("DATA_ANIVERSARIO", "Data Aniversário", 110);
    DBGrid16->AddColumn("TELEFONE", "Telefone", 110);
    DBGrid16->AddColumn("E_MAIL", "E-Mail", 200);
    DBGrid16->SetEditable(true);
    DBGrid16->installEventFilter(this);
    l->addWidget(DBGrid16, 1);
    const TLista contatos = CriaAcoesLista(
        TabContatoCliente, DBGrid16, "pnlContatos", "PopupMenu16",
        {{&SpeedButton27, "SpeedButton27", "", "Adiciona", "Adiciona16", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&SpeedButton28, "SpeedButton28", "", "Modifica", "Modifica16", "Modifica", QKeySequence(Qt::Key_Return)},
         {&SpeedButton29, "SpeedButton29", "", "Exclui", "Exclui16", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(contatos.botoes);
    PopupMenu16 = contatos.menu;
    ui::Connect(SpeedButton27, &QToolButton::clicked, this, [this] {
        if (!SpeedButton27->isEnabled()) return;
        // Same order as for the sections: the customer is saved and the list is opened for its
        // code before the row is appended.
        GravaClienteParaLinha();
        if (qryContatoCliente.ParamByName("CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
            AbreListas();
        qryContatoCliente.Append();
        // The new row is typed into at once, as "Modifica" lets it be.
        DBGrid16->setFocus();
        DBGrid16->SetSelectedIndex(0);
    });
    ui::Connect(SpeedButton28, &QToolButton::clicked, this, [this] {
        // A row already in edit is left as it is, and an empty list has nothing to modify.
        if (!SpeedButton28->isEnabled() || edicao::Editando(qryContatoCliente) || qryContatoCliente.IsEmpty()) return;
        qryContatoCliente.Edit();
        DBGrid16->setFocus();
        DBGrid16->SetSelectedIndex(0);
    });
    ui::Connect(SpeedButton29, &QToolButton::clicked, this, [this] {
        if (SpeedButton29->isEnabled()) ExcluiNaHora(qryContatoCliente);
    });
    // Goes through the button's click, so a double click meets the same checks and does nothing
    // while the button is disabled.
    ui::Connect(DBGrid16, &QAbstractItemView::doubleClicked, this, [this] { SpeedButton28->click(); });
}

// --- SIF restrictions of a product line ----------------------------------------------------------

void TF_Entidade2_Cliente::CriaRestricoesSIF()
{
    // CODIGO_SIF is read as text, so it is edited as a string; the insert and update statements
    // cast it back to a number. The list belongs to one product line, not to the whole customer.
    Linhas(Q_RestricaoSIFCliente.SQL,
           {"SELECT /*PRG#4370*/ R.ID_RESTRICAO_SIF_CLIENTE, R.CODIGO_CLIENTE, CAST(R.CODIGO_SIF AS VARCHAR(20)) CODIGO_SIF,",
            "       R.ID_LINHA_CLIENTE",
            "  FROM ZEPRA_VEN.RESTRICAO_SIF_CLIENTE R", " WHERE R.ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE",
            " ORDER BY R.ID_RESTRICAO_SIF_CLIENTE"});
    Q_RestricaoSIFCliente.CachedUpdates = true;
    Linhas(UPD_RestricaoSIFCliente.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.RESTRICAO_SIF_CLIENTE",
            "  (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF, ID_LINHA_CLIENTE)",
            "VALUES (:ID_RESTRICAO_SIF_CLIENTE, :CODIGO_CLIENTE, CAST(:CODIGO_SIF AS NUMERIC), :ID_LINHA_CLIENTE)"});
    // Only the SIF code can change. Customer and product line are set at insertion and stay.
    Linhas(UPD_RestricaoSIFCliente.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.RESTRICAO_SIF_CLIENTE SET CODIGO_SIF = CAST(:CODIGO_SIF AS NUMERIC)",
            " WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE"});
    Linhas(UPD_RestricaoSIFCliente.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.RESTRICAO_SIF_CLIENTE",
                                               " WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE"});
    Q_RestricaoSIFCliente.SetUpdateObject(&UPD_RestricaoSIFCliente);
    Q_RestricaoSIFCliente.AfterInsert = [this](db::TQuery& q) {
        // The customer's code comes from the customer form's record, while the product line comes
        // from the query's own parameter. AbreRestricoesSIF must therefore have set that parameter
        // before a row is inserted.
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("ID_RESTRICAO_SIF_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_RESTRICAO_SIF_CLIENTE"));
        // The product line the list was opened for.
        q.FieldByName("ID_LINHA_CLIENTE").AsFloat(q.ParamByName("ID_LINHA_CLIENTE").AsFloat());
    };
    Q_RestricaoSIFCliente.BeforePost = [](db::TQuery& q) {
        // Unlike the grids above, a missing code is explained to the user before the post is
        // stopped.
        if (!Vazio(q.FieldByName("CODIGO_SIF"))) return;
        ui::MessageDlg("Atenção! É necessário informar o Código SIF.", ui::mtError, {ui::mbOK});
        rtl::Abort();
    };
    Q_RestricaoSIFCliente.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    dsRestricaoSIFCliente = Nomeado(new ui::TDataSource(this, &Q_RestricaoSIFCliente), "dsRestricaoSIFCliente");
    // Typing in a bound control does not start an edit by itself; the row has to be put into edit
    // or insert explicitly.
    dsRestricaoSIFCliente->AutoEdit = false;
}

// Closes before setting the parameter and opens again, so the rows are fetched for the new product
// line. That parameter then also supplies ID_LINHA_CLIENTE for new rows.
void TF_Entidade2_Cliente::AbreRestricoesSIF(double IdLinhaCliente)
{
    Q_RestricaoSIFCliente.Close();
    Q_RestricaoSIFCliente.ParamByName("ID_LINHA_CLIENTE").AsFloat(IdLinhaCliente);
    Q_RestricaoSIFCliente.Open();
}

// Reopens sections and contacts for the current customer. The add buttons compare the parameters
// set here with the customer's code to decide whether the lists must be reopened. SIF restrictions
// are not included, as they depend on a product line.
void TF_Entidade2_Cliente::AbreListas()
{
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    Q_Secao.Close();
    Q_Secao.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
    Q_Secao.Open();
    qryContatoCliente.Close();
    qryContatoCliente.ParamByName("CLIENTE").AsFloat(codigo);
    qryContatoCliente.Open();
}
