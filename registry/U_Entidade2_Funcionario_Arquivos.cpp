// The employee's photo ("Documentos"), signature ("Geral") and digital
// files (payroll page "Arquivos Digitais"); the files belong to the entity,
// so every employee row and the third party role show the same ones.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"
#include "registry/LinhaPessoa.h"

#include <QFileInfo>
#include <QHBoxLayout>

#include "platform/ui/Dialogs.h"

using namespace cadastro;

// Builds the photo and signature frames and the digital files page, and holds the handlers behind
// them. Images go through the pessoa helpers, which work on the employee row, while the file list
// hangs on the entity's code. Q_Arquivo is only prepared here: AbreArquivos opens it when the page
// is shown and again after an add or a delete. The tabs, the payroll page control and the page
// widgets must exist before this runs, as it parents controls to them.
void TF_Entidade2_Funcionario::CriaArquivos()
{
    // Photo and signature, each in its group at the page's side.
    imgFoto = QuadroImagem(tsDocumentos, "gbFoto", " Foto ", "imgFoto");
    imgFoto->setToolTip("Duplo click para selecionar a foto");
    imgAssinatura = QuadroImagem(tsGeral, "gbAssinatura", "Assinatura", "imgAssinatura");
    imgFoto->OnDblClick = [this] { imgFotoDblClick(imgFoto); };
    imgAssinatura->OnDblClick = [this] { imgAssinaturaDblClick(imgAssinatura); };

    Q_Arquivo.SQL.Clear();
    Q_Arquivo.SQL.Add(SqlArquivos());
    Q_Arquivo.CachedUpdates = true;
    Q_Arquivo.SetUpdateObject(&usqlArquivo);
    // Only a delete statement is set: a new file is written by AdicionaArquivo, not through this
    // dataset. The OLD_ parameter takes the key as it was loaded.
    Linhas(usqlArquivo.DeleteSQL,
           {"DELETE FROM ZEPRA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :OLD_ID_FUNCIONARIO_ARQUIVO"});
    dsArquivo = new ui::TDataSource(this, &Q_Arquivo);

    QWidget* p = tsArquivosDigitais;
    auto* h = new QHBoxLayout(p);
    dbgArquivos = Nomeado(new ui::TDBGrid(p), "dbgArquivos");
    dbgArquivos->ReadOnly = true;
    dbgArquivos->SetDataSource(dsArquivo);
    dbgArquivos->AddColumn("DESCRICAO", "Descrição");
    dbgArquivos->AddColumn("TAMANHO", "Tamanho");
    {
        QFont f = dbgArquivos->font();
        f.setUnderline(true);
        dbgArquivos->setFont(f);
    }
    // Takes the addresses of the two button members, so it has to come before the connections
    // below that use them.
    const TLista lista = CriaAcoesLista(
        p, dbgArquivos, "pnlArquivos", "pmArquivos",
        {{&B_AdicionaArquivo, "B_AdicionaArquivo", "Adiciona Arquivo", "+", "miAdicionaArquivo", "&Adiciona",
          QKeySequence(Qt::Key_Insert)},
         {&B_ExcluiArquivo, "B_ExcluiArquivo", "Exclui Arquivo", "-", "miExcluiArquivo", "&Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    h->addWidget(lista.botoes);
    h->addWidget(dbgArquivos, 1);
    ui::Connect(B_AdicionaArquivo, &QToolButton::clicked, this, [this] { B_AdicionaArquivoClick(B_AdicionaArquivo); });
    ui::Connect(B_ExcluiArquivo, &QToolButton::clicked, this, [this] { B_ExcluiArquivoClick(B_ExcluiArquivo); });
    ui::Connect(dbgArquivos, &QAbstractItemView::clicked, this, [this] { dbgArquivosCellClick(dbgArquivos); });

    ui::Connect(pcFolhaPagamento, &QTabWidget::currentChanged, this, [this] {
        if (pcFolhaPagamento->currentWidget() == tsArquivosDigitais) AbreArquivos();
    });
}

double TF_Entidade2_Funcionario::CodigoFuncionario() { return pessoa::CodigoLinha(qryFuncionario); }

void TF_Entidade2_Funcionario::CarregaFoto() { pessoa::MostraFoto(qryFuncionario, imgFoto); }

void TF_Entidade2_Funcionario::MostraAssinatura() { pessoa::MostraAssinatura(qryFuncionario, imgAssinatura); }

void TF_Entidade2_Funcionario::imgFotoDblClick(QObject*) { pessoa::EscolheFoto(Linha(), imgFoto); }

void TF_Entidade2_Funcionario::imgAssinaturaDblClick(QObject*) { pessoa::EscolheAssinatura(Linha(), imgAssinatura); }

// The parameter is named ID_FUNCIONARIO but receives the entity's code, so moving between the
// entity's employee rows does not change the list. Closing first makes the new value take effect.
void TF_Entidade2_Funcionario::AbreArquivos()
{
    Q_Arquivo.Close();
    Q_Arquivo.ParamByName("ID_FUNCIONARIO").AsFloat(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat());
    Q_Arquivo.Open();
}

void TF_Entidade2_Funcionario::B_AdicionaArquivoClick(QObject*)
{
    if (!B_AdicionaArquivo->isEnabled()) return;
    if (qryFuncionario.IsEmpty() || qryFuncionario.FieldByName("CODIGO_EMPRESA").IsNull()) {
        ui::MessageDlg("A Empresa deve ser selecionada", ui::mtWarning, {ui::mbOK});
        return;
    }
    // A row under edit is saved first; when the save is refused, no file is asked for.
    if (Editando() && !GravaDetalhe()) return;
    // The destructor reloads the list on every way out from here on, a cancelled dialog and an
    // exception included. The returns above come before it and leave the list alone.
    struct Reabre {
        TF_Entidade2_Funcionario* f;
        ~Reabre() { f->AbreArquivos(); }
    } reabre{this};
    const QString arquivo = EscolheArquivo(this, "OpenDialog1", "(*.*)|*.*");
    if (arquivo.trimmed().isEmpty() || !QFileInfo::exists(arquivo)) return;
    AdicionaArquivo(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat(), arquivo);
}

void TF_Entidade2_Funcionario::B_ExcluiArquivoClick(QObject*)
{
    // The list is reloaded only when ExcluiArquivo reports true; otherwise it keeps its current
    // line.
    if (B_ExcluiArquivo->isEnabled() && ExcluiArquivo(Q_Arquivo)) AbreArquivos();
}

void TF_Entidade2_Funcionario::dbgArquivosCellClick(QObject*)
{
    // A click can come before the list is open or when it has no line, and then there is no field
    // to read.
    if (!Q_Arquivo.Active() || Q_Arquivo.IsEmpty()) return;
    AbreArquivo(Q_Arquivo.FieldByName("DESCRICAO").AsString(), Q_Arquivo.FieldByName("ARQUIVO").AsString());
}
