// The employee's page "Demissão": the current row's dismissal data, the
// entity's other dismissed rows, a look at one of them read-only and the
// readmission of a dismissed employee as a new row.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <typeinfo>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ListaEmpregos.h"

using namespace cadastro;

// Needs dsFuncionario, tsDemissao, B_RetornarPrincipal and B_Readmitir to exist already, since it
// uses them without creating them. The queries get their SQL before the grid is bound to them.
void TF_Entidade2_Funcionario::CriaDemissao()
{
    // Every row of the entity, of any kind, dismissed on another date than
    // the current row (the zero date when it has none).
    Linhas(Q_RegistroDemissoes.SQL,
           {"SELECT F.CODIGO_RE, F.ID_ENTIDADE, F.DATA_ADMISSAO, F.DATA_DEMISSAO, F.CODIGO_EMPRESA",
            "  FROM ZEPRA_RH.FUNCIONARIO F", " WHERE F.ID_ENTIDADE = :ID_ENTIDADE", "   AND F.DATA_DEMISSAO IS NOT NULL",
            "   AND F.DATA_DEMISSAO <> :DATA_DEMISSAO", " ORDER BY F.DATA_DEMISSAO DESC"});
    // The readmission writes the new employment's key columns only (and its
    // kind, which the form reads rows by).
    Linhas(Q_Readimitir_funcionario.SQL,
           {"SELECT ID_ENTIDADE, CODIGO_FUNCIONARIO, CODIGO_EMPRESA, CODIGO_RE, SEXO, NOME",
            "  FROM ZEPRA_RH.FUNCIONARIO WHERE 1 = 0"});
    // WHERE 1 = 0 lets Open give the fields without any row, so what gets written is just the row
    // B_ReadmitirClick appends. It waits in the cache until ApplyUpdates sends it through
    // usqlReadimitir.
    Q_Readimitir_funcionario.CachedUpdates = true;
    Q_Readimitir_funcionario.SetUpdateObject(&usqlReadimitir);
    Linhas(usqlReadimitir.InsertSQL,
           {"INSERT INTO ZEPRA_RH.FUNCIONARIO",
            "  (ID_ENTIDADE, CODIGO_FUNCIONARIO, CODIGO_EMPRESA, CODIGO_RE, SEXO, NOME, TIPO)",
            "VALUES (:ID_ENTIDADE, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA, :CODIGO_RE, :SEXO, :NOME, 'PR')"});
    dsRegistroDemissoes = new ui::TDataSource(this, &Q_RegistroDemissoes);

    ui::TDataSource* ds = dsFuncionario;
    auto* g = new QGridLayout(tsDemissao);
    const std::pair<const char*, const char*> dados[] = {{"Data", "DATA_DEMISSAO"},
                                                         {"Causa", "CAUSA_DEMISSAO"},
                                                         {"Data Aviso Prévio", "DATA_AVISO_PREVIO"},
                                                         {"Tipo Aviso", "DESCRICAO_TIPO_AVISO"},
                                                         {"Caged", "DESCRICAO_CAGEDD"}};
    int l = 0;
    // l is the next free grid row. The five captions take rows 0 to 4 and leave l at 5, where the
    // group box goes, two columns wide.
    for (const auto& [caption, campo] : dados) {
        g->addWidget(Rotulo(tsDemissao, caption), l, 0);
        g->addWidget(Texto(tsDemissao, (std::string("DBText_") + campo).c_str(), ds, campo), l++, 1);
    }
    auto* grupo = Nomeado(new QGroupBox(QString::fromUtf8("Registro Demissões"), tsDemissao), "gbRegistroDemissoes");
    auto* v = new QVBoxLayout(grupo);
    dbgRegistroDemissoes = Nomeado(new ui::TDBGrid(grupo), "dbgRegistroDemissoes");
    dbgRegistroDemissoes->ReadOnly = true;
    dbgRegistroDemissoes->SetDataSource(dsRegistroDemissoes);
    dbgRegistroDemissoes->AddColumn("CODIGO_RE", "Número Registro");
    dbgRegistroDemissoes->AddColumn("DATA_ADMISSAO", "Data Admissão");
    dbgRegistroDemissoes->AddColumn("DATA_DEMISSAO", "Data Demissão");
    v->addWidget(dbgRegistroDemissoes);
    B_ExibirDetalhes = Botao(grupo, "B_ExibirDetalhes", "Exibir Detalhes");
    v->addWidget(B_ExibirDetalhes, 0, Qt::AlignLeft);
    g->addWidget(grupo, l, 0, 1, 2);
    g->setColumnStretch(1, 1);

    B_RetornarPrincipal->setToolTip("Fechar a tela");
    ui::Connect(B_ExibirDetalhes, &QToolButton::clicked, this, [this] { B_ExibirDetalhesClick(B_ExibirDetalhes); });
    ui::Connect(B_RetornarPrincipal, &QToolButton::clicked, this,
                [this] { B_RetornarPrincipalClick(B_RetornarPrincipal); });
    ui::Connect(B_Readmitir, &QToolButton::clicked, this, [this] { B_ReadmitirClick(B_Readmitir); });
}

void TF_Entidade2_Funcionario::AbreHistorico()
{
    db::TQuery& q = qryFuncionario;
    Q_RegistroDemissoes.Close();
    Q_RegistroDemissoes.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
    // A null parameter would empty the list, since in SQL a comparison with NULL is never true;
    // the zero date keeps the comparison usable.
    Q_RegistroDemissoes.ParamByName("DATA_DEMISSAO")
        .AsDateTime(q.FieldByName("DATA_DEMISSAO").IsNull() ? 0 : q.FieldByName("DATA_DEMISSAO").AsDateTime());
    Q_RegistroDemissoes.Open();
    B_ExibirDetalhes->setEnabled(!Q_RegistroDemissoes.IsEmpty());
}

// Only these kinds of control, not what derives from them.
void TF_Entidade2_Funcionario::AtualizaComponente(bool ativa)
{
    for (QWidget* w : findChildren<QWidget*>()) {
        // typeid on the dereferenced widget gives its run-time class, so a class derived from
        // ui::TDBEdit fails the test, where a dynamic_cast would let it through.
        const std::type_info& t = typeid(*w);
        const bool cor = t == typeid(ui::TDBEdit) || t == typeid(ui::TcxDBCurrencyEdit);
        if (cor || t == typeid(ui::TDBRadioGroup) || t == typeid(ui::TSpeedButton) || t == typeid(ui::TDBCheckBox) ||
            t == typeid(ui::TcxDBDateEdit) || t == typeid(ui::TDBLookupComboBox) || t == typeid(ui::TDBComboBox)) {
            w->setEnabled(ativa);
            if (cor) Cor(w, ativa);
        }
    }
    // The loop may just have set this button like the others. It follows the list instead, so with
    // ativa false the user can still go from one old row to the next.
    B_ExibirDetalhes->setEnabled(Q_RegistroDemissoes.Active() && !Q_RegistroDemissoes.IsEmpty());
    AtualizaObjetosCusto(ativa);
}

void TF_Entidade2_Funcionario::B_ExibirDetalhesClick(QObject*)
{
    if (!B_ExibirDetalhes->isEnabled() || Q_RegistroDemissoes.IsEmpty()) return;
    // Unsaved changes are saved before another row is loaded; when GravaDetalhe fails, the click
    // ends here and the current row stays.
    if (Editando() && !GravaDetalhe()) return;
    const double entidade = Q_RegistroDemissoes.FieldByName("ID_ENTIDADE").AsFloat();
    const double re = Q_RegistroDemissoes.FieldByName("CODIGO_RE").AsFloat();
    const double empresa = Q_RegistroDemissoes.FieldByName("CODIGO_EMPRESA").AsFloat();
    historico = true;
    AbreQuery(entidade, re, empresa);
    AtualizaParametros();
    AtualizaComponente(false);
    // These calls come after AtualizaComponente(false), which disables plain speed buttons; in the
    // other order the user could be left without a way back.
    B_RetornarPrincipal->show();
    B_RetornarPrincipal->setEnabled(true);
    B_Sair->show();
    B_Sair->setEnabled(true);
}

void TF_Entidade2_Funcionario::B_RetornarPrincipalClick(QObject*)
{
    const double empresa = ListaEmpregos ? ListaEmpregos->EmpresaEscolhida() : 0;
    historico = false;
    // The entity comes from Entidade(), not from the old row on show, and 0 takes the place of the
    // register number that B_ExibirDetalhesClick passes.
    AbreQuery(Entidade().FieldByName("ID_ENTIDADE").AsFloat(), 0, empresa);
    AtualizaParametros();
    B_RetornarPrincipal->hide();
}

// The new employment joins the transaction open on the connection: the
// entity edit form's commit makes it permanent.
void TF_Entidade2_Funcionario::B_ReadmitirClick(QObject*)
{
    db::TQuery& q = qryFuncionario;
    // A readmission needs a row with a dismissal date. What the new row takes from it is copied
    // here, before AbreQuery runs at the end.
    if (!B_Readmitir->isEnabled() || q.IsEmpty() || q.FieldByName("DATA_DEMISSAO").IsNull()) return;
    const double entidade = q.FieldByName("ID_ENTIDADE").AsFloat();
    const double empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
    const std::string sexo = q.FieldByName("SEXO").AsString();
    const std::string nome = q.FieldByName("NOME").AsString();
    bool readmitiu = false;
    try {
        const double codigo = ProximoSequencial("ZEPRA_VEN.SQ_ENTIDADE");
        const rtl::Variant modo = LerParametro("CODIGO_RE_FUNCIONARIO");
        const std::string m = modo.IsNull() ? std::string() : rtl::Trim(modo.AsString());
        // The setting picks the source of the register number. With codigo 5012, "E" gives 5012
        // again, "R" asks ProximoCodigoRE for the company, and anything else, a null or blank
        // setting included, draws from ZEPRA_RH.SQ_CODIGO_RE.
        const double re = m == "E"   ? codigo
                          : m == "R" ? ProximoCodigoRE(empresa)
                                     : ProximoSequencial("ZEPRA_RH.SQ_CODIGO_RE");
        db::TQuery& r = Q_Readimitir_funcionario;
        r.Close();
        r.Open();
        r.Append();
        r.FieldByName("ID_ENTIDADE").AsFloat(entidade);
        r.FieldByName("CODIGO_FUNCIONARIO").AsFloat(codigo);
        r.FieldByName("CODIGO_EMPRESA").AsFloat(empresa);
        r.FieldByName("CODIGO_RE").AsFloat(re);
        r.FieldByName("SEXO").AsString(sexo);
        r.FieldByName("NOME").AsString(nome);
        r.Post();
        // Post puts the row in the cache, ApplyUpdates runs the INSERT and CommitUpdates clears
        // the cache; none of them commits the transaction. readmitiu turns true after them, so a
        // failure at any step is reported.
        r.ApplyUpdates();
        r.CommitUpdates();
        r.Close();
        readmitiu = true;
    } catch (const std::exception&) {
        // A failure before Open, for instance while drawing the code, leaves nothing to undo.
        // Otherwise the appended row is dropped from the cache so that it cannot go out with a
        // later attempt.
        if (Q_Readimitir_funcionario.Active()) {
            Q_Readimitir_funcionario.CancelUpdates();
            Q_Readimitir_funcionario.Close();
        }
    }
    DBEdit_Empresa->setEnabled(readmitiu);
    b_Empresa->setEnabled(readmitiu);
    Cor(DBEdit_Empresa, readmitiu);
    if (!readmitiu) ui::MessageDlg("Não foi possível readimitir o funcionário!", ui::mtError, {ui::mbOK});
    AbreQuery(entidade, 0, empresa);
    AtualizaParametros();
    AtualizaComponente(true);
    // These two come last because AtualizaComponente(true) enables plain speed buttons, which
    // would undo the disabling.
    B_Readmitir->setEnabled(false);
    B_Grava->setEnabled(false);
}
