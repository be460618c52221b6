// The customer form's tab of dependants ("Dependentes").
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Dependente.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// Shows the customer's dependants in a read-only grid and sends adding, changing and deleting to a
// dialog that works on the same query. CriaDependentes sets up the SQL, the defaults, the grid and
// the buttons once. AbreDependentes then loads the rows of the current customer in qryCliente, and
// has to run again whenever that customer changes. Writes are cached and go through the three
// statements of Upd_Dependentes.
void TF_Entidade2_Cliente::CriaDependentes()
{
    // SEXO_DEPENDENTE and PARENTESCO exist only in this result, to give the grid words for the
    // stored codes. Neither CASE has an ELSE, so a code outside the list, such as 9 for the
    // kinship, shows as blank.
    Linhas(Q_Dependentes.SQL,
           {"SELECT /*PRG#4370*/ D.*,",
            "       (CASE D.SEXO WHEN 'M' THEN 'Masculino' WHEN 'F' THEN 'Feminino' END)::varchar(10) SEXO_DEPENDENTE,",
            "       (CASE D.GRAU_PARENTESCO WHEN 1 THEN 'Filho(a)' WHEN 2 THEN 'Pais' WHEN 3 THEN 'Irmão(a)'",
            "             WHEN 4 THEN 'Avós' WHEN 5 THEN 'Neto(a)' WHEN 6 THEN 'Sobrinho(a)' WHEN 7 THEN 'Conjuge'",
            "             WHEN 8 THEN 'Outros' END)::varchar(15) PARENTESCO",
            "  FROM ZEPRA_FIN.DEPENDENTES D", " WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY D.NOME"});
    Q_Dependentes.CachedUpdates = true;
    // DATE_TRUNC drops the time of day: a birth date entered with 14:30 is stored at 00:00. The
    // update does the same, so both ways of writing leave a plain day.
    Linhas(Upd_Dependentes.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.DEPENDENTES",
            "  (SEQUENCIAL_DEPENDENTES, CODIGO_CLIENTE, NOME, DATA_NASCIMENTO, SEXO, GRAU_PARENTESCO, RG, CPF, INATIVO)",
            "VALUES (:SEQUENCIAL_DEPENDENTES, :CODIGO_CLIENTE, :NOME,",
            "        DATE_TRUNC('DAY', CAST(:DATA_NASCIMENTO AS TIMESTAMP)), :SEXO, :GRAU_PARENTESCO, :RG, :CPF, :INATIVO)"});
    // The key is among the columns set, so the row is looked up by the OLD_ value, the one it had
    // when read.
    Linhas(Upd_Dependentes.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.DEPENDENTES",
            "   SET SEQUENCIAL_DEPENDENTES = :SEQUENCIAL_DEPENDENTES, CODIGO_CLIENTE = :CODIGO_CLIENTE, NOME = :NOME,",
            "       DATA_NASCIMENTO = DATE_TRUNC('DAY', CAST(:DATA_NASCIMENTO AS TIMESTAMP)), SEXO = :SEXO,",
            "       GRAU_PARENTESCO = :GRAU_PARENTESCO, RG = :RG, CPF = :CPF, INATIVO = :INATIVO",
            " WHERE SEQUENCIAL_DEPENDENTES = :OLD_SEQUENCIAL_DEPENDENTES"});
    Linhas(Upd_Dependentes.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.DEPENDENTES WHERE SEQUENCIAL_DEPENDENTES = :OLD_SEQUENCIAL_DEPENDENTES"});
    Q_Dependentes.SetUpdateObject(&Upd_Dependentes);
    Q_Dependentes.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("SEQUENCIAL_DEPENDENTES").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_DEPENDENTES"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        // A new dependant starts with values that the SELECT can word: "M" shows as "Masculino"
        // and 1 as "Filho(a)".
        q.FieldByName("SEXO").AsString("M");
        q.FieldByName("GRAU_PARENTESCO").AsInteger(1);
        // Zero keeps a new dependant out of the red rows, since the delegate below colours only
        // the value 1.
        q.FieldByName("INATIVO").AsInteger(0);
    };
    dsDependentes = Nomeado(new ui::TDataSource(this, &Q_Dependentes), "dsDependentes");

    auto* l = new QHBoxLayout(TsDependentes);
    DBGrid9 = Nomeado(new ui::TDBGrid(TsDependentes), "DBGrid9");
    DBGrid9->ReadOnly = true;
    DBGrid9->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid9->SetDataSource(dsDependentes);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"NOME", "Nome", 220}, {"DATA_NASCIMENTO", "Data Nascimento", 110}, {"SEXO_DEPENDENTE", "Sexo", 80},
        {"PARENTESCO", "Grau Parentesco", 110}, {"CPF", "CPF", 110}, {"RG", "RG", 100}};
    for (const auto& [campo, titulo, largura] : colunas) DBGrid9->AddColumn(campo, titulo, largura);
    // An inactive dependant in red; the selected row keeps the selection's colours.
    DBGrid9->setItemDelegate(new TEstiloLinhas(DBGrid9, [this](int linha, QStyleOptionViewItem& o) {
        if (o.state & QStyle::State_Selected) return;
        // FindField gives null instead of raising when the field is missing, which matters because
        // this runs while the grid is painting.
        const db::TField* inativo = Q_Dependentes.FindField("INATIVO");
        // The value is taken by the number of the row being painted, not from the current record,
        // which is usually another row.
        if (inativo && Q_Dependentes.RecordValue(linha, inativo->Index()).AsFloat() == 1)
            o.palette.setColor(QPalette::Text, Qt::red);
    }));
    l->addWidget(DBGrid9, 1);
    // Fills the three button members through their addresses, so it must come before the
    // connections below. Insert, Enter and Ctrl+Delete are the keys given for the three actions.
    const TLista acoes = CriaAcoesLista(
        TsDependentes, DBGrid9, "pnlDependentes", "PopupMenu9",
        {{&b_adiciona_dependente, "b_adiciona_dependente", "", "Adiciona", "Adiciona9", "Adiciona",
          QKeySequence(Qt::Key_Insert)},
         {&b_modifica_dependente, "b_modifica_dependente", "", "Modifica", "Modifica9", "Modifica",
          QKeySequence(Qt::Key_Return)},
         {&b_exclui_dependente, "b_exclui_dependente", "", "Exclui", "Exclui9", "Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(acoes.botoes);
    PopupMenu9 = acoes.menu;
    ui::Connect(b_adiciona_dependente, &QToolButton::clicked, this, [this] {
        if (!b_adiciona_dependente->isEnabled()) return;
        // A new customer is stored first, so its dependant carries its code.
        AcaoGrade(true, Q_Dependentes, [this](db::TQuery& q) {
            // When the customer was only just stored the query is still bound to another code. The
            // list is reopened for the new one before the dialog inserts into it.
            if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
                AbreDependentes();
            F_Entidade2_Cliente_Dependente->NovoRegistro(q);
        });
    });
    ui::Connect(b_modifica_dependente, &QToolButton::clicked, this, [this] {
        // Changing and deleting need a current row, so an empty list ends here without opening the
        // dialog.
        if (b_modifica_dependente->isEnabled() && !Q_Dependentes.IsEmpty())
            F_Entidade2_Cliente_Dependente->AlteraRegistro(Q_Dependentes);
    });
    ui::Connect(b_exclui_dependente, &QToolButton::clicked, this, [this] {
        if (b_exclui_dependente->isEnabled() && !Q_Dependentes.IsEmpty())
            F_Entidade2_Cliente_Dependente->ExcluiRegistro(Q_Dependentes);
    });
    // A double-click presses the button instead of calling the dialog, so it passes the same tests
    // for an enabled button and an empty list.
    ui::Connect(DBGrid9, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_modifica_dependente->isEnabled()) b_modifica_dependente->click();
    });
}

// The parameter is set between Close and Open so that the rows match the new code. Changes still
// in the cache are lost on closing.
void TF_Entidade2_Cliente::AbreDependentes()
{
    Q_Dependentes.Close();
    Q_Dependentes.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_Dependentes.Open();
}
