/*
 * Lays out the bound controls of the payee and account dialog and keeps them consistent with one
 * another. Every handler works on the current row of Contas(), reached through FornecedorAberto,
 * so the supplier form must exist before the dialog is built. Leaving the payee code looks that
 * supplier up, copies its data into the row, then runs the bank name lookup and the enabling
 * rules. The search buttons, also reachable with F3, end in the same exit handlers as typing a
 * code. Q_Aux is separate and only reads the document mask.
 */
#include "registry/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ChavePix.h"
#include "registry/FornecedorAberto.h"

TF_Entidade2_Fornecedor_ContasBancarias* F_Entidade2_Fornecedor_ContasBancarias = nullptr;

namespace {

using namespace cadastro;

} // namespace

TF_Entidade2_Fornecedor_ContasBancarias::TF_Entidade2_Fornecedor_ContasBancarias(QObject* owner)
    : Q_Aux("Data_Base")
{
    setObjectName("F_Entidade2_Fornecedor_ContasBancarias");
    setWindowTitle("Dados Financeiros");
    ui::SetOwner(this, owner);
    // The CASE returns one mask column for either kind of person; setarMascara binds TIPO_ENTIDADE
    // and opens the query each time the kind changes.
    Linhas(Q_Aux.SQL, {"SELECT /*PRG # 4371*/ CASE :TIPO_ENTIDADE WHEN 'J' THEN MASCARA_CNPJ",
                       "                     WHEN 'F' THEN MASCARA_CPF END MASCARA",
                       "  FROM ZEPRA.CONFIG_ZEPRA"});
    ui::TDataSource* ds = FornecedorAberto->DsContasFornecedor();
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    // Current grid row: the last widget of a row uses l++, so a control added to a row must go
    // before that one.
    int l = 0;
    chkTerceiro = Caixa(p, "chkTerceiro", "Terceiro(Favorecido)", ds, "BENEFICIARIO_TERCEIRO");
    g->addWidget(chkTerceiro, l++, 0, 1, 4);
    g->addWidget(Rotulo(p, "Favorecido"), l, 0);
    edtFavorecido = Edit(p, "edtFavorecido", ds, "CODIGO_FORNECEDOR", false);
    g->addWidget(edtFavorecido, l, 1);
    btnFavorecido = Nomeado(new ui::TSpeedButton("...", p), "btnFavorecido");
    g->addWidget(btnFavorecido, l++, 2);
    g->addWidget(Rotulo(p, "Razão"), l, 0);
    DBEdit6 = Edit(p, "DBEdit6", ds, "NOME");
    g->addWidget(DBEdit6, l++, 1, 1, 3);
    rdgTipo = Radio(p, "rdgTipo", "Tipo Favorecido", ds, "TIPO_PESSOA_FAVORECIDO",
                    {{"Pessoa Jurídica", "J"}, {"Pessoa Física", "F"}});
    g->addWidget(rdgTipo, l, 0, 1, 2);
    Label9 = Rotulo(p, "CNPJ", "Label9");
    g->addWidget(Label9, l, 2);
    edtCnpjCpf = Edit(p, "edtCnpjCpf", ds, "CNPJ_CPF_FAVORECIDO", false);
    g->addWidget(edtCnpjCpf, l++, 3);
    // Each pair is the caption and the value stored in the field. HabilitaCamposConta tests
    // positions, not values (PIX is index 2, Dados Bancários is index 4 below), so reordering
    // either list means changing that method too.
    rdgTipoFavorecido = Radio(p, "rdgTipoFavorecido", "Tipo", ds, "TIPO_CONTA",
                              {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}, {"PIX", "3"}});
    g->addWidget(rdgTipoFavorecido, l, 0, 1, 2);
    rdgTipoChavePix = Radio(p, "rdgTipoChavePix", "Tipo Chave Pix", ds, "TIPO_CHAVE",
                            {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"},
                             {"Dados Bancários", "05"}});
    g->addWidget(rdgTipoChavePix, l++, 2, 1, 2);
    g->addWidget(Rotulo(p, "Banco"), l, 0);
    DBEdit1 = Edit(p, "DBEdit1", ds, "CODIGO_BANCO", false);
    g->addWidget(DBEdit1, l, 1);
    b_pesquisaBanco = Nomeado(new ui::TSpeedButton("...", p), "b_pesquisaBanco");
    g->addWidget(b_pesquisaBanco, l, 2);
    DBText1 = Texto(p, "DBText1", ds, "NOME_BANCO");
    g->addWidget(DBText1, l++, 3);
    g->addWidget(Rotulo(p, "Agência"), l, 0);
    DBEdit2 = Edit(p, "DBEdit2", ds, "AGENCIA");
    g->addWidget(DBEdit2, l, 1);
    g->addWidget(Rotulo(p, "Dígito"), l, 2);
    DBEdit3 = Edit(p, "DBEdit3", ds, "DIGITO_AGENCIA");
    g->addWidget(DBEdit3, l++, 3);
    g->addWidget(Rotulo(p, "Conta"), l, 0);
    DBEdit4 = Edit(p, "DBEdit4", ds, "CONTA");
    g->addWidget(DBEdit4, l, 1);
    g->addWidget(Rotulo(p, "Dígito"), l, 2);
    DBEdit5 = Edit(p, "DBEdit5", ds, "DIGITO_CONTA");
    g->addWidget(DBEdit5, l++, 3);
    g->addWidget(Rotulo(p, "Chave Pix"), l, 0);
    MemoChavePix = Nomeado(new ui::TDBMemo(p), "MemoChavePix");
    MemoChavePix->SetDataSource(ds);
    MemoChavePix->SetDataField("CHAVE_PIX");
    MemoChavePix->setMaximumHeight(60);
    g->addWidget(MemoChavePix, l++, 1, 1, 3);
    rdgAtiva = Radio(p, "rdgAtiva", "Ativa", ds, "ATIVA", {{"Sim", "1"}, {"Não", "0"}});
    g->addWidget(rdgAtiva, l++, 0, 1, 2);
    // l is now one past the last used row; stretching that empty row keeps the controls packed at
    // the top.
    g->setRowStretch(l, 1);

    ui::Connect(chkTerceiro, &QCheckBox::clicked, this, [this] { chkTerceiroClick(chkTerceiro); });
    ui::Connect(rdgTipo, &ui::TRadioGroup::clicked, this, [this] { setarMascara(); });
    ui::Connect(rdgTipoFavorecido, &ui::TRadioGroup::clicked, this, [this] { HabilitaCamposConta(); });
    ui::Connect(rdgTipoChavePix, &ui::TRadioGroup::clicked, this, [this] { HabilitaCamposConta(); });
    ui::Connect(btnFavorecido, &QToolButton::clicked, this, [this] { btnFavorecidoClick(btnFavorecido); });
    ui::Connect(b_pesquisaBanco, &QToolButton::clicked, this, [this] { b_pesquisaBancoClick(b_pesquisaBanco); });
    edtFavorecido->OnExit = [this](QObject* s) { edtFavorecidoExit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    MemoChavePix->OnExit = [this](QObject* s) { MemoChavePixExit(s); };
    // The key type is passed as a function, so it is read from the row when needed and follows
    // later changes of rdgTipoChavePix or of the current row.
    pix::LigaMemo(*MemoChavePix, [this] { return Texto(Contas().FieldByName("TIPO_CHAVE")); });
    // Only these two edits are watched: they are the ones eventFilter pairs with a search button.
    edtFavorecido->installEventFilter(this);
    DBEdit1->installEventFilter(this);
    resize(520, 460);
}

TF_Entidade2_Fornecedor_ContasBancarias::~TF_Entidade2_Fornecedor_ContasBancarias()
{
    // The pointer is cleared only if it still names this instance, so destroying one dialog cannot
    // blank the pointer to another.
    if (F_Entidade2_Fornecedor_ContasBancarias == this) F_Entidade2_Fornecedor_ContasBancarias = nullptr;
}

// Asks the supplier form for the query on each call instead of keeping a reference;
// FornecedorAberto must not be null here.
db::TQuery& TF_Entidade2_Fornecedor_ContasBancarias::Contas() const
{
    return FornecedorAberto->ContasFornecedor();
}

// Guards the exit handlers and the clearing in chkTerceiroClick, so that merely tabbing through a
// row being viewed writes nothing to it.
bool TF_Entidade2_Fornecedor_ContasBancarias::Editando() const { return edicao::Editando(Contas()); }

bool TF_Entidade2_Fornecedor_ContasBancarias::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::TSpeedButton* botao = watched == edtFavorecido ? btnFavorecido : watched == DBEdit1 ? b_pesquisaBanco : nullptr;
        if (botao) {
            // The key is consumed even when the button is disabled, so F3 then does nothing
            // instead of reaching the base class.
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Entidade2_Fornecedor_ContasBancarias::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // The click signals fire on user action only, so the three rules are applied by hand to bring
    // the controls in line with the row being shown.
    chkTerceiroClick(chkTerceiro);
    setarMascara();
    HabilitaCamposConta();
}

// Switches between a payee typed by hand and one taken from the supplier table. Unticking drops
// the link to the other supplier but leaves the name and document in place, where they become
// editable. It also runs from FormShow, so showing a row in edit mode with the box unticked clears
// those three fields as well.
void TF_Entidade2_Fornecedor_ContasBancarias::chkTerceiroClick(QObject*)
{
    const bool terceiro = chkTerceiro->isChecked();
    if (!terceiro && Editando())
        for (const char* c : {"ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_FORNECEDOR"})
            Contas().FieldByName(c).Clear();
    // With a third party these come from the lookup in edtFavorecidoExit, so they can be read but
    // not typed over.
    for (ui::TDBEdit* e : {DBEdit6, edtCnpjCpf}) {
        e->setReadOnly(terceiro);
        Cor(e, !terceiro);
    }
    rdgTipo->setEnabled(!terceiro);
    edtFavorecido->setEnabled(terceiro);
    btnFavorecido->setEnabled(terceiro);
}

void TF_Entidade2_Fornecedor_ContasBancarias::edtFavorecidoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = Contas();
    const db::TField& codigo = q.FieldByName("CODIGO_FORNECEDOR");
    // An empty or zero code means no payee: the link is cleared quietly, with no lookup and no
    // message.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        for (const char* c : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"}) q.FieldByName(c).Clear();
        return;
    }
    // Only a supplier with SITUACAO 'A' is found. The column order here fixes the indexes given to
    // valor below: ID_ENTIDADE is 0, CGC is 2, CHAVE_PIX is 11. A column inserted in the middle
    // shifts all that follow.
    const std::unique_ptr<db::TParams> f =
        BuscaCampos("ZEPRA_MAT.FORNECEDOR",
                    "ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
                    "CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, FORMA_LANCAMENTO, TIPO_CHAVE, CHAVE_PIX",
                    "CODIGO_FORNECEDOR", "SITUACAO = 'A'", codigo.AsVariant());
    if (!f) {
        // The code itself is cleared too, so the next exit takes the empty path above and does not
        // repeat the warning.
        for (const char* c : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
                              "CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "CONTA", "DIGITO_AGENCIA", "DIGITO_CONTA"})
            q.FieldByName(c).Clear();
        ui::MessageDlg("Favorecido inválido, ou não ativo no Sistema!", ui::mtWarning, {ui::mbOK});
        // Must leave the method, because the lines below dereference f.
        rtl::Abort();
    }
    auto valor = [&f](int i) { return (*f)[i].AsString(); };
    q.FieldByName("ID_ENTIDADE_FAVORECIDO").AsString(valor(0));
    q.FieldByName("RAZAO_FAVORECIDO").AsString(valor(1));
    // NOME gets the same text as RAZAO_FAVORECIDO because DBEdit6 is bound to NOME.
    q.FieldByName("NOME").AsString(valor(1));
    q.FieldByName("CNPJ_CPF_FAVORECIDO").AsString(valor(2));
    q.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(valor(3));
    q.FieldByName("CODIGO_BANCO").AsString(valor(4));
    q.FieldByName("AGENCIA").AsString(valor(5));
    q.FieldByName("DIGITO_AGENCIA").AsString(valor(6));
    q.FieldByName("CONTA").AsString(valor(7));
    q.FieldByName("DIGITO_CONTA").AsString(valor(8));
    // Translates the supplier's payment form to this row's account type: "P" gives 3, the PIX
    // option of rdgTipoFavorecido, and any other value, empty included, gives 1, Conta Corrente.
    // Conta Poupança is never chosen here.
    q.FieldByName("TIPO_CONTA").AsInteger(valor(9) == "P" ? 3 : 1);
    q.FieldByName("TIPO_CHAVE").AsString(valor(10));
    q.FieldByName("CHAVE_PIX").AsString(valor(11));
    // The supplier lookup brings only the bank's code, so the name is fetched from it now; the
    // enabling rules follow because TIPO_CONTA and TIPO_CHAVE have just changed.
    DBEdit1Exit(DBEdit1);
    HabilitaCamposConta();
}

void TF_Entidade2_Fornecedor_ContasBancarias::DBEdit1Exit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = Contas();
    // A null code yields a null name, which wipes the name of the previous bank from the row.
    const rtl::Variant nome = q.FieldByName("CODIGO_BANCO").IsNull()
                                  ? rtl::Variant()
                                  : BuscaCampo("ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "",
                                               q.FieldByName("CODIGO_BANCO").AsVariant());
    q.FieldByName("NOME_BANCO").AsVariant(nome);
}

void TF_Entidade2_Fornecedor_ContasBancarias::MemoChavePixExit(QObject*)
{
    // pix::Saida returns a message only when it objects to the key for the current key type; the
    // abort then stops the exit from going on.
    if (auto m = pix::Saida(Texto(Contas().FieldByName("TIPO_CHAVE")), MemoChavePix->Text())) {
        ui::MessageDlg(*m, ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
}

// Decides which account controls apply. Conta Corrente or Poupança: bank fields on, key type and
// key off. PIX with Telefone: bank fields off, key on. PIX with Dados Bancários: bank fields on,
// key off, since the account itself identifies the payee.
void TF_Entidade2_Fornecedor_ContasBancarias::HabilitaCamposConta()
{
    const bool pixConta = rdgTipoFavorecido->ItemIndex() == 2;
    const bool dadosBancarios = rdgTipoChavePix->ItemIndex() == 4;
    const bool banco = !pixConta || dadosBancarios;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_pesquisaBanco),
                       static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit4),
                       static_cast<QWidget*>(DBEdit5)})
        w->setEnabled(banco);
    rdgTipoChavePix->setEnabled(pixConta);
    // A key type has no meaning outside PIX, so the selection is removed and not just greyed out.
    if (!pixConta) rdgTipoChavePix->SetItemIndex(-1);
    MemoChavePix->setEnabled(pixConta && !dadosBancarios);
    for (QWidget* w : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) Cor(w, w->isEnabled());
}

void TF_Entidade2_Fornecedor_ContasBancarias::setarMascara()
{
    // Anything other than "J", a null field included, is treated as a natural person.
    const bool juridica = Texto(Contas().FieldByName("TIPO_PESSOA_FAVORECIDO")) == "J";
    Label9->setText(juridica ? "CNPJ" : "CPF");
    Q_Aux.Close();
    Q_Aux.ParamByName("TIPO_ENTIDADE").AsString(juridica ? "J" : "F");
    Q_Aux.Open();
    // The mask belongs to the shared field, not to the edit, hence the Reload below to redraw the
    // text with it. With no configuration row the mask is emptied.
    if (db::TField* f = Contas().FindField("CNPJ_CPF_FAVORECIDO"))
        f->EditMask = Q_Aux.IsEmpty() ? std::string() : Q_Aux.FieldByName("MASCARA").AsString();
    Q_Aux.Close();
    edtCnpjCpf->Reload();
}

// Shared by both search buttons: sql lists the choices, campo receives the chosen code, and saida
// runs what leaving that field would run.
void TF_Entidade2_Fornecedor_ContasBancarias::Pesquisa(ui::TDBEdit* campo, const std::string& sql,
                                                       const std::function<void()>& saida)
{
    campo->setFocus();
    const rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (escolhido.IsNull()) return;
    // The row must be in edit mode before the code is written, and also because saida returns at
    // once when it is not.
    if (!Editando()) Contas().Edit();
    Contas().FieldByName(campo->DataField()).AsVariant(escolhido);
    campo->Reload();
    saida();
}

void TF_Entidade2_Fornecedor_ContasBancarias::btnFavorecidoClick(QObject*)
{
    Pesquisa(edtFavorecido,
             "SELECT /*PRG # 4371*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM "
             "ZEPRA_MAT.FORNECEDOR WHERE SITUACAO = 'A' ORDER BY CODIGO_FORNECEDOR",
             [this] { edtFavorecidoExit(edtFavorecido); });
}

void TF_Entidade2_Fornecedor_ContasBancarias::b_pesquisaBancoClick(QObject*)
{
    Pesquisa(DBEdit1,
             "SELECT /*PRG # 4371*/ CODIGO_BANCO \"Código\", NOME \"Descrição\" FROM ZEPRA_FIN.BANCO ORDER BY "
             "CODIGO_BANCO",
             [this] { DBEdit1Exit(DBEdit1); });
}
