/*
 * Searches the change log by day range and table. The constructor builds the statement once from
 * TabelasHistorico, which also fills the combo box, and a search only changes its three
 * parameters. FormCreate sets both dates to the server's day, but nothing is read until the button
 * is clicked or the final date loses focus. Both ways end in b_executaClick, which checks the
 * dates and reopens MainTable under the grid.
 */
#include "registry/U_Historico_Entidade.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

// The statement below repeats this text as a literal in its NOME_TABELA test, so the two must
// change together. It must also stay first in TabelasHistorico, because SqlHistorico skips index
// 0.
constexpr const char* kTodas = "<<TODAS>>";
// In a Qt mask 0 is an optional digit, and the part after the semicolon makes blanks show as
// spaces. An untouched edit therefore returns "//", which Data turns into no date.
constexpr const char* kMascaraData = "00/00/0000; ";

// The log rows of the registry's tables whose key is a customer code,
// newest first. The key is compared as the text of the customer code.
constexpr const char* kSqlHistorico =
    "SELECT /*PRG#4370*/ L.DATA_ALTERACAO, L.USUARIO, L.NOME_TABELA, L.CHAVE_TABELA, L.NOME_CAMPO,\n"
    "       L.VALOR_ANTERIOR, L.VALOR_ATUAL,\n"
    "       CONCAT('Campo: ', L.NOME_CAMPO, ' Valor Anterior: ', L.VALOR_ANTERIOR::TEXT,\n"
    "              ' Valor Atual: ', L.VALOR_ATUAL::TEXT)::TEXT VALORES,\n"
    "       E.CODIGO_ENTIDADE, CAST(NULL AS VARCHAR(1)) OPERACAO\n"
    "  FROM ZEPRA.PARAMETRO_LOG L\n"
    "  JOIN ZEPRA_FIN.CLIENTE C ON L.CHAVE_TABELA = C.CODIGO_CLIENTE::TEXT\n"
    "  JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE L.NOME_TABELA IN (%TABELAS%)\n"
    "   AND DATE_TRUNC('DAY', L.DATA_ALTERACAO)\n"
    "       BETWEEN DATE_TRUNC('DAY', CAST(:DATA_ALTERACAO_INICIAL AS TIMESTAMP))\n"
    "           AND DATE_TRUNC('DAY', CAST(:DATA_ALTERACAO_FINAL AS TIMESTAMP))\n"
    "   AND (CAST(:NOME_TABELA AS VARCHAR) = '<<TODAS>>' OR L.NOME_TABELA = CAST(:NOME_TABELA AS VARCHAR))\n"
    " ORDER BY L.DATA_ALTERACAO DESC\n";

// Builds the quoted IN list, starting at index 1 to leave out the "all tables" choice:
// 'ZEPRA_PEC.PECUARISTA', 'ZEPRA_PEC.ASSESSOR_PECUARIO' and so on. With "all" chosen, this list is
// what still limits the search to the registry's tables.
std::string SqlHistorico()
{
    std::string tabelas;
    for (std::size_t i = 1; i < TabelasHistorico().size(); ++i)
        tabelas += (tabelas.empty() ? "'" : ", '") + TabelasHistorico()[i] + "'";
    std::string sql = kSqlHistorico;
    const std::string marca = "%TABELAS%";
    // The marker has to be present in the statement: a failed find would give npos, and replace
    // would throw out_of_range.
    sql.replace(sql.find(marca), marca.size(), tabelas);
    return sql;
}

} // namespace

// The list is built on the first call and shared by reference afterwards. Its order is the order
// of the combo box, and a table added here enters both the choices and the IN list.
const std::vector<std::string>& TabelasHistorico()
{
    static const std::vector<std::string> tabelas = {
        kTodas,
        "ZEPRA_PEC.PECUARISTA",
        "ZEPRA_PEC.ASSESSOR_PECUARIO",
        "ZEPRA_FIN.REPRESENTANTE",
        "ZEPRA_COOP.COOPERADO",
        "ZEPRA_VEN.TRANSPORTADORA",
        "ZEPRA_VEN.ENTIDADE",
        "ZEPRA_RH.FUNCIONARIO",
        "ZEPRA_FIN.CLIENTE",
        "ZEPRA_MAT.FORNECEDOR",
        "ZEPRA_VEN.TRANSPORTADORA_SEGURO",
        "ZEPRA_FIN.INSTRUCAO_CLIENTE",
        "ZEPRA_FIN.ESPECIE_COBRANCA_CLIENTE",
        "ZEPRA_VEN.LINHA_CLIENTE",
        "ZEPRA_FIN.CLIENTE_ETIQUETA",
        "ZEPRA_VEN.CATEGORIA_PEDIDO_CLIENTE",
        "ZEPRA_FIN.CLIENTE_TABELA_PRECO",
        "ZEPRA_VEN.CNAE_CLIENTE",
    };
    return tabelas;
}

TF_Historico_Entidade::TF_Historico_Entidade(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName("F_Historico_Entidade");
    setWindowTitle(QString::fromUtf8("Histórico de alterações Efetuadas..."));
    MainTable->SQL.SetText(SqlHistorico());

    auto* l = new QVBoxLayout(Cliente);
    auto* filtro = new QHBoxLayout;
    cboTabela = new QComboBox(Cliente);
    cboTabela->setObjectName("cboTabela");
    for (const std::string& t : TabelasHistorico())
        cboTabela->addItem(QString::fromStdString(t));
    auto data = [this](const char* nome) {
        auto* e = new ui::TEdit(Cliente);
        e->setObjectName(nome);
        e->setInputMask(kMascaraData);
        return e;
    };
    dtAlteracaoInicial = data("dtAlteracaoInicial");
    dtAlteracaoFinal = data("dtAlteracaoFinal");
    b_executa = new ui::TSpeedButton("...", Cliente);
    b_executa->setObjectName("b_executa");
    b_executa->setToolTip("Pesquisar");
    filtro->addWidget(new QLabel("Tabela", Cliente));
    filtro->addWidget(cboTabela, 1);
    filtro->addWidget(new QLabel("Data Inicial", Cliente));
    filtro->addWidget(dtAlteracaoInicial);
    filtro->addWidget(new QLabel("Data Final", Cliente));
    filtro->addWidget(dtAlteracaoFinal);
    filtro->addWidget(b_executa);
    l->addLayout(filtro);

    dsHistorico = new ui::TDataSource(this, MainTable);
    cc = new ui::TcxGridTableView(Cliente);
    cc->setObjectName("cc");
    cc->SetDataSource(dsHistorico);
    cc->AddColumn("ccDATA_ALTERACAO", "DATA_ALTERACAO", "Data", 130);
    cc->AddColumn("ccUSUARIO", "USUARIO", "Usuário", 90);
    cc->AddColumn("ccNOME_TABELA", "NOME_TABELA", "Tabela", 200);
    cc->AddColumn("ccCODIGO_ENTIDADE", "CODIGO_ENTIDADE", "Código Entidade", 120);
    cc->AddColumn("ccVALORES", "VALORES", "Valores", 335);
    // The query returns a constant NULL for OPERACAO, so the column stays hidden.
    cc->AddColumn("ccOPERACAO", "OPERACAO", "Operação", 80).Visible = false;
    cc->ColumnsChanged();
    l->addWidget(cc, 1);
    cxGridTV = cc;

    // Nothing here is changed, filtered or printed from the tool bar.
    for (QWidget* b : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal,
                                                      B_Filtro, B_Print})
        b->setVisible(false);
    for (QAction* a : PopupMenu1->actions())
        a->setVisible(false);

    // The filter gives these three fields the Enter key, and the final date also its search on
    // leaving.
    for (QWidget* w : std::initializer_list<QWidget*>{cboTabela, dtAlteracaoInicial, dtAlteracaoFinal})
        w->installEventFilter(this);
    ui::Connect(b_executa, &QToolButton::clicked, this, [this] { b_executaClick(b_executa); });
}

// The links are cut while dataset, source and grid all still exist, because the base class is torn
// down only after this body.
TF_Historico_Entidade::~TF_Historico_Entidade()
{
    dsHistorico->SetDataSet(nullptr);
    cc->SetDataSource(nullptr);
}

void TF_Historico_Entidade::FormCreate(QObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    // The day comes from the server, not from this computer's clock, and fills both ends, so the
    // first search covers today.
    const rtl::TDateTime hoje = DataHoraServidor();
    MostraData(*dtAlteracaoInicial, hoje);
    MostraData(*dtAlteracaoFinal, hoje);
    cboTabela->setCurrentIndex(0);
}

// The base's show step (rights, opening the list) stays out: the grid
// waits for the first search.
void TF_Historico_Entidade::FormShow(QObject*) { dtAlteracaoInicial->setFocus(); }

// Parses strictly by day, month and year. "31/02/2024" fits the mask but is no real day, so it
// gives nullopt just as an unfinished date does.
std::optional<rtl::TDateTime> TF_Historico_Entidade::Data(const ui::TEdit& edit)
{
    const QDate d = QDate::fromString(edit.text(), "dd/MM/yyyy");
    if (!d.isValid()) return std::nullopt;
    return rtl::EncodeDate(d.year(), d.month(), d.day());
}

void TF_Historico_Entidade::MostraData(ui::TEdit& edit, rtl::TDateTime data)
{
    // Here mm means the month, while the Qt format in Data needs MM, since mm would be minutes
    // there.
    edit.setText(QString::fromStdString(rtl::FormatDateTime("dd/mm/yyyy", data)));
}

void TF_Historico_Entidade::b_executaClick(QObject*)
{
    const std::optional<rtl::TDateTime> inicial = Data(*dtAlteracaoInicial);
    const std::optional<rtl::TDateTime> final_ = Data(*dtAlteracaoFinal);
    if (!inicial || !final_) {
        ui::MessageDlg("Informe uma data inicial e final.", ui::mtInformation, {ui::mbOK});
        return;
    }
    // Equal dates pass and cover that whole day, because the statement truncates both the log time
    // and the limits to days: a change at 23:59 on the final day is found.
    if (*final_ < *inicial) {
        ui::MessageDlg("A data inicial não pode ser maior que a data final.", ui::mtInformation, {ui::mbOK});
        return;
    }
    // The table is closed before its parameters change and then opened again, so the grid gets a
    // fresh result. A refused date returns earlier and keeps the previous result on show.
    MainTable->Close();
    MainTable->ParamByName("DATA_ALTERACAO_INICIAL").AsDateTime(*inicial);
    MainTable->ParamByName("DATA_ALTERACAO_FINAL").AsDateTime(*final_);
    // The combo text is bound as it stands; "<<TODAS>>" makes the first half of the table
    // condition true for any row.
    MainTable->ParamByName("NOME_TABELA").AsString(cboTabela->currentText().toStdString());
    MainTable->Open();
}

bool TF_Historico_Entidade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter moves to the next control and is swallowed. Pressed on the final date, it also
            // starts the search, through the FocusOut that the move causes.
            SelectNext();
            return true;
        }
    }
    if (watched == dtAlteracaoFinal && event->type() == QEvent::FocusOut) {
        // Leaving the window is not leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        // A popup, such as the edit's own context menu, takes the focus for a moment only, so it
        // does not count as leaving either. After a search the event still goes on to the base
        // filter.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) b_executaClick(dtAlteracaoFinal);
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}
