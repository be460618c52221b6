// The supplier row's fields as they are left or chosen: the PIX key, the
// bank data and the payment form, the reception modes and their models,
// the accounting codes.
#include "registry/U_Entidade2_Fornecedor.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ChavePix.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// --- Registration, payment and reception fields -----------------------------------------

void TF_Entidade2_Fornecedor::MemoChavePixExit(QObject*)
{
    // The box's text goes into the row first, because the check below reads CHAVE_PIX from the
    // field and would otherwise judge the key as it stood before this edit.
    MemoChavePix->UpdateRecord();
    const std::string tipo = Texto(qryFornecedor.FieldByName("TIPO_CHAVE"));
    // The result is empty for an acceptable key and holds the error text otherwise, so the body
    // runs only on refusal. Key and type are judged together, both taken from the row.
    if (auto m = pix::Saida(tipo, qryFornecedor.FieldByName("CHAVE_PIX").AsString())) {
        ui::MessageDlg(*m, ui::mtError, {ui::mbOK});
        if (MemoChavePix->isEnabled() && MemoChavePix->isVisible()) MemoChavePix->setFocus();
        // Abort raises a silent exception, so whatever was waiting on this exit stops too; the
        // user has already seen the message.
        rtl::Abort();
    }
}

// Only item 1 of the supplier type opens the two inspection controls. With nothing chosen the
// index is -1, so both stay closed.
void TF_Entidade2_Fornecedor::HabilitaInspecao()
{
    const bool materiaPrima = rgTipoFornecedor->ItemIndex() == 1;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_SIF), static_cast<QWidget*>(cbOrgaoSanitario)}) {
        w->setEnabled(materiaPrima);
        Cor(w, materiaPrima);
    }
}

// Bank data are closed only when the payment form is item 2 and the key type is anything but item
// 4. For example, form 0 leaves them open whatever the key type, form 2 with key type 1 closes
// them, and form 2 with key type 4 opens them again.
void TF_Entidade2_Fornecedor::HabilitaDadosBancarios()
{
    const bool pixForma = rgFormaLancamento->ItemIndex() == 2;
    const bool dadosBancarios = rgTipoChave->ItemIndex() == 4;
    const bool banco = !pixForma || dadosBancarios;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Banco), static_cast<QWidget*>(b_Banco),
                       static_cast<QWidget*>(DBEdit_Agencia), static_cast<QWidget*>(DBEdit_DigitoAgencia),
                       static_cast<QWidget*>(DBEdit_Conta), static_cast<QWidget*>(DBEdit_DigitoConta)})
        w->setEnabled(banco);
    rgTipoChave->setEnabled(pixForma);
    // A key type has a meaning only for payment item 2, so the choice is dropped with the form.
    // The bank boxes are not affected, since any other form already opens them.
    if (!pixForma) rgTipoChave->SetItemIndex(-1);
    for (QWidget* w : {DBEdit_Banco, DBEdit_Agencia, DBEdit_DigitoAgencia, DBEdit_Conta, DBEdit_DigitoConta})
        Cor(w, banco);
}

void TF_Entidade2_Fornecedor::rgFormaLancamentoClick(QObject*)
{
    // The row must not keep a key type once its stored form is no longer "P". The test for an
    // empty field avoids touching a row that has nothing to clear.
    if (Editando() && Texto(qryFornecedor.FieldByName("FORMA_LANCAMENTO")) != "P" &&
        !Vazio(qryFornecedor.FieldByName("TIPO_CHAVE")))
        qryFornecedor.FieldByName("TIPO_CHAVE").Clear();
    HabilitaDadosBancarios();
}

void TF_Entidade2_Fornecedor::rgTipoChaveClick(QObject*)
{
    HabilitaDadosBancarios();
}

void TF_Entidade2_Fornecedor::cbFormaRecepcaoChange(QObject*)
{
    // The row must be in edit mode before the write, and AjustaModelosRecepcao does nothing on a
    // row that is not being edited.
    if (!Editando()) dsFornecedor->Edit();
    qryFornecedor.FieldByName("FORMA_RECEPCAO_PROD_MAT").AsVariant(cbFormaRecepcao->KeyValue());
    AjustaModelosRecepcao();
}

// Drops the models that do not fit the reception mode, each id together with its description. Mode
// "0" clears the label model, "1" and "4" clear the file model, and "2", "3" or no mode clear
// both; any other value clears neither.
void TF_Entidade2_Fornecedor::AjustaModelosRecepcao()
{
    if (!Editando()) return;
    const std::string modo = Texto(qryFornecedor.FieldByName("FORMA_RECEPCAO_PROD_MAT"));
    auto limpa = [this](std::initializer_list<const char*> campos) {
        for (const char* c : campos) qryFornecedor.FieldByName(c).Clear();
    };
    const bool arquivo = modo == "1" || modo == "4" || modo.empty() || modo == "2" || modo == "3";
    const bool etiqueta = modo == "0" || modo.empty() || modo == "2" || modo == "3";
    if (etiqueta) limpa({"ID_LAYOUT_ETIQUETA_TERCEIROS", "DESCRICAO_MODELO_ETIQUETA"});
    if (arquivo) limpa({"ID_LAYOUT_ARQUIVO_EXP_REC", "DESCRICAO_MODELO_ARQUIVO"});
}

void TF_Entidade2_Fornecedor::DBEdit_BancoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFornecedor;
    // Without a code the old bank name would stay beside an empty box, so it is cleared and no
    // lookup is made.
    if (Vazio(q.FieldByName("CODIGO_BANCO"))) {
        q.FieldByName("DESCRICAO_BANCO").Clear();
        return;
    }
    q.FieldByName("DESCRICAO_BANCO")
        .AsVariant(BuscaCampo("ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", q.FieldByName("CODIGO_BANCO").AsVariant()));
}

void TF_Entidade2_Fornecedor::DBEdit_LayoutExit(QObject*)
{
    // The description can be written only while the row is edited, so leaving the box while
    // browsing must do nothing.
    if (!Editando() || Vazio(qryFornecedor.FieldByName("ID_LAYOUT_ORDEM_COMPRA"))) return;
    qryFornecedor.FieldByName("LAYOUT_ORDEM_COMPRA")
        .AsVariant(BuscaCampo("Zepra_Mat.LayOut_Ordem_Compra", "descricao", "id_layout_ordem_compra", "",
                              qryFornecedor.FieldByName("ID_LAYOUT_ORDEM_COMPRA").AsVariant()));
}

void TF_Entidade2_Fornecedor::DBEdit_TipoExit(QObject*)
{
    if (!Editando() || Vazio(qryFornecedor.FieldByName("CODIGO_TIPO_FORNECEDOR"))) return;
    qryFornecedor.FieldByName("DESCRICAO")
        .AsVariant(BuscaCampo("Zepra_Mat.Tipo_Fornecedor", "descricao", "codigo_tipo_fornecedor", "",
                              qryFornecedor.FieldByName("CODIGO_TIPO_FORNECEDOR").AsVariant()));
}

// Accepts a file model only if it has a description and LayoutArquivo reports no refusal. A
// refused id is removed from the row before Abort, since nothing after Abort runs.
void TF_Entidade2_Fornecedor::DBEdit_ModeloArquivoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFornecedor;
    db::TField& id = q.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC");
    if (Vazio(id)) {
        q.FieldByName("DESCRICAO_MODELO_ARQUIVO").Clear();
        return;
    }
    const TLayoutArquivo layout = LayoutArquivo(id.AsFloat(), "RECEPCAO", "/*PRG # 4371*/");
    const rtl::Variant& descricao = layout.descricao;
    // The description is written before it is judged, with Null turned into an empty string. That
    // is why the branch below has only the id left to clear.
    q.FieldByName("DESCRICAO_MODELO_ARQUIVO").AsString(descricao.IsNull() ? std::string() : descricao.AsString());
    if (descricao.IsNull() || descricao.AsString().empty()) {
        DBEdit_ModeloArquivo->setFocus();
        ui::MessageDlg("O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!", ui::mtError, {ui::mbOK});
        id.Clear();
        rtl::Abort();
    }
    // A zero refusal code means the model is accepted. 'A' selects the message for an inactive
    // model, and any other code the one for a model of the wrong type.
    if (!layout.recusa) return;
    DBEdit_ModeloArquivo->setFocus();
    ui::MessageDlg(layout.recusa == 'A'
                       ? "O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo "
                         "Expedição/Recepção!"
                       : "O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de "
                         "Layout Arquivo Expedição/Recepção!",
                   ui::mtError, {ui::mbOK});
    // Here the description was found and is already in the row, so it has to go along with the id.
    id.Clear();
    q.FieldByName("DESCRICAO_MODELO_ARQUIVO").Clear();
    rtl::Abort();
}

// Checks the label model in two lookups, first that it has a description and then its active flag,
// so that each failure gets its own message.
void TF_Entidade2_Fornecedor::DBEdit_ModeloEtiquetaExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFornecedor;
    db::TField& id = q.FieldByName("ID_LAYOUT_ETIQUETA_TERCEIROS");
    if (Vazio(id)) {
        q.FieldByName("DESCRICAO_MODELO_ETIQUETA").Clear();
        return;
    }
    const rtl::Variant descricao = BuscaCampo("zepra_ven.layout_etiqueta_terceiros", "descricao",
                                              "id_layout_etiqueta_terceiros", "", id.AsVariant());
    q.FieldByName("DESCRICAO_MODELO_ETIQUETA").AsVariant(descricao);
    if (descricao.IsNull() || descricao.AsString().empty()) {
        DBEdit_ModeloEtiqueta->setFocus();
        ui::MessageDlg("Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!",
                       ui::mtError, {ui::mbOK});
        id.Clear();
        rtl::Abort();
    }
    const rtl::Variant ativo = BuscaCampo("zepra_ven.layout_etiqueta_terceiros let", "let.ativo",
                                          "let.id_layout_etiqueta_terceiros", "", id.AsVariant());
    // Only a flag equal to 0 refuses the model; a Null flag passes like a nonzero one.
    if (ativo.IsNull() || ativo.AsFloat() != 0) return;
    DBEdit_ModeloEtiqueta->setFocus();
    ui::MessageDlg("Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta "
                   "Terceiros!",
                   ui::mtError, {ui::mbOK});
    id.Clear();
    q.FieldByName("DESCRICAO_MODELO_ETIQUETA").Clear();
    rtl::Abort();
}

void TF_Entidade2_Fornecedor::DBEdit_ContaContabilExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFornecedor;
    if (Vazio(q.FieldByName("CONTA"))) {
        q.FieldByName("DESCRICAO_CONTA").Clear();
        return;
    }
    // The extra condition admits only active accounts without children that are also listed in
    // conta_contabil_fornecedor. Null can therefore mean a missing account or one that fails any
    // of these tests.
    const rtl::Variant descricao = BuscaCampo(
        "ZEPRA_FIS.Conta_Contabil", "Descricao", "CONTA",
        "pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0 and ativa = 1 and exists (select "
        "cc.codigo_conta_contabil from zepra_fis.conta_contabil_fornecedor cc where cc.codigo_conta_contabil = "
        "conta_contabil.codigo_conta_contabil) ",
        q.FieldByName("CONTA").AsVariant());
    if (descricao.IsNull()) {
        ui::MessageDlg("Conta não parametrizada, ou não existe no Brevalto", ui::mtWarning, {ui::mbOK});
        DBEdit_ContaContabil->setFocus();
        rtl::Abort();
    }
    // Reached only for an accepted account; after a refusal the typed number stays in the row for
    // correction.
    q.FieldByName("DESCRICAO_CONTA").AsVariant(descricao);
}

void TF_Entidade2_Fornecedor::DBEdit_HistoricoExit(QObject*)
{
    if (!Editando()) return;
    db::TQuery& q = qryFornecedor;
    // Clearing before the test covers the empty code as well, so no earlier description outlives
    // it.
    q.FieldByName("DESCRICAO_HISTORICO").Clear();
    if (Vazio(q.FieldByName("CODIGO_HISTORICO"))) return;
    q.FieldByName("DESCRICAO_HISTORICO")
        .AsVariant(BuscaCampo("ZEPRA_FIS.historico", "Descricao", "Codigo_Historico", "",
                              q.FieldByName("CODIGO_HISTORICO").AsVariant()));
}

