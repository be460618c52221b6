// The customer form's sales preferences on the real server: the price
// tables and their one default, the tables offered, the rebuild from a
// customer type on the standard table, the layout checks, the ICMS-ST box,
// the code lookups and the registry of price-table kinds.
#include "tests/registry/ClienteTeste.h"

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "registry/U_Tipo_Tabela.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Fixture for the sales-preference tests. It adds price tables, customer types and helpers to the
// base customer fixture; customer 600 is the one its queries look at. Two views of the database
// matter throughout: NaTransacao sees what the form has written but not yet committed, while
// Scalar sees committed data only.
class Entidade2ClienteVendas : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        // The base setup runs first, because the script below relies on the schema and connection
        // being ready.
        Entidade2Cliente::SetUp();
        // The price tables are chosen to tell the filters apart. Number 20 exists twice, as 8002
        // for company 1 and 8004 for company 2, so picking by number alone is ambiguous. 8003 is
        // cancelled, and 8005 and 8006 have a null flag, which must count as not cancelled. Type
        // 5002 names a table but does not use it as standard; 5003 uses the standard table but
        // names none.
        Exec(R"SQL(
            delete from zepra_fin.cliente_tabela_preco;
            delete from zepra_ven.tipo_tabela;
            delete from zepra_ven.layout_exp where id_layout_exp between 8100 and 8199;
            delete from zepra_ven.layout_arquivo_exp_rec where id_layout_arquivo_exp_rec between 8200 and 8299;
            delete from zepra_ven.tipo_faturamento where id_tipo_faturamento between 8300 and 8399;
            insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao,
                   cancelado)
            values (8001, 10, 1, 'VAREJO', 0), (8002, 20, 1, 'ATACADO', 0), (8003, 30, 1, 'ANTIGA', 1),
                   (8004, 20, 2, 'ATACADO FILIAL', 0), (8005, 40, 2, 'FILIAL', null), (8006, 50, 1, 'ESPECIAL', null);
            insert into zepra_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao,
                   utiliza_tabela_preco_padrao, sequencial_tabela_preco)
            values (5001, 2, 'SUPERMERCADO', 1, 8002), (5002, 3, 'AÇOUGUE', 0, 8001), (5003, 4, 'SEM TABELA', 1, null);
        )SQL");
    }

    // Lists the customer's linked tables as "table:default" pairs in id order, so "8002:1,8001:0"
    // means 8002 was added first and is the default. It reads inside the open transaction, so
    // uncommitted rows show up.
    static std::string Tabelas()
    {
        return NaTransacao("select string_agg(sequencial_tabela_preco || ':' || padrao, ','"
                           " order by id_cliente_tabela_preco) from zepra_fin.cliente_tabela_preco"
                           " where codigo_cliente = 600");
    }
    // Adds the table of that number through the lookup; the numbers offered.
    static std::string AdicionaTabela(TF_Entidade2_Cliente& f, int numero)
    {
        std::string oferecidos;
        ScriptedAnswers answers;
        // The script has to be registered before the click, since the click opens the lookup and
        // the callback acts on it while it is open.
        answers.Act([&](QDialog& d) {
            db::TQuery& p = *F_PesquisaGlobal5->Query;
            // Numbers are collected in query order and duplicates are kept, so tables of two
            // companies that share number 20 give "20;20;".
            for (p.First(); !p.Eof(); p.Next()) oferecidos += p.FieldByName("Código").AsString() + ";";
            // The dialog is accepted only when the wanted number is among the rows, so a table
            // that is not offered is never chosen by accident.
            if (p.Locate("Código", {rtl::Variant(numero)})) d.accept();
        });
        f.btnAdicionaTabelaPreco->click();
        return oferecidos;
    }
    // Ticks or unticks "Padrão" of a row of the grid.
    static void MarcaPadrao(TF_Entidade2_Cliente& f, int linha, bool marca)
    {
        // The tick goes through the grid's model with the check-state role, so the grid's own edit
        // handling runs instead of a direct field write. The column comes from the field's index
        // in the dataset, which requires the grid model to keep its columns in dataset field
        // order.
        ui::TDBGrid& g = *f.cxGridTabelaPrecoDBTableView1;
        const QModelIndex i = g.model()->index(linha, f.Q_TabelaPreco.FieldByName("PADRAO").Index());
        g.model()->setData(i, marca ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static std::vector<std::string> Mensagens(const ScriptedAnswers& a)
    {
        // Keeps plain messages only, dropping other kinds of dialog, in the order they were shown.
        std::vector<std::string> m;
        for (const ui::ShownDialog& s : a.Shown())
            if (s.kind == ui::ShownDialog::Message) m.push_back(s.text);
        return m;
    }
};

TEST_F(Entidade2ClienteVendas, OneDefaultPriceTable)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // A customer type on the standard table would make the buttons refuse, so nothing below would
    // mean anything without this.
    ASSERT_FALSE(f->V_UtilizaTabelaPrecoPadrao);
    f->PageControl1->setCurrentWidget(f->tsPreferencias);
    f->PgCtrl_Preferencias->setCurrentWidget(f->TabSheet4);
    const std::string segunda = "Atenção! Marque somente uma tabela de preço como padrão!";
    struct Passo {
        const char* nome;
        std::function<void()> acao;
        std::vector<std::string> mensagens;
        const char* linhas;
        db::TDataSetState estado;
    };
    // The steps share one form and must run in this order, as each starts from the rows the last
    // one left. Row 0 is 8002 and row 1 is 8001. Refusing the second default leaves row 1 in edit
    // with the database still at 0; unticking it again lets the row post. Unticking row 0 shows
    // that having no default at all is accepted, which then frees row 1 to take it.
    const Passo passos[] = {
        {"the first table becomes the default", [&] { AdicionaTabela(*f.cliente, 20); }, {}, "8002:1", db::dsBrowse},
        {"the second one does not", [&] { AdicionaTabela(*f.cliente, 10); }, {}, "8002:1,8001:0", db::dsBrowse},
        {"a second default is refused, the row left unposted", [&] { MarcaPadrao(*f.cliente, 1, true); }, {segunda},
         "8002:1,8001:0", db::dsEdit},
        {"the refused tick taken back", [&] { MarcaPadrao(*f.cliente, 1, false); }, {}, "8002:1,8001:0", db::dsBrowse},
        {"the default unticked", [&] { MarcaPadrao(*f.cliente, 0, false); }, {}, "8002:0,8001:0", db::dsBrowse},
        {"then another ticked", [&] { MarcaPadrao(*f.cliente, 1, true); }, {}, "8002:0,8001:1", db::dsBrowse},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        // A fresh recorder per step keeps one step's warning from being counted in the next.
        ScriptedAnswers answers;
        p.acao();
        EXPECT_EQ(Mensagens(answers), p.mensagens);
        EXPECT_EQ(Tabelas(), p.linhas) << "each change written at once";
        // The state separates a posted row (browse) from the refused one, which stays open for the
        // user to correct.
        EXPECT_EQ(f->Q_TabelaPreco.State(), p.estado);
        EXPECT_FALSE(f->Q_TabelaPreco.UpdatesPending());
    }
    EXPECT_EQ(f->Q_TabelaPreco.RecordCount(), 2);
    // Scalar does not see the two rows yet, which proves the form wrote them without committing.
    // After the commit the same rows become visible, with the customer's code on each.
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_tabela_preco"), "0") << "no commit of its own";
    Banco().Commit();
    EXPECT_EQ(Scalar("select string_agg(sequencial_tabela_preco || ':' || padrao || ':' || codigo_cliente, ','"
                     " order by id_cliente_tabela_preco) from zepra_fin.cliente_tabela_preco"),
              "8002:0:600,8001:1:600");

    SCOPED_TRACE("deleting asks, and is written at once");
    ScriptedAnswers answers;
    // Answers are used in order, one per question: the first click on delete gets No and must
    // change nothing, the second gets Yes.
    answers.Answer(ui::mrNo).Answer(ui::mrYes);
    // Makes 8002 the current row, so it is the one deleted and the default 8001 remains.
    f->Q_TabelaPreco.First();
    f->btnExcluiTabelaPreco->click();
    EXPECT_EQ(Tabelas(), "8002:0,8001:1");
    f->btnExcluiTabelaPreco->click();
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(Tabelas(), "8001:1");
    EXPECT_EQ(f->Q_TabelaPreco.RecordCount(), 1);
}

TEST_F(Entidade2ClienteVendas, ANewCustomerIsStoredBeforeItsFirstTable)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    // The status is required before the customer can be stored; the second half of this test
    // leaves it out to make the store fail.
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    // Number 30 is missing because that table is cancelled, and 20 appears once for each of the
    // two companies that have it.
    EXPECT_EQ(AdicionaTabela(*f.cliente, 10), "10;20;20;40;50;");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where codigo_cliente = 600"), "1");
    EXPECT_EQ(Tabelas(), "8001:1") << "the table carries the stored customer's code";
    // The row has moved from insert to edit: adding a table had to store the customer first so
    // that the link could carry its code.
    EXPECT_EQ(f->qryCliente.State(), db::dsEdit);

    SCOPED_TRACE("a customer row that cannot be stored adds nothing");
    // Drops the customer and link from the first half, so the zero count at the end speaks for the
    // second form alone.
    Banco().Rollback();
    TFormularios g = Abre();
    g->FormShow(g.cliente.get());
    ScriptedAnswers answers;
    g->btnAdicionaTabelaPreco->click();
    // The one dialog shown is the message about the missing status. The store is attempted before
    // the lookup opens, so a failure stops there.
    ASSERT_EQ(answers.Shown().size(), 1u) << "no lookup";
    EXPECT_EQ(answers.Shown()[0].text, "Atenção! Informe o campo Situação na aba Dados Pessoais.");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente_tabela_preco"), "0");
}

TEST_F(Entidade2ClienteVendas, TheTablesOffered)
{
    ClienteExistente();
    // Before the rows the sequence gives.
    Exec("insert into zepra_fin.cliente_tabela_preco values (1, 600, 8001, 1)");
    struct Caso {
        const char* nome;
        int descentralizada;
        int numero;
        const char* oferecidos;
        const char* linhas;
    };
    // 8001 is already linked, so number 10 is never offered. With the setting at 0, both tables
    // numbered 20 appear, plus 40 and 50. At 1, the tables of company 2 drop out and number 20
    // must resolve to 8002, not 8004. The added table gets 0 because 8001 is already the default.
    const Caso casos[] = {
        {"every company's tables but the cancelled and the linked", 0, 40, "20;20;40;50;", "8001:1,8005:0"},
        {"only the company's, the number resolved within it", 1, 20, "20;50;", "8001:1,8002:0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The setting is written before the form opens, so each case gets its own form working
        // under it.
        Exec("update zepra_ven.parametros set tabela_preco_descentralizada = " + std::to_string(c.descentralizada));
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        EXPECT_EQ(AdicionaTabela(*f.cliente, c.numero), c.oferecidos);
        EXPECT_EQ(Tabelas(), c.linhas);
        // Undoes the added link, so the next case starts again from 8001 alone.
        Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteVendas, ATypeOnTheStandardTableKeepsTheTables)
{
    // The two arguments extend the column list and the value list of the customer insert. Type
    // 5001 uses the standard table, which is what blocks the buttons here; the warning quotes its
    // code, 2, and not its key.
    ClienteExistente(", sequencial_tipo_cliente", ", 5001");
    Exec("insert into zepra_fin.cliente_tabela_preco values (9001, 600, 8002, 1)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_TRUE(f->V_UtilizaTabelaPrecoPadrao);
    const std::string aviso = "Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a "
                              "manutenção no Tipo de Cliente  2 - SUPERMERCADO";
    for (ui::TSpeedButton* b : {f->btnAdicionaTabelaPreco, f->btnExcluiTabelaPreco}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ScriptedAnswers answers;
        b->click();
        ASSERT_EQ(answers.Shown().size(), 1u) << "no lookup, no question";
        EXPECT_EQ(answers.Shown()[0].text, aviso);
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
        EXPECT_EQ(Tabelas(), "8002:1");
    }
    SCOPED_TRACE("the default cannot be changed in the grid");
    f->PageControl1->setCurrentWidget(f->tsPreferencias);
    f->PgCtrl_Preferencias->setCurrentWidget(f->TabSheet4);
    // The tick is attempted through the grid just as a user would do it, and both the field and
    // the stored row must still hold 1.
    MarcaPadrao(*f.cliente, 0, false);
    EXPECT_EQ(f->Q_TabelaPreco.FieldByName("PADRAO").AsInteger(), 1);
    EXPECT_EQ(Tabelas(), "8002:1");
    Banco().Rollback();
}

TEST_F(Entidade2ClienteVendas, TheStandardTableRebuildCommitsOnceAndThenChangesNothing)
{
    ClienteExistente();
    // Two links, one of them to a cancelled table and neither to 8002, so a rebuild has to remove
    // both and add a new one.
    Exec("insert into zepra_fin.cliente_tabela_preco values (9001, 600, 8001, 1), (9002, 600, 8003, 0)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Same listing as the fixture helper, but run through Scalar, so a change shows only once it
    // is committed.
    const std::string fora = "select string_agg(sequencial_tabela_preco || ':' || padrao, ','"
                             " order by id_cliente_tabela_preco) from zepra_fin.cliente_tabela_preco"
                             " where codigo_cliente = 600";
    SCOPED_TRACE("a type that does not use the standard table changes nothing");
    // Type 5002 names table 8001 but has the standard-table flag at 0. The flag decides, so both
    // links stay.
    f->AtualizaTabelaPrecoTipoCliente(600, 5002);
    EXPECT_EQ(Scalar(fora), "8001:1,8003:0");

    SCOPED_TRACE("a type on the standard table: its table alone, the default, committed");
    // Leaves an unsaved change in the customer row, so the rebuild is exercised while the form is
    // being edited.
    Valor(*f.cliente, "OBSERVACAO", "PENDENTE");
    f->AtualizaTabelaPrecoTipoCliente(600, 5001);
    EXPECT_EQ(Scalar(fora), "8002:1") << "seen from another connection";
    EXPECT_EQ(f->Q_TabelaPreco.RecordCount(), 1) << "reopened";
    EXPECT_EQ(f->Q_TabelaPreco.FieldByName("NUMERO_TABELA").AsInteger(), 20);
    // The row's id is kept as evidence: deleting and inserting the link again would draw a new id,
    // so an equal id after the second call proves the row was left alone.
    const std::string id = Scalar("select id_cliente_tabela_preco from zepra_fin.cliente_tabela_preco");

    SCOPED_TRACE("asked again, nothing is rebuilt");
    f->AtualizaTabelaPrecoTipoCliente(600, 5001);
    EXPECT_EQ(Scalar("select id_cliente_tabela_preco from zepra_fin.cliente_tabela_preco"), id);

    SCOPED_TRACE("a type on the standard table without a table leaves none");
    // Type 5003 has the flag set and a null table, so the old link is removed and none takes its
    // place. The aggregate over no rows comes back as an empty string.
    f->AtualizaTabelaPrecoTipoCliente(600, 5003);
    EXPECT_EQ(Scalar(fora), "");
    EXPECT_TRUE(f->Q_TabelaPreco.IsEmpty());
}

TEST_F(Entidade2ClienteVendas, LayoutChecks)
{
    Exec(R"SQL(
        insert into zepra_ven.layout_exp (id_layout_exp, descricao, ativo)
        values (8101, 'ETIQUETA CAIXA', 1), (8102, 'ETIQUETA VELHA', 0);
        insert into zepra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, expedicao, ativo)
        values (8201, 'EXPEDIÇÃO', 1, 1), (8202, 'INATIVO', 1, 0), (8203, 'RECEPÇÃO', 0, 1);
    )SQL");
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    struct Caso {
        const char* nome;
        ui::TDBEdit* edit;
        int codigo;
        const char* mensagem;
        const char* codigoDepois;
        const char* descricao;
    };
    // The cases hold plain character pointers into this string and the next, so both must outlive
    // the array.
    const std::string inativo = "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de "
                                "Layout Arquivo Expedição/Recepção!";
    const std::string recepcao = "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o "
                                 "Cadastro de Layout Arquivo Expedição/Recepção!";
    // The two layouts fail differently. A rejected label keeps the typed code and loses only its
    // description, as 8102 does; a rejected dispatch file loses both, as 8202 and 8203 do. An
    // empty message marks a case that must pass.
    const Caso casos[] = {
        {"an active label", f->DBE_LayoutEtiqueta, 8101, "", "8101", "ETIQUETA CAIXA"},
        {"a label missing", f->DBE_LayoutEtiqueta, 8199, "Layout (8199) inexistente! Por favor, verifique!", "8199",
         ""},
        {"an inactive label", f->DBE_LayoutEtiqueta, 8102,
         "O Layout (8102) encontra-se inativo! Por favor, verifique! ", "8102", ""},
        {"a dispatch file", f->DBEdit_LayoutExpedicao, 8201, "", "8201", "EXPEDIÇÃO"},
        {"a dispatch file missing", f->DBEdit_LayoutExpedicao, 8299,
         "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!", "", ""},
        {"an inactive one: \"A\"", f->DBEdit_LayoutExpedicao, 8202, inativo.c_str(), "", ""},
        {"one not for dispatch: \"B\"", f->DBEdit_LayoutExpedicao, 8203, recepcao.c_str(), "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The field name is held in a named string because the pointer taken from it is used until
        // the end of the loop body.
        const std::string campoEdit = c.edit->DataField();
        const char* campo = campoEdit.c_str();
        const char* descricao = c.edit == f->DBE_LayoutEtiqueta ? "LAYOUT_ETQ_CLIENTE_DESCRICAO" : "DESCRICAO_LAYOUT";
        // An old description is planted first, so an empty result shows that the check cleared it
        // and not that it was blank all along.
        Valor(*f.cliente, descricao, "ANTERIOR");
        Valor(*f.cliente, campo, c.codigo);
        ScriptedAnswers answers;
        // Calls the exit check directly instead of moving the focus, and records whether it
        // aborted. Abort and message go together: a refused code must do both, an accepted one
        // neither.
        const bool abortou = Aborta([&] { f->SaidaVendas(c.edit); });
        const std::string mensagem = c.mensagem;
        EXPECT_EQ(abortou, !mensagem.empty());
        EXPECT_EQ(Mensagens(answers), mensagem.empty() ? std::vector<std::string>{} : std::vector{mensagem});
        if (!mensagem.empty()) {
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
        }
        EXPECT_EQ(f->qryCliente.FieldByName(campo).AsString(), c.codigoDepois);
        EXPECT_EQ(f->qryCliente.FieldByName(descricao).AsString(), c.descricao);
    }

    SCOPED_TRACE("the label lookup offers the active layouts and describes the one chosen");
    std::string oferecidos;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& p = *F_PesquisaGlobal5->Query;
        for (p.First(); !p.Eof(); p.Next()) oferecidos += p.FieldByName("Código").AsString() + ";";
        if (p.Locate("Código", {rtl::Variant(8101)})) d.accept();
    });
    // Clears the code left by the cases above, so the values checked afterwards can only come from
    // the lookup.
    Valor(*f.cliente, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", rtl::Variant());
    f->Btn_LayoutEtiqueta->click();
    // Looks for single codes instead of comparing the whole list, because setup removes just the
    // 8100 to 8199 range and other layouts may exist in the database.
    EXPECT_NE(oferecidos.find("8101;"), std::string::npos);
    EXPECT_EQ(oferecidos.find("8102;"), std::string::npos);
    EXPECT_EQ(f->qryCliente.FieldByName("LAYOUT_ETQ_CLIENTE_EXPEDICAO").AsString(), "8101");
    EXPECT_EQ(f->qryCliente.FieldByName("LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString(), "ETIQUETA CAIXA");
    Banco().Rollback();
}

TEST_F(Entidade2ClienteVendas, CodeLookupsAndTheirDescriptions)
{
    Exec("insert into zepra_ven.tipo_faturamento (id_tipo_faturamento, descricao) values (8301, 'FATURAMENTO DIRETO')");
    Exec("insert into zepra_ven.tipo_tabela (id_tipo_tabela, descricao) values (8401, 'VENDA')");
    // Links the customer to kind 8401 from the start, so its description must already be there
    // when the form reads the row, with no exit check run.
    ClienteExistente(", id_tipo_tabela", ", 8401");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_EQ(f->qryCliente.FieldByName("DESCRICAO_TIPO_TABELA").AsString(), "VENDA") << "read with the row";

    SCOPED_TRACE("the billing type through its word-search lookup");
    ScriptedAnswers answers;
    // This lookup is a different dialog from the one used for price tables, and it must open in
    // word-search mode.
    answers.Act([&](QDialog& d) {
        EXPECT_TRUE(F_PesquisaGlobal->WordSearch);
        if (F_PesquisaGlobal->Query->Locate("Código", {rtl::Variant(8301)})) d.accept();
    });
    f->b_TipoFaturamento->click();
    EXPECT_EQ(f->qryCliente.FieldByName("ID_TIPO_FATURAMENTO").AsString(), "8301");
    EXPECT_EQ(f->qryCliente.FieldByName("DESCRICAO_TIPO_FATURAMENTO").AsString(), "FATURAMENTO DIRETO");

    struct Caso {
        const char* nome;
        ui::TDBEdit* edit;
        rtl::Variant codigo;
        const char* descricao;
    };
    // Empty codes are not treated alike: an empty price-table kind leaves the old description
    // standing, while an empty credit-analysis form or export file clears it. An unknown kind such
    // as 8499 clears it without a message being checked.
    const Caso casos[] = {
        {"a price-table kind", f->DBETIPOTAB, rtl::Variant(8401), "VENDA"},
        {"an unknown kind has no description", f->DBETIPOTAB, rtl::Variant(8499), ""},
        {"an empty kind keeps it", f->DBETIPOTAB, rtl::Variant(), "ANTERIOR"},
        {"a credit-analysis form", f->DBEditFormaAnaliseCredito, rtl::Variant(2), "ANÁLISE DE TERCEIROS"},
        {"an empty one clears it", f->DBEditFormaAnaliseCredito, rtl::Variant(), ""},
        {"an empty export file clears it", f->edtArquivoExportarFaturamento, rtl::Variant(), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Picks the description field that belongs to the edit under test, since the edit itself
        // names only its code field.
        const std::string descricao =
            c.edit == f->DBETIPOTAB ? "DESCRICAO_TIPO_TABELA"
                                    : (c.edit == f->DBEditFormaAnaliseCredito ? "DESC_FORMA_ANALISE_CREDITO"
                                                                              : "DESCRICAO_ARQUIVO_FATURAMENTO");
        Valor(*f.cliente, descricao.c_str(), "ANTERIOR");
        Valor(*f.cliente, c.edit->DataField().c_str(), c.codigo);
        f->SaidaVendas(c.edit);
        EXPECT_EQ(f->qryCliente.FieldByName(descricao).AsString(), c.descricao);
    }
    Banco().Rollback();
}

TEST_F(Entidade2ClienteVendas, UntickingTheICMSSTBoxResetsTheReason)
{
    // Starts ticked and with reason 1, so that unticking has something to reset.
    ClienteExistente(", calcula_icmsst_antecipado, motivo_icmsst_antecipado", ", 1, 1");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->PageControl1->setCurrentWidget(f->tsPreferencias);
    EXPECT_TRUE(f->RdG_MotivoAntecipacaoICMSST->isEnabled());
    EXPECT_EQ(f->RdG_MotivoAntecipacaoICMSST->ItemIndex(), 1) << "\"Envia Guia Paga\"";
    // One click has to do three things: store 0 in the box's field, put the reason back to 0 and
    // disable the group. Ticking again is only checked for enabling it.
    f->DBCkB_Calcula_Icmsst_Antecipado->click();
    EXPECT_EQ(f->qryCliente.FieldByName("CALCULA_ICMSST_ANTECIPADO").AsString(), "0");
    EXPECT_EQ(f->qryCliente.FieldByName("MOTIVO_ICMSST_ANTECIPADO").AsString(), "0");
    EXPECT_EQ(f->RdG_MotivoAntecipacaoICMSST->ItemIndex(), 0) << "\"Possui Liminar\"";
    EXPECT_FALSE(f->RdG_MotivoAntecipacaoICMSST->isEnabled());
    f->DBCkB_Calcula_Icmsst_Antecipado->click();
    EXPECT_TRUE(f->RdG_MotivoAntecipacaoICMSST->isEnabled());
    Banco().Rollback();
}

TEST_F(Entidade2ClienteVendas, PriceTableKindsFromTheCustomerForm)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Packs the row into one string: approval, permission, authority level ("-" when null), price
    // change, cost table, sales table, campaign. "00-1010" therefore means price changes allowed
    // and a sales table, all else off. It needs at most one row, which holds because setup empties
    // the table, and it sees committed data only.
    auto linha = [] {
        return Scalar("select descricao || '|' || necessita_aprovacao || necessita_permissao ||"
                      " coalesce(id_tipo_alcada::text, '-') || permitir_alterar_preco || tabela_custo ||"
                      " tabela_venda || campanha_venda from zepra_ven.tipo_tabela");
    };
    std::string exibido;
    ScriptedAnswers answers;
    // The whole sequence runs inside this callback, while the list is open. Each detail dialog or
    // question gets its own nested script, registered before the click that opens it.
    answers.Act([&](QDialog& d) {
        auto& lista = static_cast<TF_Tipo_Tabela&>(d);
        EXPECT_EQ(lista.windowTitle().toStdString(), "Tipos Tabela");
        db::TQuery& q = lista.Q_Tipo_Tabela;
        {
            SCOPED_TRACE("a new kind: a sales table that allows price changes");
            ScriptedAnswers dentro;
            dentro.Act([&](QDialog& e) {
                auto& det = static_cast<TF_Tipo_Tabela_Detalhe&>(e);
                EXPECT_EQ(det.windowTitle().toStdString(), "Detalhes Tipo Tabela");
                EXPECT_FALSE(det.DBCheckBox1->isChecked());
                EXPECT_TRUE(det.DBCheckBox3->isChecked());
                EXPECT_FALSE(det.chk_tabelaCusto->isChecked());
                EXPECT_FALSE(det.ckbCampanhaVenda->isChecked());
                EXPECT_TRUE(det.ckbTabelaVenda->isChecked());
                // The detail dialog edits the list's own query, so the description is set there
                // and saved by the dialog's button.
                q.FieldByName("DESCRICAO").AsString("ATACADO");
                det.B_Grava->click();
            });
            lista.B_Novo->click();
        }
        EXPECT_EQ(linha(), "ATACADO|00-1010") << "saved and committed";
        // Collects the texts the list displays for confirm, change, cost and sale, giving
        // "NãoSimNãoSim" for the new kind. They are compared after the dialog closes, so a
        // callback that never ran would fail too.
        exibido = q.FieldByName("CONFIRMAR").AsString() + q.FieldByName("ALTERACAO").AsString() +
                  q.FieldByName("CUSTO").AsString() + q.FieldByName("VENDA").AsString();
        {
            SCOPED_TRACE("changed: a cost table needing approval");
            ScriptedAnswers dentro;
            dentro.Act([&](QDialog& e) {
                auto& det = static_cast<TF_Tipo_Tabela_Detalhe&>(e);
                // Three clicks flip approval on, cost on and sale off. From "00-1010" this gives
                // "10-1100", with the price-change flag untouched.
                det.DBCheckBox1->click();
                det.chk_tabelaCusto->click();
                det.ckbTabelaVenda->click();
                det.B_Grava->click();
            });
            lista.B_Altera->click();
        }
        EXPECT_EQ(linha(), "ATACADO|10-1100");
        exibido += "," + q.FieldByName("CONFIRMAR").AsString() + q.FieldByName("ALTERACAO").AsString() +
                   q.FieldByName("CUSTO").AsString() + q.FieldByName("VENDA").AsString();
        {
            ScriptedAnswers dentro;
            dentro.Answer(ui::mrYes);
            lista.B_Exclui->click();
        }
        // With its one row deleted, the table yields an empty string, which also shows that the
        // deletion was committed.
        EXPECT_EQ(linha(), "");
    });
    f->b_cad_tipo_tabela->click();
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown()[0].form, "F_Tipo_Tabela");
    EXPECT_EQ(exibido, "NãoSimNãoSim,SimSimSimNão");
}

} // namespace
