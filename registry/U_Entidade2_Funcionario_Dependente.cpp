/*
 * Shows one dependant of an employee for viewing, adding or changing, with the SQL, the controls
 * and the query's events all set up in the constructor. The opener calls PreparaDetalhe or
 * PreparaDetalheAltera before showing the dialog: they store the employee code, bind the key, open
 * the query and start the insert or edit. FormShow then fits the child-only dates and the save
 * button to that state. The user types codes, whose names are looked up on leaving the edit, and
 * BeforePost turns two of them into the ids that are stored. Gravou passes the saved key back to
 * the opener.
 */
#include "registry/U_Entidade2_Funcionario_Dependente.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ListasPessoa.h"

TF_Entidade2_Funcionario_Dependente* F_Entidade2_Funcionario_Dependente = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// The columns the INSERT and UPDATE write. The names and codes that come from the joined tables
// stay out, because they are not columns of DEPENDENTE; a new stored field has to be added here as
// well as to the controls.
constexpr const char* kColunas[] = {
    "ID_DEPENDENTE", "CODIGO_FUNCIONARIO", "ID_NACIONALIDADE", "ID_ESTADO_CIVIL", "NOME", "CPF",
    "DATA_NASCIMENTO", "LOCAL_NASCIMENTO", "DATA_ENTREGA_CERTIDAO", "GRAU_PARENTESCO", "DEPENDE_SALARIO_FAMILIA",
    "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE", "CARTORIO", "NUMERO_REGISTRO", "NUMERO_LIVRO", "NUMERO_FOLHA",
    "SEXO", "UF", "DATA_FREQUENCIA_ESCOLAR", "DATA_ULTIMA_VACINACAO"};

} // namespace

TF_Entidade2_Funcionario_Dependente::TF_Entidade2_Funcionario_Dependente(QObject* owner)
    : TDialogoPessoa(owner, "ID_DEPENDENTE")
{
    setObjectName("F_Entidade2_Funcionario_Dependente");
    setWindowTitle("Detalhes do Dependente");
    // The global points to the newest dialog; the destructor clears it again.
    F_Entidade2_Funcionario_Dependente = this;

    // Outer joins: a dependant whose nationality, marital status or state
    // does not resolve still opens, so a change never turns into an insert.
    Linhas(qryDependente.SQL,
           {"SELECT D.*, N.CODIGO_NACIONALIDADE, N.DESCRICAO DESCRICAO_NACIONALIDADE,",
            "       EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL, E.NOME NOME_ESTADO",
            "  FROM ZEPRA_RH.DEPENDENTE D",
            "  LEFT JOIN ZEPRA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE",
            "  LEFT JOIN ZEPRA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL",
            "  LEFT JOIN ZEPRA_MAT.ESTADO E ON E.UF = D.UF",
            " WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO", "   AND D.ID_DEPENDENTE = :ID_DEPENDENTE"});
    // One pass builds the three lists, so names and parameters cannot get out of step. After two
    // columns nomes is "ID_DEPENDENTE, CODIGO_FUNCIONARIO", valores is ":ID_DEPENDENTE,
    // :CODIGO_FUNCIONARIO", and sets holds one "column = :column" per line, with SET before the
    // first.
    std::string nomes, valores, sets;
    for (const char* c : kColunas) {
        const std::string coluna = c;
        nomes += (nomes.empty() ? "" : ", ") + coluna;
        valores += (valores.empty() ? ":" : ", :") + coluna;
        sets += (sets.empty() ? "   SET " : ",\n       ") + coluna + " = :" + coluna;
    }
    usqlDetalhe.InsertSQL.SetText("INSERT INTO ZEPRA_RH.DEPENDENTE\n  (" + nomes + ")\nVALUES\n  (" + valores +
                                     ")");
    // The SET list includes the key itself, so the row is found by OLD_ID_DEPENDENTE, the value it
    // had when read.
    usqlDetalhe.ModifySQL.SetText("UPDATE ZEPRA_RH.DEPENDENTE\n" + sets +
                                     "\n WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE");
    usqlDetalhe.DeleteSQL.SetText("DELETE FROM ZEPRA_RH.DEPENDENTE WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE");

    ui::TDataSource* ds = dsDetalhe;
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    int l = 0;
    // Adds a caption and an edit on the next free row and moves l on, so the order of the calls is
    // the order on screen.
    auto linha = [&](const char* caption, const char* nome, const char* campo, bool maiusculas = true) {
        g->addWidget(Rotulo(p, caption), l, 0);
        ui::TDBEdit* e = Edit(p, nome, ds, campo, maiusculas);
        g->addWidget(e, l++, 1);
        return e;
    };
    // The edit, button and text pointers are taken by reference because the lambda fills the
    // class's members. l moves on with the fourth cell, which keeps all four on one row.
    auto codigo = [&](const char* caption, ui::TDBEdit*& edit, const char* nome, const char* campo,
                      ui::TSpeedButton*& botao, const char* nomeBotao, ui::TDBEdit*& texto, const char* nomeTexto,
                      const char* campoTexto) {
        g->addWidget(Rotulo(p, caption), l, 0);
        edit = Edit(p, nome, ds, campo);
        g->addWidget(edit, l, 1);
        botao = Botao(p, nomeBotao);
        g->addWidget(botao, l, 2);
        texto = Texto(p, nomeTexto, ds, campoTexto);
        g->addWidget(texto, l++, 3);
    };
    g->addWidget(Rotulo(p, "Código"), l, 0);
    DBEdit_Codigo = Texto(p, "DBEdit_Codigo", ds, "ID_DEPENDENTE");
    g->addWidget(DBEdit_Codigo, l++, 1);
    DBEdit_Nome = linha("Nome", "DBEdit_Nome", "NOME");
    DBEdit_CPF = linha("CPF", "DBEdit_CPF", "CPF", false);
    DBEdit_Nascimento = linha("Nascimento", "DBEdit_Nascimento", "DATA_NASCIMENTO", false);
    DBEdit_LocalNascimento = linha("Local Nascimento", "DBEdit_LocalNascimento", "LOCAL_NASCIMENTO");
    codigo("UF", DBEdit_UF, "DBEdit_UF", "UF", b_UF, "b_UF", DBText_Estado, "DBText_Estado", "NOME_ESTADO");
    DBEdit_EntregaCertidao = linha("Entrega Certidão", "DBEdit_EntregaCertidao", "DATA_ENTREGA_CERTIDAO", false);
    codigo("Nacionalidade", DBEdit_Nacionalidade, "DBEdit_Nacionalidade", "CODIGO_NACIONALIDADE", b_Nacionalidade,
           "b_Nacionalidade", DBText_Nacionalidade, "DBText_Nacionalidade", "DESCRICAO_NACIONALIDADE");
    codigo("Estado Civil", DBEdit_EstadoCivil, "DBEdit_EstadoCivil", "CODIGO_ESTADO_CIVIL", b_EstadoCivil,
           "b_EstadoCivil", DBText_EstadoCivil, "DBText_EstadoCivil", "DESCRICAO_ESTADO_CIVIL");
    DBEdit_Cartorio = linha("Cartório", "DBEdit_Cartorio", "CARTORIO");
    DBEdit_Registro = linha("Registro", "DBEdit_Registro", "NUMERO_REGISTRO");
    DBEdit_Livro = linha("Livro", "DBEdit_Livro", "NUMERO_LIVRO");
    DBEdit_Folha = linha("Folha", "DBEdit_Folha", "NUMERO_FOLHA");
    // The order of the items matters: the click handler takes the item's index plus one as the
    // degree, which agrees with the stored values as long as they run from 1 to 9 in this order.
    rgParentesco = Radio(p, "rgParentesco", "Grau Parentesco", ds, "GRAU_PARENTESCO",
                         {{"Filho(a)", "1"}, {"Pais", "2"}, {"Irmã(o)", "3"}, {"Conjuge", "4"}, {"Avós", "5"},
                          {"Neto(a)", "6"}, {"Sobrinho(a)", "7"}, {"Sogro(a)", "8"}, {"Outros", "9"}});
    g->addWidget(rgParentesco, l++, 0, 1, 4);
    rgSexo = Radio(p, "rgSexo", "Sexo", ds, "SEXO", {{"Feminino", "F"}, {"Masculino", "M"}});
    g->addWidget(rgSexo, l++, 0, 1, 2);
    cbSalarioFamilia = Caixa(p, "cbSalarioFamilia", "Depende Salário Família", ds, "DEPENDE_SALARIO_FAMILIA");
    cbImpostoRenda = Caixa(p, "cbImpostoRenda", "Depende Imposto Renda", ds, "DEPENDE_IMPOSTO_RENDA");
    cbPlanoSaude = Caixa(p, "cbPlanoSaude", "Depende Plano Saúde", ds, "DEPENDE_PLANO_SAUDE");
    for (ui::TDBCheckBox* c : {cbSalarioFamilia, cbImpostoRenda, cbPlanoSaude}) g->addWidget(c, l++, 0, 1, 3);
    DBEdit_FrequenciaEscolar =
        linha("Atestado Frequência Escolar em", "DBEdit_FrequenciaEscolar", "DATA_FREQUENCIA_ESCOLAR", false);
    DBEdit_UltimaVacinacao = linha("Última Vacinação", "DBEdit_UltimaVacinacao", "DATA_ULTIMA_VACINACAO", false);
    // The empty row after the last control takes the spare height, so the rows above stay
    // together.
    g->setRowStretch(l, 1);
    FirstTabField = DBEdit_Nome;

    // Insert fires this, so codigoFuncionario has to be set before the insert starts, as
    // PreparaDetalhe does.
    qryDependente.OnNewRecord = [this](db::TQuery& q) { q.FieldByName("CODIGO_FUNCIONARIO").AsInteger(codigoFuncionario); };
    qryDependente.AfterInsert = [this](db::TQuery& q) {
        // The key is taken when the row is made, not when it is saved.
        q.FieldByName("ID_DEPENDENTE").AsFloat(ProximoSequencial("zepra_rh.sq_dependente"));
        // A new dependant starts as a child, with the three dependency flags at 0 and sex "F". The
        // rule is called directly so the two child-only dates are enabled to match; with degree 1
        // it clears nothing.
        q.FieldByName("GRAU_PARENTESCO").AsInteger(1);
        for (const char* c : {"DEPENDE_SALARIO_FAMILIA", "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE"})
            q.FieldByName(c).AsInteger(0);
        q.FieldByName("SEXO").AsString("F");
        RegraParentesco(1);
    };
    // The CPF mask comes from a setting and is put on the field at each opening; a null setting
    // gives an empty mask.
    qryDependente.AfterOpen = [](db::TQuery& q) {
        const rtl::Variant mascara = LerParametro("mascara_cpf");
        q.FieldByName("CPF").EditMask = mascara.IsNull() ? std::string() : mascara.AsString();
    };
    // The edits are bound to the codes of the joined tables, while DEPENDENTE stores the ids.
    // Without this step a newly typed code would change the screen but not the saved row.
    qryDependente.BeforePost = [](db::TQuery& q) {
        q.FieldByName("ID_NACIONALIDADE")
            .AsVariant(BuscaCampo("zepra_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade", "",
                                  q.FieldByName("CODIGO_NACIONALIDADE").AsFloat()));
        q.FieldByName("ID_ESTADO_CIVIL")
            .AsVariant(BuscaCampo("zepra_rh.estado_civil", "id_estado_civil", "codigo_estado_civil", "",
                                  q.FieldByName("CODIGO_ESTADO_CIVIL").AsFloat()));
    };
    // The index counts from 0: "Filho(a)" is 0 and gives degree 1, "Conjuge" is 3 and gives 4.
    ui::Connect(rgParentesco, &ui::TRadioGroup::clicked, this, [this](int i) { RegraParentesco(i + 1); });

    // Writing to a field needs the query in insert or edit state, so a dialog opened for viewing
    // leaves here without a lookup.
    DBEdit_Nacionalidade->OnExit = [this](QObject*) {
        db::TQuery& q = qryDependente;
        if (!Editando() || q.FieldByName("CODIGO_NACIONALIDADE").IsNull()) return;
        q.FieldByName("DESCRICAO_NACIONALIDADE")
            .AsVariant(BuscaCampo("ZEPRA_rh.nacionalidade", "Descricao", "codigo_nacionalidade", "",
                                  q.FieldByName("CODIGO_NACIONALIDADE").AsFloat()));
    };
    DBEdit_EstadoCivil->OnExit = [this](QObject*) {
        db::TQuery& q = qryDependente;
        if (!Editando() || q.FieldByName("CODIGO_ESTADO_CIVIL").IsNull()) return;
        q.FieldByName("DESCRICAO_ESTADO_CIVIL")
            .AsVariant(BuscaCampo("ZEPRA_rh.estado_civil", "Descricao", "codigo_estado_civil", "",
                                  q.FieldByName("CODIGO_ESTADO_CIVIL").AsFloat()));
    };
    // Unlike the two handlers above, this one also looks up a null UF, as an empty string, and the
    // key is text instead of a number.
    DBEdit_UF->OnExit = [this](QObject*) {
        db::TQuery& q = qryDependente;
        if (!Editando()) return;
        q.FieldByName("NOME_ESTADO").AsVariant(
            BuscaCampo("zepra_mat.estado", "nome", "uf", "", q.FieldByName("UF").IsNull() ? std::string()
                                                                                       : q.FieldByName("UF").AsString()));
    };
    // The 2 is the position of the code in the SELECT. The closing callback runs the same handler
    // as leaving the edit, so a picked code gets its name at once.
    ui::Connect(b_Nacionalidade, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit_Nacionalidade,
                 "SELECT descricao \"Descrição\", codigo_nacionalidade \"Código\" FROM ZEPRA_RH.NACIONALIDADE"
                 " WHERE descricao LIKE :wordsearch ORDER BY descricao",
                 2, {}, [this] { DBEdit_Nacionalidade->OnExit(DBEdit_Nacionalidade); });
    });
    ui::Connect(b_EstadoCivil, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit_EstadoCivil,
                 "SELECT descricao \"Descrição\", codigo_estado_civil \"Código\" FROM ZEPRA_RH.ESTADO_CIVIL"
                 " WHERE descricao LIKE :wordsearch ORDER BY descricao",
                 2, {}, [this] { DBEdit_EstadoCivil->OnExit(DBEdit_EstadoCivil); });
    });
    // Here the code is the first column, hence 1 where the other two searches pass 2.
    ui::Connect(b_UF, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit_UF,
                 "SELECT uf \"UF\", nome \"Nome\" FROM ZEPRA_MAT.ESTADO WHERE nome LIKE :wordsearch ORDER BY nome",
                 1, {}, [this] { DBEdit_UF->OnExit(DBEdit_UF); });
    });
    // Without the filter on these edits, eventFilter would not see their keys.
    for (ui::TDBEdit* e : {DBEdit_Nacionalidade, DBEdit_EstadoCivil, DBEdit_UF}) e->installEventFilter(this);
    resize(620, 640);
}

TF_Entidade2_Funcionario_Dependente::~TF_Entidade2_Funcionario_Dependente()
{
    // A later dialog may have taken over the global; it is cleared just when it still points to
    // this one.
    if (F_Entidade2_Funcionario_Dependente == this) F_Entidade2_Funcionario_Dependente = nullptr;
}

// TeclaPesquisa gets each code edit paired with its search button; an event it handles stops here
// and the rest goes on to the base class.
bool TF_Entidade2_Funcionario_Dependente::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event,
                      {{DBEdit_Nacionalidade, b_Nacionalidade}, {DBEdit_EstadoCivil, b_EstadoCivil}, {DBEdit_UF, b_UF}}))
        return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Binds the employee but not the dependant: the caller sets ID_DEPENDENTE first, to null or to a
// key.
void TF_Entidade2_Funcionario_Dependente::Abre()
{
    qryDependente.Close();
    qryDependente.ParamByName("CODIGO_FUNCIONARIO").AsInteger(codigoFuncionario);
    qryDependente.Open();
}

void TF_Entidade2_Funcionario_Dependente::PreparaDetalhe(int CFunc, int, bool Insere)
{
    codigoFuncionario = CFunc;
    // No dependant asked for: the list opens empty.
    qryDependente.ParamByName("ID_DEPENDENTE").Clear();
    Abre();
    // Insert fires OnNewRecord and AfterInsert, which fill in the employee, the new key and the
    // defaults.
    if (Insere) qryDependente.Insert();
}

void TF_Entidade2_Funcionario_Dependente::PreparaDetalheAltera(int CFunc, int CDependente, int, bool Edita)
{
    codigoFuncionario = CFunc;
    qryDependente.ParamByName("ID_DEPENDENTE").AsInteger(CDependente);
    Abre();
    // Without Edita the row stays in browse state, and FormShow then disables the save button.
    if (Edita) qryDependente.Edit();
}

// Degree 1 enables the two dates. Any other degree disables them and, while the row is being
// edited, clears them too: a change from 1 to 4 empties DATA_FREQUENCIA_ESCOLAR and
// DATA_ULTIMA_VACINACAO. In browse state the stored dates are left alone.
void TF_Entidade2_Funcionario_Dependente::RegraParentesco(int grau)
{
    const bool filho = grau == 1;
    for (ui::TDBEdit* e : {DBEdit_FrequenciaEscolar, DBEdit_UltimaVacinacao}) {
        if (!filho && Editando()) qryDependente.FieldByName(e->DataField()).Clear();
        e->setEnabled(filho);
        Cor(e, filho);
    }
}

// FormPessoa may find no form for Entidade; the save stands and no list is refreshed.
void TF_Entidade2_Funcionario_Dependente::Gravou(int chave)
{
    if (TListasPessoa* opener = FormPessoa(Entidade)) opener->AtualizaGridDependente(chave);
}

void TF_Entidade2_Funcionario_Dependente::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    const db::TField& grau = qryDependente.FieldByName("GRAU_PARENTESCO");
    // A null degree counts as 0, which is not a child, so the dates are disabled. Since the rule
    // also clears, opening a non-child for editing empties dates still stored in the row.
    RegraParentesco(grau.IsNull() ? 0 : int(grau.AsInteger()));
    B_Grava->setEnabled(Editando());
}
