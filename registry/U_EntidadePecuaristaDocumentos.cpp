/*
 * Edits one document of a rancher and attaches its PDF. The constructor binds the controls to the
 * data source that the rancher's object hands over, so the form works on that object's current row
 * and owns just the two lookup queries. FormShow reloads those lookups at each showing. The attach
 * button posts the row, writes the file with its own UPDATE, then repeats the file name in the
 * dataset and leaves it in edit mode.
 */
#include "registry/U_EntidadePecuaristaDocumentos.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"

#include <QFileInfo>
#include <QGridLayout>

#include "forms/EdicaoRegistro.h"
#include "platform/rtl/SysUtils.h"

TF_EntidadePecuaristaDocumentos* F_EntidadePecuaristaDocumentos = nullptr;

using namespace cadastro;

TF_EntidadePecuaristaDocumentos::TF_EntidadePecuaristaDocumentos(QWidget* owner, TDocumentosPecuarista& pecuarista)
    : TF_DetailGrid5(owner), Q_Tipo("Data_Base"), Q_Resultado("Data_Base"), pecuarista_(pecuarista)
{
    setObjectName("F_EntidadePecuaristaDocumentos");
    setWindowTitle("Documentos Pecuarista");
    F_EntidadePecuaristaDocumentos = this;
    // nvl keeps an entry readable when its description is missing: code 3 without one is listed as
    // "3-".
    Linhas(Q_Tipo.SQL, {"SELECT /*PRG#4370*/ codigo, codigo || '-' || nvl(descricao, '') descricao",
                        "  FROM ZEPRA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO ORDER BY codigo"});
    Linhas(Q_Resultado.SQL,
           {"SELECT /*PRG#4370*/ CODIGO, DESCRICAO FROM ZEPRA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO ORDER BY CODIGO"});
    dtsTipo = Nomeado(new ui::TDataSource(this, &Q_Tipo), "dtsTipo");
    dtsResultado = Nomeado(new ui::TDataSource(this, &Q_Resultado), "dtsResultado");

    ui::TDataSource* ds = pecuarista_.DsDocumentosPecuarista();
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    const auto data = [&](const char* nome, const char* campo) {
        auto* d = Nomeado(new ui::TcxDBDateEdit(p), nome);
        d->SetDataSource(ds);
        d->SetDataField(campo);
        return d;
    };
    const auto lista = [&](const char* nome, const char* campo, ui::TDataSource* origem, const char* chave) {
        auto* c = Nomeado(new ui::TDBLookupComboBox(p), nome);
        c->SetListSource(origem, chave, "DESCRICAO");
        c->SetDataSource(ds);
        c->SetDataField(campo);
        return c;
    };
    edtCodigo = Texto(p, "edtCodigo", ds, "ID_PECUARISTA_DOCUMENTOS");
    edtDescricao = Edit(p, "edtDescricao", ds, "DESCRICAO");
    cbTipo = lista("cbTipo", "TIPO", dtsTipo, "CODIGO");
    edtDataValidade = data("edtDataValidade", "DATA_VALIDADE");
    cbResultado = lista("cbResultado", "RESULTADO", dtsResultado, "CODIGO");
    edtDataEmissaoCertidao = data("edtDataEmissaoCertidao", "DATA_EMISSAO_CERTIDAO");
    edtNomeArquivo = Texto(p, "edtNomeArquivo", ds, "NOME_ARQUIVO");
    btnArquivo = Botao(p, "btnArquivo");
    const std::pair<const char*, QWidget*> linhas[] = {
        {"Código", edtCodigo},           {"Descrição", edtDescricao},
        {"Tipo", cbTipo},                {"Data Validade", edtDataValidade},
        {"Resultado", cbResultado},      {"Data Emissão Certidão", edtDataEmissaoCertidao},
        {"Arquivo", edtNomeArquivo}};
    int l = 0;
    // The counter l moves on with the second widget of a row. After seven rows it is 7, so the
    // file button lands on row 6 beside the file name, and the empty row 7 takes the spare height.
    for (const auto& [caption, controle] : linhas) {
        g->addWidget(Rotulo(p, caption), l, 0);
        g->addWidget(controle, l++, 1);
    }
    g->addWidget(btnArquivo, l - 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    ui::Connect(btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(btnArquivo); });
    FirstTabField = edtDescricao;
    resize(520, 300);
}

TF_EntidadePecuaristaDocumentos::~TF_EntidadePecuaristaDocumentos()
{
    // The global is cleared only while it still points here, since a later instance may have
    // replaced it.
    if (F_EntidadePecuaristaDocumentos == this) F_EntidadePecuaristaDocumentos = nullptr;
}

db::TQuery& TF_EntidadePecuaristaDocumentos::Documentos() const
{
    return pecuarista_.DocumentosPecuarista();
}

void TF_EntidadePecuaristaDocumentos::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    for (db::TQuery* q : {&Q_Tipo, &Q_Resultado}) {
        q->Close();
        q->Open();
    }
}

void TF_EntidadePecuaristaDocumentos::btnArquivoClick(QObject*)
{
    const QString caminho = EscolheArquivo(this, "OpenDialog1", "Arquivos pdf (*.pdf)|*.pdf");
    // A cancelled dialog leaves before the row is touched.
    if (caminho.isEmpty() || !QFileInfo::exists(caminho) || caminho.trimmed().isEmpty()) return;
    // The file is read before the row is posted, so a failed read raises its exception with the
    // record's state unchanged.
    const std::optional<QByteArray> bytes = LeArquivo(caminho);
    if (!bytes) throw rtl::Exception("Não foi possível ler o arquivo " + caminho.toStdString() + ".");
    db::TQuery& d = Documentos();
    // Saved first (its checks run and it is applied), so the file has a row.
    if (edicao::Editando(d)) d.Post();
    // Edit mode comes back here because the file name is assigned to the dataset further down.
    d.Edit();
    const std::string nome = NomeSemPasta(caminho.toStdString()).toStdString();
    db::TQuery u("Data_Base");
    Linhas(u.SQL, {"UPDATE ZEPRA_PEC.PECUARISTA_DOCUMENTOS SET ARQUIVO = :ARQUIVO , NOME_ARQUIVO = :NOME_ARQUIVO ",
                   " WHERE ID_PECUARISTA_DOCUMENTOS = :ID_PECUARISTA_DOCUMENTOS"});
    // The length is passed explicitly: built from the pointer alone, the string would end at the
    // first zero byte of the PDF.
    u.ParamByName("ARQUIVO").AsString(std::string(bytes->constData(), std::size_t(bytes->size())));
    u.ParamByName("ARQUIVO").DataType(db::ftBlob);
    u.ParamByName("NOME_ARQUIVO").AsString(nome);
    u.ParamByName("ID_PECUARISTA_DOCUMENTOS").AsFloat(d.FieldByName("ID_PECUARISTA_DOCUMENTOS").AsFloat());
    // This statement bypasses the dataset, so the name is also put in its field below; otherwise
    // the open list would go on showing the old one.
    u.ExecSQL();
    d.FieldByName("NOME_ARQUIVO").AsString(nome);
    d.Post();
    d.Edit();
}
