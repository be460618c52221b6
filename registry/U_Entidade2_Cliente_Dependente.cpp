// The dialog of one of the customer's dependants.
#include "registry/U_Entidade2_Cliente_Dependente.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/CheckDoc.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// Lets the user edit one dependant of the customer through controls bound to the dataset behind
// the customer form's FonteDependentes. The customer form, reached as cliente_, supplies that
// source and the CPF checker, so it has to outlive this dialog. Leaving the CPF field runs
// DBEdit3Exit, leaving the dialog while a row is in edit saves it through B_GravaClick, and
// FormClose has the customer form reopen its dependants. The destructor unhooks the controls from
// the shared source.
TF_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(TPaiDependente& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Dependente");
    setWindowTitle("Detalhe Dependentes");
    ui::TDataSource* ds = cliente.FonteDependentes();
    auto* form = new QFormLayout(Cliente);
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "NOME");
    AdrockDBDateTimeEdit1 = Nomeado(new ui::TcxDBDateEdit(Cliente), "AdrockDBDateTimeEdit1");
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField("DATA_NASCIMENTO");
    DBEdit3 = Edit(Cliente, "DBEdit3", ds, "CPF");
    DBEdit2 = Edit(Cliente, "DBEdit2", ds, "RG");
    form->addRow("Nome", DBEdit1);
    form->addRow("Data Nascimento", AdrockDBDateTimeEdit1);
    form->addRow("CPF", DBEdit3);
    form->addRow("RG", DBEdit2);
    // Each pair is the label shown and the value stored in the column, so a label may be reworded
    // freely while its value has to keep matching saved rows.
    rgSexo = Radio(Cliente, "rgSexo", "Sexo", ds, "SEXO", {{"Masculino", "M"}, {"Feminino", "F"}});
    rgGrauParentesco = Radio(Cliente, "rgGrauParentesco", "Grau Parentesco", ds, "GRAU_PARENTESCO",
                             {{"Filho(a)", "1"}, {"Pais", "2"}, {"Irmão(a)", "3"}, {"Avós", "4"}, {"Neto(a)", "5"},
                              {"Sobrinho(a)", "6"}, {"Conjuge", "7"}, {"Outros", "8"}});
    // The column holds inactivity, so "Ativo" stores 0 and "Inativo" stores 1.
    rgSituacao = Radio(Cliente, "rgSituacao", "Situação", ds, "INATIVO", {{"Ativo", "0"}, {"Inativo", "1"}});
    for (ui::TDBRadioGroup* r : {rgSexo, rgGrauParentesco, rgSituacao}) form->addRow(r);
    FirstTabField = DBEdit1;
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    resize(460, 420);
}

TF_Entidade2_Cliente_Dependente::~TF_Entidade2_Cliente_Dependente()
{
    // The source belongs to the customer form and lives on after this dialog, so each bound
    // control is detached before it is destroyed.
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(AdrockDBDateTimeEdit1),
                              static_cast<ui::TDBControl*>(DBEdit3), static_cast<ui::TDBControl*>(DBEdit2),
                              static_cast<ui::TDBControl*>(rgSexo), static_cast<ui::TDBControl*>(rgGrauParentesco),
                              static_cast<ui::TDBControl*>(rgSituacao)})
        c->SetDataSource(nullptr);
}

void TF_Entidade2_Cliente_Dependente::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Entidade2_Cliente_Dependente::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // Comes after the base close handling, so the list is reopened once the base has finished with
    // the row.
    cliente_.AbreDependentes();
}

void TF_Entidade2_Cliente_Dependente::B_SairClick(QObject* Sender)
{
    // A dependant being changed is saved on leaving.
    if (MainTable && MainTable->State() == db::dsEdit) return B_GravaClick(Sender);
    TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Entidade2_Cliente_Dependente::DBEdit3Exit(QObject*)
{
    // The check runs only where the parameter is exactly 1.
    if (LerParametro("VALIDAR_CNPJ_CPF").AsFloat() != 1) return;
    const std::string cpf = DBEdit3->text().toStdString();
    // A field without a digit counts as not filled in, even if it holds mask punctuation such as
    // dots and a dash, and passes.
    if (cpf.find_first_of("0123456789") == std::string::npos) return;
    // The checker is shared through the customer form, so the number is set immediately before
    // Valido is asked.
    cliente_.VerificaCPF().SetCPF(cpf);
    if (cliente_.VerificaCPF().Valido()) return;
    ui::MessageDlg("CPF inválido !", ui::mtError, {ui::mbOK});
    // Focus goes back only after the message is closed; leaving again with the same number repeats
    // the check.
    DBEdit3->setFocus();
}
