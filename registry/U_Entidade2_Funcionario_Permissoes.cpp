// The tab "Permissões" of the employee form: the system user's flags, one
// control per column of the column table, and the rules between them.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

#include <map>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/EventGuard.h"

namespace {

using namespace cadastro;

// A mode selector shown only while its parent box is checked; checking the
// parent while the mode is "N" selects ao_marcar; unchecking it selects
// ao_desmarcar (none: the mode stays).
struct TModoDependente {
    const char* modo;
    const char* pai; // nullptr: the plain box "Pagamento Orçamento"
    const char* ao_marcar;
    const char* ao_desmarcar;
};
// In the first row, checking APROVACAO_PAGAMENTO while the mode is "N" or empty sets it to "V",
// and unchecking leaves it. In the last, checking sets nothing and unchecking sets "2". The second
// row has no parent column, so only its visibility follows the box.
const TModoDependente kModos[] = {
    {"APROVACAO_MODO", "APROVACAO_PAGAMENTO", "V", nullptr},
    {"APROVACAO_ORCAMENTO", nullptr, nullptr, nullptr},
    {"LIBERACAO_MODO", "LIBERAR_BLOQUEIOS", "C", nullptr},
    {"MODO_ALTERACAO_COMISSAO", "PERMITE_VISUALIZAR_COMISSAO", nullptr, "2"},
};

// A box enabled only while its parent is checked.
struct TCaixaDependente {
    const char* pai;
    const char* filho;
    bool limpaAoMarcar;  // checking the parent also unchecks the child
    bool comoClique;     // showing the form acts as a click on the parent
    bool soEditando;     // unchecking sets the child to 0 only while the row is edited
};
// The first two rows clear the child on both checking and unchecking the parent; the others only
// on unchecking. The first name in each row is the parent. Both names must be columns shown as
// check boxes, because they are looked up by CaixaPermissao.
const TCaixaDependente kDependentes[] = {
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO", true, false, false},
    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO", true, false, false},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE", false, false, false},
    {"AJUSTAR_LIMITE_CLIENTE", "PERM_AJUSTAR_LIMITE_CONGELADO", false, true, false},
    {"PERMITE_LIBERAR_PRECO_VENDA", "PERMITE_PREC_FORA_FX_LIBERACAO", false, true, true},
};

// The route planner the company exports its loads to, after the caption.
const std::pair<int, const char*> kRoteirizadores[] = {
    {1, " no Roteirizador"}, {2, " no Roteirizador Visilog"}, {3, " no Pathfind"}};
constexpr const char* kRomaneioIntegrado = "Permite alterar Romaneio já Integrado";

// Gives Radio an empty item list for groups that PreencheModo fills afterwards. An
// initializer_list does not own its elements, so returning one from a function is sound only
// because this one has none.
std::initializer_list<std::pair<const char*, const char*>> Vazio() { return {}; }

// Splits a text such as "Sim=S|Não=N" into the captions Sim, Não and the stored values S, N. Both
// lists are filled together, so a caption and its value share the same index. An empty text gives
// no items, and a bar at the end adds no empty one.
void PreencheModo(ui::TDBRadioGroup& r, const std::string& itens)
{
    std::vector<std::string> textos;
    r.Values.clear();
    std::size_t inicio = 0;
    while (inicio < itens.size()) {
        std::size_t fim = itens.find('|', inicio);
        if (fim == std::string::npos) fim = itens.size();
        const std::string item = itens.substr(inicio, fim - inicio);
        // The last equals sign separates, so a caption may itself contain one. Without any, rfind
        // gives npos; npos + 1 wraps to 0, and the whole item becomes both caption and value.
        const std::size_t igual = item.rfind('=');
        textos.push_back(item.substr(0, igual));
        r.Values.push_back(item.substr(igual + 1));
        inicio = fim + 1;
    }
    r.SetItems(textos);
}

} // namespace

// Finds a box by the name CriaPermissoes gave it, "cb" plus the column. The result is null for a
// column without a box, and the callers here use it without a test, so CriaPermissoes must have
// run and the column must be in the table.
ui::TDBCheckBox* TF_Entidade2_Funcionario::CaixaPermissao(const char* coluna) const
{
    return findChild<ui::TDBCheckBox*>(QString("cb") + coluna);
}

ui::TDBRadioGroup* TF_Entidade2_Funcionario::ModoPermissao(const char* coluna) const
{
    return findChild<ui::TDBRadioGroup*>(QString("rg") + coluna);
}

// Builds the page from two tables: first one scrolling tab per entry of AbasPermissao, then one
// control per column, in table order. The object names set here are the only link that
// CaixaPermissao and ModoPermissao have to the controls.
void TF_Entidade2_Funcionario::CriaPermissoes()
{
    auto* v = new QVBoxLayout(tsPermissoes);
    pcPermissoes = Nomeado(new QTabWidget(tsPermissoes), "pcPermissoes");
    v->addWidget(pcPermissoes);
    std::map<std::string, QVBoxLayout*> abas;
    for (const TAbaPermissao& a : AbasPermissao()) {
        auto* rolagem = Nomeado(new QScrollArea(pcPermissoes), a.nome);
        rolagem->setWidgetResizable(true);
        auto* pagina = new QWidget;
        rolagem->setWidget(pagina);
        pcPermissoes->addTab(rolagem, QString::fromUtf8(a.caption));
        abas[a.nome] = new QVBoxLayout(pagina);
    }
    std::map<std::string, QVBoxLayout*> grupos;
    pnlFormaEntrada = nullptr;
    for (const TColunaFuncionario& c : ColunasFuncionario()) {
        if (!c.aba || c.controle == TColunaFuncionario::Nenhum) continue;
        // at() throws when a column names a tab that AbasPermissao does not list, so a new column
        // must use an existing tab name.
        QVBoxLayout* destino = abas.at(c.aba);
        QWidget* pai = destino->parentWidget();
        if (c.grupo) {
            // A group box is made when its caption first occurs and reused afterwards. The map is
            // keyed by the caption alone, so one caption means one box, on the tab of its first
            // column.
            auto& g = grupos[c.grupo];
            if (!g) {
                QWidget* dono = pai;
                QVBoxLayout* onde = destino;
                // This group gets a panel around it so that the whole of it can be shown or hidden
                // with the box PERMITE_PESAGEM_DESOSSA_MANUAL.
                if (std::string(c.grupo) == "Forma de Entrada") {
                    pnlFormaEntrada = Nomeado(new ui::TPanel(pai), "pnlFormaEntrada");
                    onde = new QVBoxLayout(pnlFormaEntrada);
                    onde->setContentsMargins(0, 0, 0, 0);
                    destino->addWidget(pnlFormaEntrada);
                    dono = pnlFormaEntrada;
                }
                auto* caixa = new QGroupBox(QString::fromUtf8(c.grupo), dono);
                onde->addWidget(caixa);
                g = new QVBoxLayout(caixa);
            }
            destino = g;
            pai = g->parentWidget();
        }
        if (c.controle == TColunaFuncionario::Caixa) {
            ui::TDBCheckBox* b = Caixa(pai, ("cb" + std::string(c.coluna)).c_str(), c.caption, dsFuncionario, c.coluna);
            b->ValueChecked = c.marcado;
            b->ValueUnchecked = c.desmarcado;
            if (c.dica) b->setToolTip(QString::fromUtf8(c.dica));
            destino->addWidget(b);
            // The stock check has a second box on its column.
            if (std::string(c.coluna) == "VERIFICA_ESTOQUE")
                destino->addWidget(Caixa(pai, "cbVERIFICA_ESTOQUE2", c.caption, dsFuncionario, c.coluna));
            continue;
        }
        // This box belongs to no column; it only shows or hides the mode after it. The check
        // before posting reads it directly and sets the mode to "N" when it is not ticked.
        if (std::string(c.coluna) == "APROVACAO_ORCAMENTO") {
            cbPagamentoOrcamento = Nomeado(new QCheckBox("Pagamento Orçamento", pai), "cbPagamentoOrcamento");
            destino->addWidget(cbPagamentoOrcamento);
        }
        ui::TDBRadioGroup* r = Radio(pai, ("rg" + std::string(c.coluna)).c_str(), c.caption, dsFuncionario, c.coluna,
                                     Vazio());
        PreencheModo(*r, c.itens);
        destino->addWidget(r);
        // Two groups are bound to the same column here, under different object names, and both are
        // created whatever the company.
        if (std::string(c.coluna) == "APROVACAO_PEDIDO") {
            // The order approval of a farming company goes by levels.
            rgAprovacaoPedidoAgri = Radio(pai, "rgAprovacaoPedidoAgri", c.caption, dsFuncionario, c.coluna,
                                          {{"Não", "0"},
                                           {"1º Aprovação", "1"},
                                           {"2º Aprovação", "2"},
                                           {"3º Aprovação", "3"}});
            destino->addWidget(rgAprovacaoPedidoAgri);
        }
    }
    // Added last, so the free space falls below the controls and keeps them together at the top.
    for (auto& [nome, layout] : abas) layout->addStretch(1);
}

// Connects the rules that follow a user's click. It must run after CriaPermissoes, since it looks
// up the controls by name. The clicked signal is not sent when a box changes from code, so
// AplicaRegrasPermissao is needed to set the same state when a row is shown.
void TF_Entidade2_Funcionario::LigaPermissoes()
{
    for (const TModoDependente& m : kModos) {
        QAbstractButton* pai = m.pai ? static_cast<QAbstractButton*>(CaixaPermissao(m.pai))
                                     : static_cast<QAbstractButton*>(cbPagamentoOrcamento);
        ui::Connect(pai, &QAbstractButton::clicked, this, [this, m, pai] {
            ModoPermissao(m.modo)->setVisible(pai->isChecked());
            if (!m.pai) {
                // Not stored: the click only marks the row changed.
                if (!Editando()) dsFuncionario->Edit();
                B_Grava->setEnabled(true);
                return;
            }
            // The visibility has already changed; the stored mode is touched only while the row is
            // being edited.
            if (!Editando()) return;
            db::TField& modo = qryFuncionario.FieldByName(m.modo);
            const std::string atual = modo.IsNull() ? std::string() : rtl::Trim(modo.AsString());
            // A mode already chosen is kept: only "N", blank or null is replaced when the parent
            // is checked.
            if (pai->isChecked() && m.ao_marcar && (atual == "N" || atual.empty())) modo.AsString(m.ao_marcar);
            if (!pai->isChecked() && m.ao_desmarcar) modo.AsString(m.ao_desmarcar);
        });
    }
    for (const TCaixaDependente& d : kDependentes) {
        ui::TDBCheckBox* pai = CaixaPermissao(d.pai);
        ui::Connect(pai, &QAbstractButton::clicked, this, [this, d] {
            ui::TDBCheckBox* pai = CaixaPermissao(d.pai);
            ui::TDBCheckBox* filho = CaixaPermissao(d.filho);
            filho->setEnabled(pai->isChecked());
            // The child's field becomes 0 when the parent is unchecked, or when it is checked and
            // limpaAoMarcar is set. The field is written, not the box, and only while the row is
            // edited.
            if ((pai->isChecked() && d.limpaAoMarcar) || (!pai->isChecked() && (!d.soEditando || Editando())))
                if (Editando()) qryFuncionario.FieldByName(d.filho).AsInteger(0);
        });
    }
    ui::TDBCheckBox* desossa = CaixaPermissao("PERMITE_PESAGEM_DESOSSA_MANUAL");
    ui::Connect(desossa, &QAbstractButton::clicked, this,
                [this, desossa] { pnlFormaEntrada->setVisible(desossa->isChecked()); });
    // Each time the permissions page is entered, it starts again on its first inner tab.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsPermissoes) pcPermissoes->setCurrentIndex(0);
    });
}

// Sets visibility and enabled state from the values now shown, without waiting for a click, and
// completes the caption that depends on the company.
void TF_Entidade2_Funcionario::AplicaRegrasPermissao()
{
    // An inactive entity keeps everything disabled.
    if (Entidade().FieldByName("ATIVA").AsFloat() == 0) return;
    for (const TModoDependente& m : kModos) {
        const bool marcado = m.pai ? CaixaPermissao(m.pai)->isChecked() : cbPagamentoOrcamento->isChecked();
        ModoPermissao(m.modo)->setVisible(marcado);
    }
    for (const TCaixaDependente& d : kDependentes) {
        const bool marcado = CaixaPermissao(d.pai)->isChecked();
        CaixaPermissao(d.filho)->setEnabled(marcado);
        // Most children only have their enabled state set. The rest of the loop is for rows marked
        // comoClique whose parent is unchecked.
        if (!d.comoClique || marcado) continue;
        // While editing, the child's field becomes 0. Otherwise AJUSTAR_LIMITE_CLIENTE only has
        // its child's box cleared on screen, and PERMITE_LIBERAR_PRECO_VENDA, marked soEditando,
        // changes nothing.
        if (Editando()) qryFuncionario.FieldByName(d.filho).AsInteger(0);
        else if (!d.soEditando) CaixaPermissao(d.filho)->setChecked(false);
    }
    pnlFormaEntrada->setVisible(CaixaPermissao("PERMITE_PESAGEM_DESOSSA_MANUAL")->isChecked());

    std::string caption = kRomaneioIntegrado;
    db::TQuery p("Data_Base");
    p.SQL.Add("SELECT LAYOUT_EXPORTACAO_DADOS FROM ZEPRA_VEN.PARAMETROS");
    p.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    p.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    p.Open();
    // No row, a null or a number outside the table leaves the plain caption. A value of 1 adds "
    // no Roteirizador" to it.
    if (!p.IsEmpty() && !p.Fields[0].IsNull())
        for (const auto& [layout, sufixo] : kRoteirizadores)
            if (p.Fields[0].AsFloat() == layout) caption += sufixo;
    CaixaPermissao("PERMITE_ALTERAR_ROM_INTEGRADO")->setText(QString::fromUtf8(caption));
}
