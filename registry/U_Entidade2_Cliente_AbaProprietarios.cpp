// The customer form's list of owners, the check run before an owner is
// posted, and the attachments button.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Proprietario.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include <cmath>
#include <memory>

#include "forms/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "registry/U_Entidade2_Cliente_Anexo.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

// Prepares the owners' query, its write statements and events, then the grid and the buttons that
// open the owner dialog. The checks hang on the query's BeforePost and not on a button, so they
// run for every post of the query, whether of a new or a changed owner.
void TF_Entidade2_Cliente::CriaProprietarios(QWidget* pagina)
{
    Linhas(Q_Entidade2_Proprietario.SQL,
           {"SELECT /*PRG#4358*/ * FROM ZEPRA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"});
    Q_Entidade2_Proprietario.CachedUpdates = true;
    const char* const colunas[] = {"ID_CLIENTE_PROPRIETARIO", "CODIGO_CLIENTE", "NOME", "CPF", "PERCENTUAL",
                                   "DATA_ENTRADA"};
    // The select reads every column of the table, but only the six named here are handed over for
    // writing. A further column that should be saved has to be added to this list.
    EscritaPorChave(Upd_Entidade2_Proprietario, "/*PRG#4358*/", "ZEPRA_FIN.CLIENTE_PROPRIETARIO", colunas);
    Q_Entidade2_Proprietario.SetUpdateObject(&Upd_Entidade2_Proprietario);
    // Two decimals are always shown, so 7.5 appears with a trailing zero; the stored value is not
    // rounded by this.
    Q_Entidade2_Proprietario.AfterOpen = [](db::TQuery& q) { q.FieldByName("PERCENTUAL").DisplayFormat = "##0.00"; };
    // The owner is tied to the customer by CODIGO_CLIENTE, which AbreProprietarios selects on. The
    // share starts at 0 and not at null, and the key is drawn before the user has typed anything.
    Q_Entidade2_Proprietario.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("ID_CLIENTE_PROPRIETARIO").AsFloat(ProximoSequencial("zepra_fin.sq_cliente_Proprietario"));
        q.FieldByName("PERCENTUAL").AsInteger(0);
    };
    Q_Entidade2_Proprietario.BeforePost = [this](db::TQuery& q) { Q_Entidade2_ProprietarioBeforePost(q); };
    DS_Entidade2_Proprietario = Nomeado(new ui::TDataSource(this, &Q_Entidade2_Proprietario), "DS_Entidade2_Proprietario");

    auto* l = new QHBoxLayout(pagina);
    DBGrid10 = Nomeado(new ui::TDBGrid(pagina), "DBGrid10");
    DBGrid10->ReadOnly = true;
    DBGrid10->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid10->SetDataSource(DS_Entidade2_Proprietario);
    DBGrid10->AddColumn("NOME", "Nome", 260);
    DBGrid10->AddColumn("CPF", "CPF/CNPJ", 130);
    DBGrid10->AddColumn("PERCENTUAL", "Percentual", 80);
    DBGrid10->OnTitleClick = [this](ui::TColumn& c) { OrdenaGridPorColuna(*DBGrid10, c); };
    l->addWidget(DBGrid10, 1);
    const TLista acoes = CriaAcoesLista(
        pagina, DBGrid10, "pnlProprietarios", "PopupMenu13",
        {{&B_ADICIONA2, "B_ADICIONA2", "", "Adiciona", "Adiciona13", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&B_MODIFICA2, "B_MODIFICA2", "", "Modifica", "Modifica13", "Modifica", QKeySequence(Qt::Key_Return)},
         {&B_EXCLUI2, "B_EXCLUI2", "", "Exclui", "Exclui13", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(acoes.botoes);
    PopupMenu13 = acoes.menu;
    ui::Connect(B_ADICIONA2, &QToolButton::clicked, this, [this] { B_ADICIONA2Click(B_ADICIONA2); });
    ui::Connect(B_MODIFICA2, &QToolButton::clicked, this, [this] { B_MODIFICA2Click(B_MODIFICA2); });
    ui::Connect(B_EXCLUI2, &QToolButton::clicked, this, [this] { B_EXCLUI2Click(B_EXCLUI2); });
    ui::Connect(DBGrid10, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_MODIFICA2->isEnabled()) B_MODIFICA2->click();
    });
}

// Loads the owners of the current customer. The parameter keeps the code the list was last read
// for, and B_ADICIONA2Click compares against it to see whether the list is still the right one.
void TF_Entidade2_Cliente::AbreProprietarios()
{
    Q_Entidade2_Proprietario.Close();
    Q_Entidade2_Proprietario.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_Entidade2_Proprietario.Open();
}

// Stores a customer in edit, makes sure the list belongs to that customer, and only then starts a
// new owner, because the insert copies the customer's code from qryCliente.
void TF_Entidade2_Cliente::B_ADICIONA2Click(QObject*)
{
    if (!B_ADICIONA2->isEnabled()) return;
    // An owner row needs the code of a stored customer, so a save that returns false ends the
    // action before the dialog opens.
    if (Editando() && !GravaCliente()) return;
    // A customer stored just now is the list's customer from here on.
    if (Q_Entidade2_Proprietario.ParamByName("CODIGO_CLIENTE").AsFloat() !=
        qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        AbreProprietarios();
    // A new owner has no share in the table yet, so there is nothing for the total check in
    // BeforePost to take out.
    old_percentual = 0;
    F_Entidade2_Cliente_Proprietario->NovoRegistro(Q_Entidade2_Proprietario);
    if (!Vazio(qryCliente.FieldByName("ID_TIPO_CADASTRO"))) AbreCredito();
}

void TF_Entidade2_Cliente::B_MODIFICA2Click(QObject*)
{
    if (!B_MODIFICA2->isEnabled() || Q_Entidade2_Proprietario.IsEmpty()) return;
    // The stored share must be noted before the dialog can change it. BeforePost subtracts it from
    // the table's sum, which still includes it; otherwise this owner would count twice.
    old_percentual = Q_Entidade2_Proprietario.FieldByName("PERCENTUAL").AsFloat();
    F_Entidade2_Cliente_Proprietario->AlteraRegistro(Q_Entidade2_Proprietario);
}

void TF_Entidade2_Cliente::B_EXCLUI2Click(QObject*)
{
    if (!B_EXCLUI2->isEnabled() || Q_Entidade2_Proprietario.IsEmpty()) return;
    F_Entidade2_Cliente_Proprietario->ExcluiRegistro(Q_Entidade2_Proprietario);
}

// Every refusal is an error with its message, so the dialog's save undoes
// its own part and keeps the owner in edit. Nothing here commits: the
// dialog's save does, once every check has passed.
void TF_Entidade2_Cliente::Q_Entidade2_ProprietarioBeforePost(db::TQuery& q)
{
    // The CPF and CNPJ checkers are members of the dialog, so the dialog must exist whenever an
    // owner is posted.
    TF_Entidade2_Cliente_Proprietario& d = *F_Entidade2_Cliente_Proprietario;
    const std::string cpf = q.FieldByName("CPF").AsString();
    if (LerParametro("validar_cnpj_cpf").AsFloat() == 1) {
        // A CPF has 11 digits and a CNPJ 14, so the trimmed length picks the test. Lengths 12 and
        // 13 are refused as a CNPJ, anything under 11, an empty document included, as a CPF; 11
        // goes to CheckCPF1 and 14 or more to CheckCGC1.
        const std::size_t tamanho = rtl::Trim(cpf).size();
        if (tamanho == 12 || tamanho == 13) throw rtl::Exception("CNPJ inválido !");
        if (tamanho < 11) throw rtl::Exception("CPF inválido !");
        if (tamanho == 11) {
            d.CheckCPF1.SetCPF(cpf);
            if (!d.CheckCPF1.Valido()) throw rtl::Exception("CPF inválido !");
        } else {
            d.CheckCGC1.SetCGC(cpf);
            if (!d.CheckCGC1.Valido()) throw rtl::Exception("CNPJ inválido !");
        }
    }
    // The checks from here on, against the customer's own document, the total share and other
    // customers, belong to this parameter. With any value but 1 the post goes ahead now.
    if (LerParametro("APROVACAO_LIMITE_CREDITO").AsFloat() != 1) return;

    // The entity's document is kept with its mask, the owner's without.
    if (!SoNumeros(cpf).empty() && SoNumeros(cpf) == SoNumeros(Entidade().FieldByName("CPF_CNPJ").AsString()))
        throw rtl::Exception("CPF/CNPJ Inválido !");

    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    {
        // The sum is read from the table, so it covers stored owners only; the share being posted
        // is added by hand. With 100 stored and one owner going from 40 to 50, the total is 100 -
        // 40 + 50 = 110, or 11000 hundredths, and the post is refused.
        db::TQuery s(kAlias);
        s.SQL.Add(" SELECT /*PRG#4358*/ SUM(percentual) percentual ");
        s.SQL.Add("   FROM ZEPRA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
        s.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
        s.Open();
        // In hundredths, so that 60 + 40 is exactly 100.
        const double total = std::round((s.FieldByName("percentual").AsFloat() - old_percentual +
                                         q.FieldByName("PERCENTUAL").AsFloat()) * 100);
        if (total > 10000) throw rtl::Exception("Percentual sobre participação Excede 100%");
        // A total below 100 only warns, since owners are entered one by one: a first owner with 60
        // gives 6000 and is still accepted.
        if (total < 10000) ui::MessageDlg("Percentual sobre participação não Excedeu 100%", ui::mtWarning, {ui::mbOK});
    }
    // Looks the document up among the owners of all customers, and joins the codes found into one
    // text such as "12, 57" for the question below.
    db::TQuery o(kAlias);
    o.SQL.Add("SELECT /*PRG#4358*/ CODIGO_CLIENTE FROM ZEPRA_FIN.CLIENTE_PROPRIETARIO WHERE CPF = :CPF");
    o.SQL.Add(" ORDER BY CODIGO_CLIENTE");
    o.ParamByName("CPF").AsString(cpf);
    o.Open();
    std::string clientes;
    for (; !o.Eof(); o.Next())
        clientes += (clientes.empty() ? "" : ", ") + o.FieldByName("CODIGO_CLIENTE").AsString();
    // Nobody else uses the document, so the post goes on without a question.
    if (clientes.empty()) return;
    // Only Yes lets the post continue. Any other answer reaches rtl::Abort, which stops it by an
    // exception that shows no message of its own.
    if (ui::MessageDlg("O sócio " + q.FieldByName("NOME").AsString() +
                           " é também sócio do(s) seguinte(s) cliente(s): " + clientes + "." +
                           " Deseja continuar o Cadastramento do mesmo?",
                       ui::mtInformation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        rtl::Abort();
}

void TF_Entidade2_Cliente::SpeedButton20Click(QObject*)
{
    if (!SpeedButton20->isEnabled()) return;
    // The attachments form is created anew for each click and owned by the pointer, so it is freed
    // when the modal run ends, also if that run throws.
    std::unique_ptr<TF_Entidade2_Cliente_Anexo> anexos(ui::CreateForm<TF_Entidade2_Cliente_Anexo>(*this));
    ui::ShowModal(*anexos);
}
