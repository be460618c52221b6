// The third party's photo and signature ("Dados Pessoais"), the pictures of
// the entity ("Fotos", the files the employee form keeps too), the
// references with their dialog, the dependants, the permitted companies
// (the menu of the block history) and the block history.
#include "registry/U_Entidade2_Terceiro.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"
#include "registry/LinhaPessoa.h"
#include "registry/U_Entidade2_Funcionario_Referencias.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

using namespace cadastro;

namespace {

constexpr const char* kErroCarregar = "Erro ao Carregar Arquivo!";

// These are the table's own columns, the key first, handed to EscritaPorChave for the update
// object. The two aliases that the select computes, OBSERVACAO_LISTA and DESCRICAO_REFERENCIA,
// stay out of the list because they are expressions and not stored values.
const char* const kColunasReferencia[] = {"ID_FUNCIONARIO_REFERENCIA", "CODIGO_FUNCIONARIO", "REFERENCIA", "NOME",
                                          "FONE1", "FONE2", "OBSERVACAO"};

// The length is passed explicitly, so zero bytes inside a picture are copied too. A conversion
// that stops at the first zero would cut the file short and leave QImage nothing it can decode.
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

} // namespace

// The data part comes first because the grids and labels built below take the data sources when
// they are made. The queries only get their text and events here; opening them is left to
// AbreFotos, AbreReferencias and the form's other code. The page-change handler is connected near
// the end, so it does not run while the pages are still being added.
void TF_Entidade2_Terceiro::CriaAbas()
{
    // --- Data ---
    // The grid shows the first 200 characters of an observation; the dialog
    // edits the whole text, so a change writes back all of it.
    Linhas(Q_Referencias.SQL,
           {"SELECT R.ID_FUNCIONARIO_REFERENCIA, R.CODIGO_FUNCIONARIO, R.REFERENCIA, R.NOME, R.FONE1, R.FONE2,",
            "       R.OBSERVACAO, SUBSTR(R.OBSERVACAO, 1, 200)::varchar(200) OBSERVACAO_LISTA,",
            "       CASE WHEN R.REFERENCIA = 'P' THEN 'Pessoal' ELSE 'Comercial' END::varchar(9) DESCRICAO_REFERENCIA",
            "  FROM ZEPRA_RH.FUNCIONARIO_REFERENCIA R", " WHERE R.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO",
            " ORDER BY R.ID_FUNCIONARIO_REFERENCIA"});
    // Changes to a reference stay in the query's cache until ApplyUpdates sends them through
    // usqlReferencias. B_ExcluiReferenciaClick shows the full sequence: change, apply, commit.
    Q_Referencias.CachedUpdates = true;
    Q_Referencias.SetUpdateObject(&usqlReferencias);
    EscritaPorChave(usqlReferencias, "", "ZEPRA_RH.FUNCIONARIO_REFERENCIA", kColunasReferencia);
    // A new reference takes its own key from the sequence and its owner from the current third
    // party row. That row must therefore have its code before an insert starts, which is why
    // AbreReferencia calls PreparaLinha first. The kind starts as "P", personal.
    Q_Referencias.AfterInsert = [this](db::TQuery& r) {
        r.FieldByName("ID_FUNCIONARIO_REFERENCIA").AsFloat(ProximoSequencial("ZEPRA_RH.SQ_FUNCIONARIO_REFERENCIA"));
        r.FieldByName("CODIGO_FUNCIONARIO").AsFloat(pessoa::CodigoLinha(qryTerceiro));
        r.FieldByName("REFERENCIA").AsString("P");
    };
    // The select's CASE runs only when the list is read, so the same rule is repeated for a row
    // just typed: "P" gives "Pessoal", and any other value, an empty one included, gives
    // "Comercial". Change both places together, or the text would differ after the list is
    // reopened.
    Q_Referencias.BeforePost = [](db::TQuery& r) {
        r.FieldByName("DESCRICAO_REFERENCIA").AsString(r.FieldByName("REFERENCIA").AsString() == "P" ? "Pessoal"
                                                                                                  : "Comercial");
    };
    dsReferencias = new ui::TDataSource(this, &Q_Referencias);

    // Pictures only, the endings compared as written.
    Q_Fotos.SQL.Add(SqlArquivos("A.DESCRICAO LIKE '%.jpeg' OR A.DESCRICAO LIKE '%.jpg' OR A.DESCRICAO LIKE '%.bmp'"));
    Q_Fotos.CachedUpdates = true;
    Q_Fotos.SetUpdateObject(&usqlFotos);
    // Only a delete statement is set. New pictures do not go through this query:
    // B_AdicionaFotoClick stores them with AdicionaArquivo and then reads the list again.
    Linhas(usqlFotos.DeleteSQL,
           {"DELETE FROM ZEPRA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = :OLD_ID_FUNCIONARIO_ARQUIVO"});
    dsFotos = new ui::TDataSource(this, &Q_Fotos);

    // The newest block or release comes first, by descending key. A situation of "D" reads
    // "Desbloqueado"; any other value, null included, falls to the ELSE branch and reads
    // "Bloqueado".
    Linhas(Q_HistoricoBloqueio.SQL,
           {"SELECT H.ID_HISTORICO_BLOQUEIO_TRANSP, H.ID_ENTIDADE, H.CODIGO_EQUIPAMENTO, H.DATA_HISTORICO_BLOQUEIO,",
            "       H.DATA_CRIACAO, H.USUARIO_CRIACAO, H.SITUACAO, H.MOTIVO,",
            "       CASE WHEN H.SITUACAO = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END::varchar(12)"
            " DESCRICAO_SITUACAO",
            "  FROM ZEPRA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE H", " WHERE H.ID_ENTIDADE = :ID_ENTIDADE",
            " ORDER BY H.ID_HISTORICO_BLOQUEIO_TRANSP DESC"});
    dsHistoricoBloqueio = new ui::TDataSource(this, &Q_HistoricoBloqueio);
    dsDependentes = new ui::TDataSource(this, &Q_Dependentes);

    // --- "Dados Pessoais" ---
    imgFoto = QuadroImagem(tsDadosPessoais, "gbFoto", " Foto ", "imgFoto");
    imgFoto->setToolTip("Duplo click para selecionar a foto");
    imgAssinatura = QuadroImagem(tsDadosPessoais, "gbAssinatura", "Assinatura", "imgAssinatura", 6);
    imgFoto->OnDblClick = [this] { imgFotoDblClick(imgFoto); };
    imgAssinatura->OnDblClick = [this] { imgAssinaturaDblClick(imgAssinatura); };

    // Stores the new page in the member passed by reference, adds it as the next tab and returns
    // the horizontal layout already installed on it. The order of the calls below is thus the
    // order of the tabs.
    auto pagina = [this](QWidget*& p, const char* nome, const char* caption) {
        p = Nomeado(new QWidget(PageControl1), nome);
        PageControl1->addTab(p, QString::fromUtf8(caption));
        return new QHBoxLayout(p);
    };
    // Builds a read-only grid, so cells are never edited in place. Changes go through the buttons,
    // the menus and the dialogs they open.
    auto grade = [](QWidget* p, const char* nome, ui::TDataSource* ds,
                    std::initializer_list<std::pair<const char*, const char*>> colunas) {
        auto* g = Nomeado(new ui::TDBGrid(p), nome);
        g->ReadOnly = true;
        g->SetDataSource(ds);
        for (const auto& [campo, titulo] : colunas) g->AddColumn(campo, titulo);
        return g;
    };
    const QKeySequence ins(Qt::Key_Insert), altEnter(Qt::ALT | Qt::Key_Return), ctrlDel(Qt::CTRL | Qt::Key_Delete);

    // --- "Fotos" ---
    {
        QHBoxLayout* h = pagina(tsFotos, "tsFotos", "Fotos");
        auto* quadros = Nomeado(new QWidget(tsFotos), "pnlFotos");
        auto* g = new QGridLayout(quadros);
        for (int i = 0; i < 4; ++i) {
            imgFotos[i] = Nomeado(new TImagemArquivo(quadros), ("imgFoto" + std::to_string(i + 1)).c_str());
            imgFotos[i]->setFixedSize(334, 290);
            // The index fills the square row by row: i / 2 is the row and i % 2 the column, so
            // picture 3 (i = 2) lands in row 1, column 0.
            g->addWidget(imgFotos[i], i / 2, i % 2);
            // A click makes the clicked picture the current record, the one B_ExcluiFotoClick
            // later works on. RecNo counts from 1 while the panels count from 0, hence the + 1:
            // with the bar at 1, PrimeiraFoto is 2 and panel 2 selects record 5. A panel beyond
            // the last record leaves the selection alone.
            imgFotos[i]->OnClick = [this, i] {
                if (PrimeiraFoto() + i < Q_Fotos.RecordCount()) Q_Fotos.RecNo(PrimeiraFoto() + i + 1);
            };
            imgFotos[i]->OnDblClick = [this, i] { AbreFoto(i); };
        }
        sbFotos = Nomeado(new QScrollBar(Qt::Vertical, tsFotos), "sbFotos");
        // Nothing can be scrolled until AbreFotos knows how many pictures there are; with the bar
        // fixed at 0, PrimeiraFoto gives 0.
        sbFotos->setRange(0, 0);
        const TLista l = CriaAcoesLista(tsFotos, quadros, "pnlBotoesFotos", "pmFotos",
                                        {{&B_AdicionaFoto, "B_AdicionaFoto", "Adiciona Arquivo", "+", nullptr, "", {}},
                                         {&B_ExcluiFoto, "B_ExcluiFoto", "Exclui Arquivo", "-", nullptr, "", {}}});
        // The pictures have no menu: files are added and deleted by the buttons only.
        ui::SetPopupMenu(quadros, nullptr);
        // The menu is deleted only after it has been taken off the panel above, so the panel is
        // not left holding a deleted menu.
        delete l.menu;
        h->addWidget(l.botoes);
        h->addWidget(quadros);
        h->addWidget(sbFotos);
        h->addStretch(1);
        ui::Connect(sbFotos, &QScrollBar::valueChanged, this, [this] { MostraFotos(); });
        ui::Connect(B_AdicionaFoto, &QToolButton::clicked, this, [this] { B_AdicionaFotoClick(B_AdicionaFoto); });
        ui::Connect(B_ExcluiFoto, &QToolButton::clicked, this, [this] { B_ExcluiFotoClick(B_ExcluiFoto); });
    }

    // --- "Referências" ---
    {
        QHBoxLayout* h = pagina(tsReferencias, "tsReferencias", "Referências");
        dbgReferencias = grade(tsReferencias, "dbgReferencias", dsReferencias,
                               {{"NOME", "Nome"},
                                {"DESCRICAO_REFERENCIA", "Referência"},
                                {"FONE1", "Telefone 1"},
                                {"FONE2", "Telefone 2"},
                                {"OBSERVACAO_LISTA", "Observação"}});
        const TLista l = CriaAcoesLista(
            tsReferencias, dbgReferencias, "pnlReferencias", "pmReferencias",
            {{&B_AdicionaReferencia, "B_AdicionaReferencia", "Adiciona Arquivo", "+", "miAdicionaReferencia",
              "&Adiciona", ins},
             {&B_AlteraReferencia, "B_AlteraReferencia", "Altera Pedido", "...", "miModificaReferencia", "&Modifica",
              altEnter},
             {&B_ExcluiReferencia, "B_ExcluiReferencia", "Exclui Arquivo", "-", "miExcluiReferencia", "&Exclui",
              ctrlDel}});
        // Index 1 is the second entry of the list above, the one for changing. The dialog for an
        // existing reference is reached through the button and the double click connected below.
        l.itens[1]->setEnabled(false);
        h->addWidget(l.botoes);
        h->addWidget(dbgReferencias, 1);
        ui::Connect(B_AdicionaReferencia, &QToolButton::clicked, this, [this] { AbreReferencia(false); });
        ui::Connect(B_AlteraReferencia, &QToolButton::clicked, this, [this] { AbreReferencia(true); });
        // No test is needed here, because AbreReferencia itself checks that the button is enabled
        // and that there is a row to change.
        ui::Connect(dbgReferencias, &QAbstractItemView::doubleClicked, this, [this] { AbreReferencia(true); });
        ui::Connect(B_ExcluiReferencia, &QToolButton::clicked, this,
                    [this] { B_ExcluiReferenciaClick(B_ExcluiReferencia); });
    }

    // --- "Dependentes" ---
    {
        QHBoxLayout* h = pagina(tsDependentes, "tsDependentes", "Dependentes");
        dbgDependentes =
            grade(tsDependentes, "dbgDependentes", dsDependentes, {{"ID_DEPENDENTE", "Código"}, {"NOME", "Nome"},
                                                                   {"CPF", "CPF"}});
        const TLista l = CriaAcoesLista(
            tsDependentes, dbgDependentes, "pnlDependentes", "pmDependentes",
            {{&B_AdicionaDependente, "B_AdicionaDependente", "Adiciona", "&Adiciona", "miAdiciona", "&Adiciona", ins},
             {&B_ModificaDependente, "B_ModificaDependente", "Modifica", "&Modifica", "miModifica", "&Modifica",
              altEnter},
             {&B_ExcluiDependente, "B_ExcluiDependente", "Exclui", "&Exclui", "miExclui", "&Exclui", ctrlDel}});
        h->addWidget(l.botoes);
        h->addWidget(dbgDependentes, 1);
        ui::Connect(B_AdicionaDependente, &QToolButton::clicked, this, [this] { AbreDependente(false); });
        ui::Connect(B_ModificaDependente, &QToolButton::clicked, this, [this] { AbreDependente(true); });
        ui::Connect(dbgDependentes, &QAbstractItemView::doubleClicked, this, [this] {
            if (B_ModificaDependente->isEnabled()) B_ModificaDependente->click();
        });
        ui::Connect(B_ExcluiDependente, &QToolButton::clicked, this,
                    [this] { B_ExcluiDependenteClick(B_ExcluiDependente); });
    }

    // --- "Histórico Bloqueio" ---
    {
        pagina(tsHistoricoBloqueio, "tsHistoricoBloqueio", "Histórico Bloqueio");
        // A widget holds one layout at a time, and the helper has just installed a horizontal one.
        // Without this delete the vertical layout made next would not be installed on the page.
        delete tsHistoricoBloqueio->layout();
        auto* v = new QVBoxLayout(tsHistoricoBloqueio);
        auto* linha = new QHBoxLayout;
        linha->addWidget(Rotulo(tsHistoricoBloqueio, "Situação Atual"));
        // The current situation is read from the third party row and not from the history, so it
        // is shown even when the history is empty.
        DBText_SituacaoAtual = Texto(tsHistoricoBloqueio, "DBText_SituacaoAtual", dsTerceiro, "DESCRICAO_BLOQUEIO");
        linha->addWidget(DBText_SituacaoAtual, 1);
        v->addLayout(linha);
        dbgHistoricoBloqueio = grade(tsHistoricoBloqueio, "dbgHistoricoBloqueio", dsHistoricoBloqueio,
                                     {{"ID_HISTORICO_BLOQUEIO_TRANSP", "Chave Histórico"},
                                      {"DATA_HISTORICO_BLOQUEIO", "Data Histórico"},
                                      {"DATA_CRIACAO", "Data Criação"},
                                      {"USUARIO_CRIACAO", "Usuário Criação"},
                                      {"DESCRICAO_SITUACAO", "Situação"},
                                      {"MOTIVO", "Motivo"}});
        v->addWidget(dbgHistoricoBloqueio, 1);
        // The permitted companies have no grid of their own: this menu adds
        // and deletes them.
        pmEmpresas = Nomeado(new QMenu(dbgHistoricoBloqueio), "pmEmpresas");
        // Each entry carries its object name, caption, shortcut and action. An entry with a null
        // action stays visible but is switched off in the loop below, as "&Modifica" is.
        const std::tuple<const char*, const char*, QKeySequence, std::function<void()>> itens[] = {
            {"miAdicionaEmpresa", "&Adiciona", ins, [this] { AdicionaEmpresa(); }},
            {"miModificaEmpresa", "&Modifica", altEnter, nullptr},
            {"miExcluiEmpresa", "&Exclui", ctrlDel, [this] { ExcluiEmpresa(); }},
        };
        for (const auto& [nome, caption, atalho, acao] : itens) {
            QAction* a = pmEmpresas->addAction(QString::fromUtf8(caption));
            a->setObjectName(nome);
            a->setShortcut(atalho);
            a->setEnabled(bool(acao));
            // The action is captured by copy because this array ends with the block, while the
            // menu lives on and calls it later.
            if (acao) ui::Connect(a, &QAction::triggered, pmEmpresas, [this, acao] { ui::Guard(this, acao); });
        }
        ui::SetPopupMenu(dbgHistoricoBloqueio, pmEmpresas);
    }

    // The photo is loaded each time its page comes to the front. The pictures are read only when
    // the page is shown while their query is closed, so their contents are not fetched for a user
    // who never opens that page.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        QWidget* p = PageControl1->currentWidget();
        if (p == tsDadosPessoais) CarregaFoto();
        if (p == tsFotos && !Q_Fotos.Active()) AbreFotos();
    });
    // One dialog is made here and used again for each reference. It gets the same data source as
    // the grid, so dsReferencias has to exist before this line.
    F_Referencias = ui::CreateForm<TF_Entidade2_Funcionario_Referencias>(quarion::Application(), dsReferencias);
}

// Bundles what the shared person helpers need: the form, its query and source, a way to save, and
// the noun "Terceiro". The save callback holds this form's pointer, so the bundle must not outlive
// the form; the callers here build a fresh one for each call.
pessoa::TFormLinha TF_Entidade2_Terceiro::Linha()
{
    return {this, qryTerceiro, dsTerceiro, [this] { return GravaDetalhe(); }, "Terceiro"};
}

// --- Photo and signature ------------------------------------------------------------

void TF_Entidade2_Terceiro::CarregaFoto() { pessoa::MostraFoto(qryTerceiro, imgFoto); }

void TF_Entidade2_Terceiro::imgFotoDblClick(QObject*) { pessoa::EscolheFoto(Linha(), imgFoto); }

void TF_Entidade2_Terceiro::imgAssinaturaDblClick(QObject*) { pessoa::EscolheAssinatura(Linha(), imgAssinatura); }

// --- "Fotos" -----------------------------------------------------------------------------

int TF_Entidade2_Terceiro::PrimeiraFoto() const { return sbFotos->value() * 2; }

// Reads the pictures of the current entity again and fits the scroll bar to their number. The
// employee parameter gets CODIGO_ENTIDADE, the same value B_AdicionaFotoClick stores a file under,
// so the two must stay alike for an added picture to show up here.
void TF_Entidade2_Terceiro::AbreFotos()
{
    Q_Fotos.Close();
    Q_Fotos.ParamByName("ID_FUNCIONARIO").AsFloat(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat());
    Q_Fotos.Open();
    // Two pairs show at a time.
    const int pares = (Q_Fotos.RecordCount() + 1) / 2;
    // One step of the bar moves one pair. Four pictures make two pairs and a maximum of 0, so
    // there is no scrolling. Seven make four pairs and a maximum of 2, where the panels show
    // records 5 to 7 and the last one stays empty.
    sbFotos->setRange(0, std::max(0, pares - 2));
    // Called directly because the bar's signal comes only when its value changes, which a new
    // range often does not do.
    MostraFotos();
}

// Fills the four panels by moving the query through the visible records. Since the current record
// is also the user's selection, it is remembered first and restored at the end.
void TF_Entidade2_Terceiro::MostraFotos()
{
    const int atual = Q_Fotos.Active() ? Q_Fotos.RecNo() : 0;
    for (int i = 0; i < 4; ++i) {
        const int n = PrimeiraFoto() + i;
        std::optional<QImage> imagem;
        if (Q_Fotos.Active() && n < Q_Fotos.RecordCount()) {
            Q_Fotos.RecNo(n + 1);
            // Content that cannot be decoded as an image leaves the panel empty, as if there were
            // no record. The record still counts, so the panel can be clicked and its file opened
            // or deleted.
            QImage lida = QImage::fromData(Bytes(Q_Fotos.FieldByName("ARQUIVO").AsString()));
            if (!lida.isNull()) imagem = lida;
        }
        imgFotos[i]->Mostra(imagem);
    }
    // Puts the selection back, so that scrolling does not change which picture the delete button
    // removes. The value is 0 when the query is closed, and then there is nothing to restore.
    if (atual > 0) Q_Fotos.RecNo(atual);
}

void TF_Entidade2_Terceiro::B_AdicionaFotoClick(QObject*)
{
    if (!B_AdicionaFoto->isEnabled() || !pessoa::PreparaLinha(Linha())) return;
    if (!Editando()) dsTerceiro->Edit();
    // The destructor reads the pictures again on each way out from here: no file chosen, an
    // invalid name, a failed load, a passed-on abort or success. It is declared after the early
    // return above, so a refused preparation does not reopen the list.
    struct Reabre {
        TF_Entidade2_Terceiro* f;
        ~Reabre() { f->AbreFotos(); }
    } reabre{this};
    const QString arquivo =
        EscolheArquivo(this, "OpenPictureDialog3",
                       "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;|TeeChart (JPEG Image File (*.jpg)|*.jpg|JPEG Image File "
                       "(*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp");
    if (arquivo.isEmpty()) return;
    if (QFileInfo(arquivo).fileName().trimmed().isEmpty()) {
        ui::MessageDlg(" Arquivo inválido! ", ui::mtError, {ui::mbOK});
        return;
    }
    try {
        AdicionaArquivo(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat(), arquivo, true);
    } catch (const rtl::EAbort&) {
        // An abort goes on to the caller without the error message that the handler below shows.
        throw;
    } catch (const std::exception&) {
        // Whatever failed, the one message.
        ui::MessageDlg(kErroCarregar, ui::mtError, {ui::mbOK});
    }
}

void TF_Entidade2_Terceiro::B_ExcluiFotoClick(QObject*)
{
    // The tests run left to right: a disabled button asks nothing, and when ExcluiArquivo returns
    // false the list and the scroll position stay as they are.
    if (B_ExcluiFoto->isEnabled() && ExcluiArquivo(Q_Fotos)) AbreFotos();
}

// Opens the file of the given panel, 0 to 3, using its stored name and content.
void TF_Entidade2_Terceiro::AbreFoto(int painel)
{
    if (!Q_Fotos.Active() || Q_Fotos.IsEmpty()) {
        ui::MessageDlg("Não há foto a ser exbida, cadastre ao menos uma!", ui::mtError, {ui::mbOK});
        return;
    }
    // A panel without a picture does not move the query. With three pictures, a double click on
    // panel 3 fails the test 0 + 3 < 3, so the record that is already current is opened.
    if (PrimeiraFoto() + painel < Q_Fotos.RecordCount()) Q_Fotos.RecNo(PrimeiraFoto() + painel + 1);
    AbreArquivo(Q_Fotos.FieldByName("DESCRICAO").AsString(), Q_Fotos.FieldByName("ARQUIVO").AsString());
}

// --- References -----------------------------------------------------------------------

void TF_Entidade2_Terceiro::AbreReferencias() { ReabreLista(Q_Referencias, nullptr, 0); }

void TF_Entidade2_Terceiro::AbreReferencia(bool altera)
{
    // The button's enabled state also governs the double click and the menu, so each way in obeys
    // the same permission.
    ui::TSpeedButton* b = altera ? B_AlteraReferencia : B_AdicionaReferencia;
    if (!b->isEnabled() || (altera && (!Q_Referencias.Active() || Q_Referencias.IsEmpty()))) return;
    // A reference hangs on a stored row: one is made and saved first.
    const double antes = pessoa::CodigoLinha(qryTerceiro);
    if (!pessoa::PreparaLinha(Linha())) return;
    if (!Editando()) dsTerceiro->Edit();
    // The saving above can give the third party a different code. The open list would then still
    // belong to the old code, so it is reopened before the dialog adds or changes a row in it.
    if (pessoa::CodigoLinha(qryTerceiro) != antes || !Q_Referencias.Active()) AbreReferencias();
    // Reopens the list after the dialog, also when the dialog throws. The shortened observation
    // comes only from the select, so the grid needs this to show a changed text.
    struct Reabre {
        TF_Entidade2_Terceiro* f;
        ~Reabre() { f->AbreReferencias(); }
    } reabre{this};
    if (altera) F_Referencias->AlteraRegistro(Q_Referencias);
    else F_Referencias->NovoRegistro(Q_Referencias);
}

void TF_Entidade2_Terceiro::B_ExcluiReferenciaClick(QObject*)
{
    db::TQuery& r = Q_Referencias;
    if (!B_ExcluiReferencia->isEnabled() || !r.Active()) return;
    // A pending change is dropped; a row being added is only dropped, the
    // saved row before it stays.
    if (r.State() == db::dsInsert) return r.Cancel();
    // After dropping the edit the code goes on, so the stored row that was being changed is
    // deleted; only a new row ends at the return above.
    if (edicao::Editando(r)) r.Cancel();
    if (r.IsEmpty()) return;
    // Delete marks the row in the cache, ApplyUpdates runs the statement and CommitUpdates empties
    // the cache. Without the last step the deletion would stay pending and could be sent again by
    // a later apply.
    r.Delete();
    r.ApplyUpdates();
    r.CommitUpdates();
}

// Only tells the user what is missing and returns nothing, so it does not stop the caller. It
// speaks up for a vehicle owner alone, who needs one reference of each kind.
void TF_Entidade2_Terceiro::AvisaReferencias()
{
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->ProprietarioVeiculo()) return;
    bool pessoal = false, comercial = false;
    db::TQuery& r = Q_Referencias;
    // A closed list counts as having no references, so both messages appear. With two rows of kind
    // "P" only the commercial message does. A kind other than "P" or "C" satisfies neither,
    // although the grid shows it as "Comercial". The walk leaves the query at its end.
    if (r.Active())
        for (r.First(); !r.Eof(); r.Next()) {
            const std::string tipo = r.FieldByName("REFERENCIA").AsString();
            pessoal = pessoal || tipo == "P";
            comercial = comercial || tipo == "C";
        }
    if (!pessoal)
        ui::MessageDlg("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!", ui::mtError,
                       {ui::mbOK});
    if (!comercial)
        ui::MessageDlg("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!", ui::mtError,
                       {ui::mbOK});
}

// --- Dependants and permitted companies -------------------------------------------------

void TF_Entidade2_Terceiro::AbreDependente(bool altera)
{
    ui::TSpeedButton* b = altera ? B_ModificaDependente : B_AdicionaDependente;
    if (!b->isEnabled() || (altera && (!Q_Dependentes.Active() || Q_Dependentes.IsEmpty()))) return;
    // An empty optional asks for a new dependant; otherwise the current row's number selects the
    // one to change.
    pessoa::AbreDependente(Linha(), altera ? std::optional<int>(Q_Dependentes.FieldByName("ID_DEPENDENTE").AsInteger())
                                          : std::nullopt);
}

void TF_Entidade2_Terceiro::B_ExcluiDependenteClick(QObject*)
{
    if (!B_ExcluiDependente->isEnabled()) return;
    // The helper gets the column that names the row, the statement and the two columns that fill
    // its parameters. Their names must match the parameters in the SQL. The last argument reopens
    // the list after the deletion.
    pessoa::ExcluiLinha(Q_Dependentes, "NOME",
                        "DELETE FROM ZEPRA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                        " AND ID_DEPENDENTE = :ID_DEPENDENTE",
                        {"CODIGO_FUNCIONARIO", "ID_DEPENDENTE"}, [this] { ReabreLista(Q_Dependentes, "ID_DEPENDENTE", -1); });
}

void TF_Entidade2_Terceiro::AdicionaEmpresa()
{
    // The companies have no buttons, so the grid that carries the menu supplies the enabled state
    // that the other lists take from theirs.
    if (dbgHistoricoBloqueio->isEnabled()) pessoa::AbreEmpresa(Linha());
}

void TF_Entidade2_Terceiro::ExcluiEmpresa()
{
    if (!dbgHistoricoBloqueio->isEnabled()) return;
    // The row deleted is the current one of Q_EmpresaTerceiro; the row selected in the history
    // grid plays no part, since the menu is only attached there.
    pessoa::ExcluiLinha(Q_EmpresaTerceiro, "RAZAO_SOCIAL",
                        "DELETE FROM ZEPRA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                        " AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                        {"CODIGO_FUNCIONARIO", "CODIGO_EMPRESA"},
                        [this] { ReabreLista(Q_EmpresaTerceiro, "SEQUENCIAL_FUNCIONARIO_EMPRESA", -1); });
}
