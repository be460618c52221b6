// The dialog of one of the customer's occurrences, with its attachment.
#include "registry/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Shell.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"

// Edits one occurrence of a customer and attaches a file to it. The controls are bound to the
// customer form's occurrence query, while the reasons offered in the lookup come from a query the
// dialog owns. GravaOcorrencia posts and applies the row; B_NovoClick uses it to store a pending
// row before inserting, and btnArquivoClick uses it so that the row exists before a separate
// UPDATE puts the file into it. TextoDoArquivo decides whether that file also gets a text copy.
// The reason lookup is enabled only for kind "B", which has index 4 in kTiposConsulta.
TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia* F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia = nullptr;

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

// The kinds of consultation, in the dialog's order.
const std::pair<const char*, const char*> kTiposConsulta[] = {
    {"Serasa", "E"}, {"SCI", "S"}, {"SPC", "P"}, {"Sefaz", "Z"}, {"SCPC Boa Vista", "B"}, {"Outras", "O"}};

} // namespace

const char* NomeTipoConsulta(const std::string& tipo)
{
    // Compares the stored letter exactly, so "B" gives "SCPC Boa Vista" while "b" or an empty
    // string falls through to nullptr. Callers test for null before using the name.
    for (const auto& [nome, valor] : kTiposConsulta)
        if (tipo == valor) return nome;
    return nullptr;
}


std::optional<std::string> TextoDoArquivo(const std::string& bytes)
{
    // A NUL byte is legal UTF-8 and would survive the round trip below, so it is ruled out
    // separately.
    if (bytes.find('\0') != std::string::npos) return std::nullopt;
    // fromRawData does not copy the bytes, which is fine here because bytes outlives dados. A lone
    // byte E9, for instance, decodes to the replacement character and encodes back as three bytes,
    // so the comparison fails and no text is returned.
    const QByteArray dados = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QString texto = QString::fromUtf8(dados);
    // Invalid sequences decode to the replacement character; a text that
    // does not encode back to the same bytes was not valid UTF-8.
    if (texto.toUtf8() != dados) return std::nullopt;
    return bytes;
}

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(
    TPaiOcorrencia& cliente)
    : Qr_MotivoOcorrencia(kAlias), cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia");
    setWindowTitle(QString::fromUtf8("Detalhes Ocorrência"));
    ui::SetOwner(this, cliente.Dono());
    Linhas(Qr_MotivoOcorrencia.SQL,
           {"SELECT /*PRG#4370*/ CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA",
            "  FROM ZEPRA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV ORDER BY DESCRICAO_MOTIVO_OCORRENCIA"});
    dsMotivoOcorrencia = new ui::TDataSource(this, &Qr_MotivoOcorrencia);

    ui::TDataSource* ds = cliente.FonteOcorrencias();
    auto* g = new QGridLayout(Cliente);
    g->addWidget(Rotulo(Cliente, "Data"), 0, 0);
    dedtData = Edit(Cliente, "dedtData", ds, "DATA", false);
    g->addWidget(dedtData, 0, 1);
    g->addWidget(Rotulo(Cliente, "Histórico"), 1, 0);
    memHistorico = Nomeado(new ui::TDBMemo(Cliente), "memHistorico");
    memHistorico->SetDataSource(ds);
    memHistorico->SetDataField("HISTORICO");
    // Keeps the typed text within 1024, the limit handed to LimitaMemo.
    LimitaMemo(memHistorico, 1024);
    g->addWidget(memHistorico, 1, 1);
    // The buttons follow the order of kTiposConsulta, and rgTipoOcorrenciaClick relies on it:
    // index 4 has to stay "SCPC Boa Vista". Reordering the table means changing that test too.
    rgTipoOcorrencia = Radio(Cliente, "rgTipoOcorrencia", "Tipo Ocorrência", ds, "TIPO_CONSULTA",
                             {kTiposConsulta[0], kTiposConsulta[1], kTiposConsulta[2], kTiposConsulta[3],
                              kTiposConsulta[4], kTiposConsulta[5]});
    g->addWidget(rgTipoOcorrencia, 2, 0, 1, 2);
    g->addWidget(Rotulo(Cliente, "Motivo Ocorrência"), 3, 0);
    LkC_MotivoOcorrencia = Nomeado(new ui::TDBLookupComboBox(Cliente), "LkC_MotivoOcorrencia");
    LkC_MotivoOcorrencia->SetListSource(dsMotivoOcorrencia, "CODIGO_MOTIVO_OCORRENCIA", "DESCRICAO_MOTIVO_OCORRENCIA");
    LkC_MotivoOcorrencia->SetDataSource(ds);
    LkC_MotivoOcorrencia->SetDataField("BV_MOTIVO_OCORRENCIA");
    g->addWidget(LkC_MotivoOcorrencia, 3, 1);
    auto* anexo = new QHBoxLayout;
    edtArquivo = Texto(Cliente, "edtArquivo", ds, "NOME_ARQUIVO");
    Cor(edtArquivo, false);
    btnArquivo = Nomeado(new ui::TSpeedButton("&Anexar Arquivo", Cliente), "btnArquivo");
    anexo->addWidget(edtArquivo, 1);
    anexo->addWidget(btnArquivo);
    g->addLayout(anexo, 4, 0, 1, 2);
    FirstTabField = dedtData;

    ui::Connect(rgTipoOcorrencia, &ui::TRadioGroup::clicked, this, [this] { rgTipoOcorrenciaClick(rgTipoOcorrencia); });
    ui::Connect(btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(btnArquivo); });
    resize(560, 420);
}

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia()
{
    // Cleared only when it still points at this dialog, so destroying one instance does not wipe a
    // pointer to another.
    if (F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia == this) F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia = nullptr;
    // The source belongs to the customer form, so the controls let go of it before they are
    // destroyed.
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(dedtData), static_cast<ui::TDBControl*>(memHistorico),
                              static_cast<ui::TDBControl*>(rgTipoOcorrencia),
                              static_cast<ui::TDBControl*>(LkC_MotivoOcorrencia),
                              static_cast<ui::TDBControl*>(edtArquivo)})
        c->SetDataSource(nullptr);
}

db::TQuery& TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::Ocorrencia() const { return cliente_.Ocorrencias(); }

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::Protege(bool protegido)
{
    // The date and the text become read-only and can still be selected and copied; the radio group
    // is disabled as a whole.
    dedtData->setReadOnly(protegido);
    memHistorico->setReadOnly(protegido);
    rgTipoOcorrencia->setEnabled(!protegido);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::GravaOcorrencia()
{
    db::TQuery& q = Ocorrencia();
    try {
        // Post is skipped when the row is not being edited, and ApplyUpdates then sends whatever
        // is already waiting in the cache.
        if (edicao::Editando(q)) q.Post();
        q.ApplyUpdates();
    } catch (...) {
        // After a successful Post the row is no longer in edit, so a failing ApplyUpdates would
        // leave the user on a closed row. Edit reopens it, except when the query is empty and
        // there is no row to reopen.
        if (!edicao::Editando(q) && !q.IsEmpty()) q.Edit();
        throw;
    }
    // Reached only when the write succeeded; a failed change stays in the cache.
    q.CommitUpdates();
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::FormShow(QObject* Sender)
{
    FirstTabField = dedtData;
    TF_DetailGrid2::FormShow(Sender);
    db::TQuery& q = Ocorrencia();
    // An occurrence that already names a file cannot be given another from here.
    btnArquivo->setEnabled(Vazio(q.FieldByName("NOME_ARQUIVO")));
    // Closing first makes every showing of the dialog read the reasons afresh.
    Qr_MotivoOcorrencia.Close();
    Qr_MotivoOcorrencia.Open();
    // Uses the stored letter of the row; later clicks are judged by the group's index in
    // rgTipoOcorrenciaClick, and both tests mean the same kind.
    LkC_MotivoOcorrencia->setEnabled(q.FieldByName("TIPO_CONSULTA").AsString() == "B");
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::rgTipoOcorrenciaClick(QObject*)
{
    LkC_MotivoOcorrencia->setEnabled(rgTipoOcorrencia->ItemIndex() == 4);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::B_NovoClick(QObject*)
{
    db::TQuery& q = Ocorrencia();
    // A row still being edited is stored before the new one begins. If that fails, the exception
    // leaves the method and nothing is inserted.
    if (edicao::Editando(q)) GravaOcorrencia();
    q.Insert();
    // The new row has no file and no protection yet, so the states left by the previous occurrence
    // are undone.
    btnArquivo->setEnabled(true);
    Protege(false);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::btnArquivoClick(QObject*)
{
    // The method is public and can be called without a click, so the button's state is checked
    // here as well.
    if (!btnArquivo->isEnabled()) return;
    db::TQuery& q = Ocorrencia();
    // The occurrence exists in the database before its file goes in.
    GravaOcorrencia();
    QFileDialog dialogo(this, QString::fromUtf8("Abrir"));
    dialogo.setObjectName("OpenDialog");
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters({"*.txt", "*.pdf", "*.doc", "*.xls"});
    // Starts on the file chosen last time in this dialog.
    if (!arquivo_.empty()) dialogo.selectFile(QString::fromStdString(arquivo_));
    if (ui::ShowModal(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        const QString caminho = dialogo.selectedFiles().first();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw rtl::Exception("Não foi possível ler o arquivo " + caminho.toStdString() + ".");
        const QByteArray dados = arquivo.readAll();
        // Built with an explicit length, so NUL bytes inside a binary file do not cut the content
        // short.
        const std::string bytes(dados.constData(), std::size_t(dados.size()));
        arquivo_ = caminho.toStdString();
        // The file goes in through its own statement, addressed by the occurrence's key, and not
        // through the cached updates of the occurrence query.
        db::TQuery u(kAlias);
        u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_FIN.OCORRENCIA_CLIENTE");
        u.SQL.Add("   SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO, ARQUIVO_OCORRENCIA = :ARQUIVO_OCORRENCIA");
        u.SQL.Add(" WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE");
        // A binary file keeps its bytes only: as text it is no valid text.
        const std::optional<std::string> texto = TextoDoArquivo(bytes);
        // The type is given before the value, so the parameter has one even when Clear leaves it
        // null.
        u.ParamByName("ARQUIVO").DataType(db::ftString);
        if (texto) u.ParamByName("ARQUIVO").AsString(*texto);
        else u.ParamByName("ARQUIVO").Clear();
        // Only the file name is stored, without its folder.
        u.ParamByName("NOME_ARQUIVO").AsString(QFileInfo(caminho).fileName().toStdString());
        u.ParamByName("ARQUIVO_OCORRENCIA").AsString(bytes);
        // Set after the value, so ftBlob is the type in force when the statement runs and the raw
        // bytes are not sent as text.
        u.ParamByName("ARQUIVO_OCORRENCIA").DataType(db::ftBlob);
        u.ParamByName("SEQUENCIAL_OCORRENCIA_CLIENTE")
            .AsFloat(q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsFloat());
        u.ExecSQL();
    }
    // GravaOcorrencia has posted the row, and a field can be assigned only while the row is in
    // edit or insert.
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("NOME_ARQUIVO")
        .AsString(arquivo_.empty() ? std::string() : QFileInfo(QString::fromStdString(arquivo_)).fileName().toStdString());
}
