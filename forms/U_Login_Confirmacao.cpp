/*
 * Checks a user name and password by opening a second database connection with them. B_OKClick
 * reaches the shared connection through Query1, takes over its parameters, puts in the typed name
 * and password and tries to open Database_Login; being connected is the whole proof. The result
 * stays in conectou and current_user, because the connection itself is closed again with the form.
 * Window activation and the user edit's loss of focus arrive as Qt events, which event and
 * eventFilter pass on to FormActivate and UsuarioExit.
 */
#include "forms/U_Login_Confirmacao.h"

#include <QEvent>
#include <QGridLayout>

#include "forms/CharCase.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"

namespace {

// Sets a "NAME=value" line of a parameter list: the first line of that name,
// or a new one at the end.
void DefineParametro(db::TStringList& lista, const std::string& nome, const std::string& valor)
{
    db::TStringList nova;
    const int i = lista.IndexOfName(nome);
    // Only the line at i is replaced, so the order is kept. A missing name gives a negative i,
    // which no j equals: everything is copied unchanged and the new line is appended below.
    for (int j = 0; j < lista.Count(); ++j)
        nova.Add(j == i ? nome + "=" + valor : lista[j]);
    if (i < 0) nova.Add(nome + "=" + valor);
    lista = nova;
}

} // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(QObject* owner) : Database_Login("Database_Senha")
{
    setObjectName("F_Login_Confirmacao");
    setWindowTitle("Login");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::SetOwner(this, owner);

    Image1 = new ui::TImage(Cliente);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(32, 32);
    Label1 = new QLabel("Digite o nome do usuário e a senha", Cliente);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("Usuário", Cliente);
    Label2->setObjectName("Label2");
    Label3 = new QLabel("Senha", Cliente);
    Label3->setObjectName("Label3");
    Usuario = new ui::TEdit(Cliente);
    Usuario->setObjectName("Usuario");
    MaiusculasAoDigitar(*Usuario);
    // The server tells capitals from small letters in passwords: the
    // password goes as it was typed.
    Senha = new ui::TEdit(Cliente);
    Senha->setObjectName("Senha");
    Senha->setEchoMode(QLineEdit::Password);
    auto* layout = new QGridLayout(Cliente);
    layout->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(Label1, 0, 1, 1, 2);
    layout->addWidget(Label2, 1, 1);
    layout->addWidget(Usuario, 1, 2);
    layout->addWidget(Label3, 2, 1);
    layout->addWidget(Senha, 2, 2);
    resize(300, 150);

    // No column of its row is read here: the query serves to reach the shared connection through
    // Query1->Database().
    Query1 = std::make_unique<db::TQuery>("Data_Base");
    Query1->SQL.Add("SELECT /*PRG #4760*/ * FROM DUAL");

    Usuario->installEventFilter(this);
}

TF_Login_Confirmacao::~TF_Login_Confirmacao()
{
    // Taken off before the base class tears down, so that a late focus-out no longer leads to
    // UsuarioExit.
    Usuario->removeEventFilter(this);
    Database_Login.Close();
}

void TF_Login_Confirmacao::B_OKClick(QObject* Sender)
{
    const std::string usuario = Usuario->text().toStdString();
    const std::string senha = Senha->text().toStdString();
    try {
        Query1->Open();
        // Closed first so that another try after a wrong password connects anew with the
        // parameters set below.
        Database_Login.Close();
        db::TDatabase& compartilhado = Query1->Database();
        // Changes go to this local list, which is handed to Database_Login only. Settings not
        // replaced below carry over from the shared connection.
        db::TStringList parametros = compartilhado.Params();
        DefineParametro(parametros, "SERVER NAME", compartilhado.ParamValue("SERVER NAME"));
        // Logins are names the server keeps in small letters, as it folds
        // every name written without quotes.
        DefineParametro(parametros, "USER NAME", Usuario->text().toLower().toStdString());
        DefineParametro(parametros, "PASSWORD", senha);
        Database_Login.SetParams(parametros);
        // Without a password the client library would take one from the
        // machine's password file: that would confirm nobody's typing.
        if (!senha.empty()) Database_Login.Open();
    } catch (...) {
    }
    // A refused login and an empty password both leave the connection closed and end in the same
    // message below.
    if (Database_Login.Connected()) {
        // The name is kept as the edit shows it, while the login used small letters: for ANA,
        // "ana" was sent and "ANA" is stored here.
        current_user = usuario;
        conectou = true;
        TFilter::B_OKClick(Sender);
        return;
    }
    // The form is not closed here, so the user can try again with the name still filled in.
    conectou = false;
    ui::MessageDlg("Senha e usuário não combinam !", ui::mtError, {ui::mbOK});
    Senha->setFocus(Qt::OtherFocusReason);
}

void TF_Login_Confirmacao::B_CancelaClick(QObject* Sender)
{
    TFilter::B_CancelaClick(Sender);
    conectou = false;
    Close();
}

void TF_Login_Confirmacao::FormShow(QObject* Sender)
{
    TFilter::FormShow(Sender);
    Query1->Open();
}

void TF_Login_Confirmacao::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    TFilter::FormClose(Sender, Action);
    // The confirmation connection lives only for the check.
    Database_Login.Close();
}

void TF_Login_Confirmacao::FormKeyPress(QObject*, char16_t& Key)
{
    // In place of the base's Enter rule: Enter confirms only from the password.
    QWidget* ativo = ActiveControl();
    // 13 is Enter and 27 is Esc. Key is set to 0 before the handler runs, marking the key as used.
    // Enter in the user edit matches neither branch and is left as it is.
    if (ativo == Senha && Key == 13) {
        Key = 0;
        B_OKClick(Senha);
    } else if ((ativo == Senha || ativo == Usuario) && Key == 27) {
        Key = 0;
        B_CancelaClick(ativo);
    }
}

void TF_Login_Confirmacao::FormActivate(QObject*)
{
    // Runs at each activation of the window, not just the first: a name typed before switching to
    // another window is replaced by the current user's.
    Usuario->setText(QString::fromStdString(UsuarioAtual()));
}

void TF_Login_Confirmacao::UsuarioExit(QObject*) { Usuario->setText(Usuario->text().toUpper()); }

bool TF_Login_Confirmacao::permiteClienteDevRomaneio()
{
    // Asks over the shared connection, so the answer does not depend on the login having been
    // confirmed. Both sides are trimmed and capitalised, so " ana " matches "ANA"; only the first
    // row counts, and a value other than 1 means false.
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT PERMITE_CLIENTE_DEV_ROMANEIO");
    q.SQL.Add("FROM ZEPRA_RH.FUNCIONARIO");
    q.SQL.Add("WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))");
    q.ParamByName("USUARIO").AsString(Usuario->text().toStdString());
    q.Open();
    return !q.IsEmpty() && q.Fields[0].AsFloat() == 1;
}

bool TF_Login_Confirmacao::event(QEvent* e)
{
    // The base class handles the event first and its answer is returned; the activation handler is
    // only an addition.
    const bool tratado = TFilter::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return tratado;
}

bool TF_Login_Confirmacao::eventFilter(QObject* watched, QEvent* e)
{
    // The event is watched, not consumed: it still goes on to the base filter, whose answer
    // decides.
    if (watched == Usuario && e->type() == QEvent::FocusOut)
        ui::Guard(this, [this] { UsuarioExit(Usuario); });
    return TFilter::eventFilter(watched, e);
}
