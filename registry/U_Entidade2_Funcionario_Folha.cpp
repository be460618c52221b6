// The employee's payroll pages "Identificação", "Admissão" and "Cálculo":
// the code fields with their lookups, the company's FPAS, the experience
// contract, the exam date, the locked contract salary, the insalubrity
// percentage, and the panel that copies another row's payroll data.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/SysUtils.h"

using namespace cadastro;

// A code the payroll pages type: its description by BuscaCampo and the
// lookup dialog's rows (word search on palavra, none when null).
struct TCodigoFolha {
    // Column of the employee's row that keeps the code. The same text ends the control names, as
    // in DBEdit_ID_CARGO, b_ID_CARGO and DBText_ID_CARGO, and EditFolha, BotaoFolha and TeclaFolha
    // depend on that pattern.
    const char* campo;
    const char* caption;
    // Field of the employee's row, not of tabela, that SaidaCodigoFolha fills with the description
    // it finds.
    const char* descricao;
    const char* tabela;
    // Column of tabela that holds the description copied into descricao.
    const char* coluna;
    // Column of tabela compared with the code. It can differ from campo: the admission's CAGED is
    // kept in ID_CAGED_ADMISSAO but looked up by ID_CAGED.
    const char* chave;
    // Select list of the lookup dialog. Its order matters twice: resultado counts positions in it,
    // and a list without palavra is sorted by its first column.
    const char* colunas;
    const char* palavra;
    // Position, counted from 1, of the column in colunas that the dialog hands back.
    // ID_CATEGORIA_TRABALHADOR uses 3 because its list is description, code, key, and the row
    // keeps the key. Change it together with colunas.
    int resultado;
};

namespace {

constexpr const char* kAlias = "Data_Base";

// The entries stand in the order of the rows on the page. The handlers made in CriaFolha keep
// pointers to them, so the table must live as long as the form.
const TCodigoFolha kIdentificacao[] = {
    {"ID_TIPO_FOLHA", "Tipo Folha", "DESCRICAO_TIPO_FOLHA", "ZEPRA_RH.TIPO_FOLHA", "Descricao", "ID_TIPO_FOLHA",
     "DESCRICAO \"Descrição\", ID_TIPO_FOLHA \"Código\"", "DESCRICAO", 2},
    {"ID_SINDICATO", "Sindicato", "NOME_SINDICATO", "ZEPRA_RH.SINDICATO", "NOME", "ID_SINDICATO",
     "nome \"Nome\", id_sindicato \"Código\"", "nome", 2},
    {"ID_TIPO_FUNCIONARIO", "Tipo", "DESCRICAO_TIPO_FUNCIONARIO", "ZEPRA_RH.TIPO_FUNCIONARIO", "DESCRICAO",
     "ID_TIPO_FUNCIONARIO", "descricao \"Descrição\", id_tipo_funcionario \"Código\"", "descricao", 2},
    {"ID_CARGO", "Cargo", "DESCRICAO_CARGO", "ZEPRA_RH.CARGO", "DESCRICAO", "ID_CARGO",
     "descricao \"Descrição\", id_cargo \"Código\"", "descricao", 2},
    {"ID_HORARIO_TRABALHO", "Horário", "DESCRICAO_HORARIO_TRABALHO", "ZEPRA_RH.HORARIO_TRABALHO", "DESCRICAO",
     "ID_HORARIO_TRABALHO", "DESCRICAO \"Descrição\", id_HORARIO_TRABALHO \"Código\"", "DESCRICAO", 2},
    {"CODIGO_GRAU_INSTRUCAO", "Grau Instrução", "DESCRICAO_GRAU_INSTRUCAO", "ZEPRA_RH.GRAU_INSTRUCAO", "DESCRICAO",
     "CODIGO_GRAU_INSTRUCAO", "descricao \"Descrição\", codigo_grau_instrucao \"Código\"", "descricao", 2},
    {"ID_TIPO_PAGAMENTO", "Tipo Pagamento", "DESCRICAO_TIPO_PAGAMENTO", "ZEPRA_RH.TIPO_PAGAMENTO", "Descricao",
     "ID_TIPO_PAGAMENTO", "descricao \"Descrição\", id_tipo_pagamento \"Código\"", "descricao", 2},
    {"CODIGO_BANCO", "Banco", "NOME_BANCO", "ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO",
     "NOME \"Nome\", CODIGO_BANCO \"Código\"", "NOME", 2},
    {"CODIGO_VINCULO_EMPREGATICIO", "Vínculo", "DESCRICAO_VINCULO_EMPREGATICIO", "ZEPRA_RH.VINCULO_EMPREGATICIO",
     "Descricao", "CODIGO_VINCULO_EMPREGATICIO", "descricao \"Nome\", codigo_vinculo_empregaticio \"Código\"",
     "descricao", 2},
    {"ID_JORNADA_TRABALHO", "Jornada", "DESCRICAO_JORNADA_TRABALHO", "ZEPRA_RH.JORNADA_TRABALHO", "Descricao",
     "ID_JORNADA_TRABALHO", "DESCRICAO \"Descrição\", id_jornada_trabalho \"Código\"", "DESCRICAO", 2},
    {"CODIGO_FPAS", "FPAS", "DESCRICAO_FPAS", "ZEPRA_RH.FPAS", "DESCRICAO", "CODIGO_FPAS",
     "codigo_fpas \"Código\", descricao \"Descrição\"", nullptr, 1},
    {"ID_PLANO_SAUDE", "Plano Saúde", "DESCRICAO_PLANO_SAUDE", "ZEPRA_RH.PLANO_SAUDE", "Descricao",
     "ID_PLANO_SAUDE", "DESCRICAO \"Descrição\", id_PLANO_SAUDE \"Código\"", "DESCRICAO", 2},
    {"CODIGO_OCORRENCIA_SEFIP", "Ocorrência SEFIP", "DESCRICAO_OCORRENCIA_SEFIP", "ZEPRA_RH.OCORRENCIA_SEFIP",
     "Descricao", "CODIGO_OCORRENCIA_SEFIP", "codigo_ocorrencia_sefip \"Código\", descricao \"Descrição\"",
     "descricao", 1},
    {"ID_CATEGORIA_TRABALHADOR", "Categoria Trabalhador", "DESCRICAO_CATEGORIA", "ZEPRA_RH.CATEGORIA_TRABALHADOR",
     "Descricao", "ID_CATEGORIA_TRABALHADOR",
     "descricao \"Descrição\", codigo_categoria_trabalhador \"Código\", id_categoria_trabalhador \"Chave\"",
     "descricao", 3},
};
// The admission's CAGED: the dialog gives the code, the row keeps the id.
const TCodigoFolha kCagedAdmissao = {"ID_CAGED_ADMISSAO", "Caged", "DESCRICAO_CAGEDA", "ZEPRA_RH.CAGED", "Descricao",
                                     "ID_CAGED", "codigo_caged \"Código\", descricao \"Descrição\"", "descricao", 1};

// Page "Cálculo": each box its column.
const std::pair<const char*, const char*> kCalculo[] = {
    {"Possui Adicional Periculosidade", "POSSUI_ADICIONAL_PERICULOSIDAD"},
    {"Possui Adicional Insalubridade", "POSSUI_ADICIONAL_INSALUBRIDADE"},
    {"Contribui Previdência", "CONTRIBUI_PREVIDENCIA"},
    {"Contribui Mensalidade Social", "CONTRIBUI_MENSALIDADE"},
    {"Utiliza Vale Transporte", "UTILIZA_VALE_TRANSPORTE"},
    {"Recebe Cesta Básica", "RECEBE_CESTA_BASICA"},
    {"Recebe Adiantamento Salarial", "RECEBE_ADIANTAMENTO_SALARIAL"},
    {"Recebe Hora Extra", "RECEBE_HORA_EXTRA"},
    {"Cartão Ponto Automático", "CARTAO_PONTO_AUTOMATICO"},
    {"Contribui Confederativa", "CONTRIBUI_CONFEDERATIVA"},
    {"Utiliza Vale Refeição", "UTILIZA_VALE_REFEICAO"},
    {"Recebe Gratificação Função", "RECEBE_GRATIFICACAO_FUNCAO"},
    {"Contribui Sindical", "CONTRIBUI_SINDICAL"},
};

// Joins only the constants of the entry; the word to search goes in through the :wordsearch
// parameter. ID_CARGO gives a SELECT on ZEPRA_RH.CARGO with "WHERE descricao LIKE :wordsearch
// ORDER BY descricao", while CODIGO_FPAS, which has no palavra, gets no WHERE and ends in "ORDER
// BY 1".
std::string Sql(const TCodigoFolha& c)
{
    std::string sql = std::string("SELECT ") + c.colunas + " FROM " + c.tabela;
    if (c.palavra) sql += std::string(" WHERE ") + c.palavra + " LIKE :wordsearch";
    return sql + " ORDER BY " + (c.palavra ? c.palavra : "1");
}

} // namespace

// Finds the editor by the object name it got in CriaFolha, so coluna must be spelled like the
// entry's campo. findChild gives null when no control has the name.
ui::TDBEdit* TF_Entidade2_Funcionario::EditFolha(const char* coluna) const
{
    return findChild<ui::TDBEdit*>(QString("DBEdit_") + coluna);
}

// Counterpart of EditFolha for the search button. TeclaFolha also calls it with names that have no
// button and relies on the null result.
ui::TSpeedButton* TF_Entidade2_Funcionario::BotaoFolha(const char* coluna) const
{
    return findChild<ui::TSpeedButton*>(QString("b_") + coluna);
}

// Builds the controls inside pages that already exist: pcFolhaPagamento with its six tabs,
// tsFolhaPagamento with its layout, and dsFuncionario must be there before the call. The other
// payroll methods use the pointers set here, so it has to run before them.
void TF_Entidade2_Funcionario::CriaFolha()
{
    ui::TDataSource* ds = dsFuncionario;
    // Pages are taken by tab position, and MostraPaginaFolha compares the current page with these
    // pointers. Moving or inserting a tab means changing the indexes here too, or the rules of one
    // page would run on another.
    tsIdentificacao = pcFolhaPagamento->widget(0);
    tsAdmissao = pcFolhaPagamento->widget(1);
    tsDependentes = pcFolhaPagamento->widget(2);
    tsCalculo = pcFolhaPagamento->widget(3);
    tsDemissao = pcFolhaPagamento->widget(4);
    tsArquivosDigitais = pcFolhaPagamento->widget(5);

    // A code row: editor, search button (F3), description; its exit step.
    auto codigo = [this, ds](QGridLayout* g, int l, int c0, QWidget* p, const TCodigoFolha& c) {
        g->addWidget(Rotulo(p, c.caption), l, c0);
        ui::TDBEdit* e = Edit(p, (std::string("DBEdit_") + c.campo).c_str(), ds, c.campo, false);
        g->addWidget(e, l, c0 + 1);
        ui::TSpeedButton* b = Botao(p, (std::string("b_") + c.campo).c_str());
        g->addWidget(b, l, c0 + 2);
        g->addWidget(Texto(p, (std::string("DBText_") + c.campo).c_str(), ds, c.descricao), l, c0 + 3);
        e->installEventFilter(this);
        // The exit handler outlives this call, so it keeps the address of the table entry. That
        // holds for the constants above; an entry built on the stack would leave the pointer
        // dangling.
        const TCodigoFolha* cc = &c;
        e->OnExit = [this, cc](QObject*) { SaidaCodigoFolha(*cc); };
        // The button is returned unconnected, because the CAGED search needs other steps than the
        // searches of "Identificação".
        return std::pair{e, b};
    };

    // --- "Identificação" ---
    {
        QWidget* p = tsIdentificacao;
        auto* g = new QGridLayout(p);
        int l = 0;
        for (const TCodigoFolha& c : kIdentificacao) {
            auto [e, b] = codigo(g, l++, 0, p, c);
            const TCodigoFolha* cc = &c;
            // The e = e copy is needed because a lambda cannot capture a structured binding by its
            // plain name before C++20.
            ui::Connect(b, &QToolButton::clicked, this, [this, cc, e = e] {
                // The callback is the editor's own exit step, so a code picked in the dialog gets
                // its description the same way as a typed one. The last argument turns the word
                // search off for an entry without palavra, whose statement has no :wordsearch
                // parameter.
                Pesquisa(dsFuncionario, e, Sql(*cc), cc->resultado, {}, [this, cc] { SaidaCodigoFolha(*cc); },
                         cc->palavra != nullptr);
            });
            // The position brings one more row, the CBO number, which is display only and is
            // filled by SaidaCodigoFolha. The counter l has already moved past the ID_CARGO row,
            // so this lands right below it.
            if (std::string(c.campo) == "ID_CARGO") {
                g->addWidget(Rotulo(p, "Número CBO"), l, 0);
                g->addWidget(Texto(p, "DBText_NUMERO_CBO", ds, "NUMERO_CBO"), l++, 1);
            }
        }
        const std::pair<const char*, std::pair<const char*, const char*>> contas[] = {
            {"Agência", {"CODIGO_AGENCIA", "DIGITO_AGENCIA"}}, {"Conta Corrente", {"CONTA_BANCARIA", "DIGITO_CONTA_BANCARIA"}}};
        // Each account entry takes one row: the number in column 1 and its check digit in column
        // 3. Only the last addWidget advances l, so the four controls stay on the same row.
        for (const auto& [caption, campos] : contas) {
            g->addWidget(Rotulo(p, caption), l, 0);
            g->addWidget(Edit(p, (std::string("DBEdit_") + campos.first).c_str(), ds, campos.first), l, 1);
            g->addWidget(Rotulo(p, "Dígito"), l, 2);
            g->addWidget(Edit(p, (std::string("DBEdit_") + campos.second).c_str(), ds, campos.second), l++, 3);
        }
        g->addWidget(Radio(p, "rgTipoConta", "Tipo Conta", ds, "TIPO_CONTA",
                           {{"Conta Corrente", "C"}, {"Conta Poupança", "P"}, {"Conta Salário", "S"}}),
                     l++, 0, 1, 4);
        g->addWidget(Rotulo(p, "Salário"), l, 0);
        g->addWidget(Texto(p, "DBText_SALARIO", ds, "SALARIO"), l++, 1);
        g->addWidget(Rotulo(p, "Número Registro"), l, 0);
        DBEdit_CodigoRE = Edit(p, "DBEdit_CodigoRE", ds, "CODIGO_RE", false);
        g->addWidget(DBEdit_CodigoRE, l++, 1);
        g->addWidget(Caixa(p, "cbEstagiario", "Estagiário", ds, "ESTAGIARIO"), l++, 0, 1, 2);
        g->addWidget(Rotulo(p, "Função"), l, 0);
        DBEdit_FuncaoFolha = Edit(p, "DBEdit_FuncaoFolha", ds, "CODIGO_FUNCAO");
        g->addWidget(DBEdit_FuncaoFolha, l, 1);
        b_FuncaoFolha = Botao(p, "b_FuncaoFolha");
        g->addWidget(b_FuncaoFolha, l, 2);
        g->addWidget(Texto(p, "DBText_FuncaoFolha", ds, "DESCRICAO_FUNCAO"), l++, 3);
        // Typing and searching end in the same exit step; the search passes this editor as the
        // sender by hand, since no exit event supplies one there.
        DBEdit_FuncaoFolha->OnExit = [this](QObject* s) { DBEdit_FuncaoExit(s); };
        DBEdit_FuncaoFolha->installEventFilter(this);
        ui::Connect(b_FuncaoFolha, &QToolButton::clicked, this, [this] {
            Pesquisa(dsFuncionario, DBEdit_FuncaoFolha,
                     "SELECT descricao \"Descrição\", codigo_funcao \"Código\" FROM ZEPRA_RH.FUNCAO"
                     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
                     2, {}, [this] { DBEdit_FuncaoExit(DBEdit_FuncaoFolha); });
        });
        // The empty row after the last control takes the spare height, which keeps the rows
        // together at the top.
        g->setRowStretch(l, 1);
        g->setColumnStretch(3, 1);
    }
    // --- "Admissão" ---
    {
        QWidget* p = tsAdmissao;
        auto* g = new QGridLayout(p);
        auto [caged, bCaged] = codigo(g, 0, 0, p, kCagedAdmissao);
        // This search does not go through Pesquisa: the dialog returns codigo_caged, while the
        // field holds id_caged, so the result has to be translated before it is stored.
        ui::Connect(bCaged, &QToolButton::clicked, this, [this, caged = caged] {
            caged->setFocus();
            TF_PesquisaGlobal& pg = *F_PesquisaGlobal;
            pg.Query->Close();
            pg.Query->SQL.Clear();
            pg.Query->SQL.Add(Sql(kCagedAdmissao));
            pg.ResultField = kCagedAdmissao.resultado;
            pg.WordSearch = true;
            const rtl::Variant codigoCaged = pg.Open();
            // A null result means nothing was chosen; the row is left untouched and is not put
            // into edit mode.
            if (codigoCaged.IsNull()) return;
            // Turns the chosen code into the id of the same table, the value SaidaCodigoFolha
            // later matches against ID_CAGED.
            const rtl::Variant id = BuscaCampo("zepra_rh.caged", "id_caged", "codigo_caged", "", codigoCaged);
            // Edit mode must come before the assignment, and SaidaCodigoFolha does nothing unless
            // the row is being edited. If it is refused, the choice is dropped.
            if (!dsFuncionario->Edit()) return;
            qryFuncionario.FieldByName("ID_CAGED_ADMISSAO").AsVariant(id);
            SaidaCodigoFolha(kCagedAdmissao);
        });
        g->addWidget(Rotulo(p, "Data Admissão"), 1, 0);
        DBEdit_DataAdmissao = Edit(p, "DBEdit_DataAdmissao", ds, "DATA_ADMISSAO", false);
        g->addWidget(DBEdit_DataAdmissao, 1, 1);

        auto* contrato = Nomeado(new QGroupBox(QString::fromUtf8("Contrato Experiência"), p), "gbContrato");
        auto* gc = new QGridLayout(contrato);
        gc->addWidget(Rotulo(contrato, "Primeiro Período"), 0, 0);
        cbPrimeiroPeriodo = Nomeado(new ui::TDBComboBox(contrato, ui::TDBComboBox::csDropDownList), "cbPrimeiroPeriodo");
        // The list style admits just these lengths. None is above 90, so the remainder 90 -
        // primeiro in RecalculaExperiencia does not go negative for a value picked here.
        cbPrimeiroPeriodo->SetItems({"30", "45", "60", "90"});
        cbPrimeiroPeriodo->SetDataSource(ds);
        cbPrimeiroPeriodo->SetDataField("DIAS_PRIMEIRO_PERIODO");
        gc->addWidget(cbPrimeiroPeriodo, 0, 1);
        gc->addWidget(Rotulo(contrato, "Prorrogação"), 1, 0);
        DBEdit_DiasProrrogacao = Edit(contrato, "DBEdit_DiasProrrogacao", ds, "DIAS_PRORROGACAO", false);
        gc->addWidget(DBEdit_DiasProrrogacao, 1, 1);
        // Each entry gives the row, the caption, the control name and the field. The dates are
        // display only, because RecalculaExperiencia computes them.
        const std::tuple<int, const char*, const char*, const char*> datas[] = {
            {0, "Início", "DBText_InicioExperiencia", "DATA_INICIO_EXPERIENCIA"},
            {0, "Final", "DBText_FinalExperiencia", "DATA_FINAL_EXPERIENCIA"},
            {1, "Início", "DBText_InicioProrrogacao", "DATA_INICIO_PRORROGACAO"},
            {1, "Final", "DBText_FinalProrrogacao", "DATA_FINAL_PRORROGACAO"}};
        int coluna = 2;
        for (const auto& [linha, caption, nome, campo] : datas) {
            gc->addWidget(Rotulo(contrato, caption), linha, coluna);
            gc->addWidget(Texto(contrato, nome, ds, campo), linha, coluna + 1);
            // Switches between columns 2 and 4, so the four entries land at (0,2), (0,4), (1,2)
            // and (1,4), each with its date one column to the right.
            coluna = coluna == 2 ? 4 : 2;
        }
        g->addWidget(contrato, 2, 0, 1, 4);

        g->addWidget(Rotulo(p, "Salário Contratual"), 3, 0);
        DBEdit_SalarioContratual = Edit(p, "DBEdit_SalarioContratual", ds, "SALARIO_CONTRATUAL", false);
        g->addWidget(DBEdit_SalarioContratual, 3, 1);
        g->addWidget(Caixa(p, "cbAprendiz", "Aprendiz", ds, "APRENDIZ"), 4, 0, 1, 2);
        g->addWidget(Caixa(p, "cbContribuicaoAdmissao", "Contribuiu Sindical Ano Admissão", ds,
                           "CONTRIBUICAO_SINDICAL_ADMISSAO"),
                     5, 0, 1, 2);
        auto* exame = Nomeado(new QGroupBox(QString::fromUtf8("Exame Médico"), p), "gbExame");
        auto* ge = new QGridLayout(exame);
        ge->addWidget(Radio(exame, "rgPeriodicidade", "Periodicidade", ds, "PERIODICIDADE_EXAME",
                            {{"6 meses", "6"}, {"12 meses", "12"}}),
                      0, 0, 2, 1);
        ge->addWidget(Rotulo(exame, "Realizado em"), 0, 1);
        ge->addWidget(Edit(exame, "DBEdit_DataUltimoExame", ds, "DATA_ULTIMO_EXAME", false), 0, 2);
        g->addWidget(exame, 6, 0, 1, 4);
        g->setRowStretch(7, 1);
        g->setColumnStretch(3, 1);

        // Remembers the date found on entering, with 0 for an empty one, so that the exit step can
        // tell a changed date from a mere pass through the field.
        DBEdit_DataAdmissao->OnEnter = [this](QObject*) {
            const db::TField& d = qryFuncionario.FieldByName("DATA_ADMISSAO");
            oldDataAdmissao = d.IsNull() ? 0 : d.AsDateTime();
        };
        DBEdit_DataAdmissao->OnExit = [this](QObject*) {
            if (!Editando()) return;
            db::TQuery& q = qryFuncionario;
            const db::TField& admissao = q.FieldByName("DATA_ADMISSAO");
            // The admission date becomes the last exam date only if it was changed during this
            // visit and no exam date exists. Entering an empty field and typing 1 March sets the
            // exam to 1 March; passing through later without a change does not refill an exam date
            // that was cleared.
            if (!admissao.IsNull() && Vazio(q.FieldByName("DATA_ULTIMO_EXAME")) &&
                admissao.AsDateTime() != oldDataAdmissao)
                q.FieldByName("DATA_ULTIMO_EXAME").AsDateTime(admissao.AsDateTime());
            // A new admission date moves the whole contract, so the first period is redone along
            // with the extension.
            RecalculaExperiencia(false);
        };
        cbPrimeiroPeriodo->OnExit = [this](QObject*) {
            if (Editando()) RecalculaExperiencia(false);
        };
        // Passes true, so the first period's dates stay as they are and only the extension is
        // redone from the typed days.
        DBEdit_DiasProrrogacao->OnExit = [this](QObject*) {
            if (Editando()) RecalculaExperiencia(true);
        };
    }
    // --- "Cálculo" ---
    {
        QWidget* p = tsCalculo;
        auto* g = new QGridLayout(p);
        int l = 0;
        for (const auto& [caption, campo] : kCalculo) {
            ui::TDBCheckBox* c = Caixa(p, (std::string("cb") + campo).c_str(), caption, ds, campo);
            g->addWidget(c, l, 0);
            // The percentage sits on the row of its box. Both pointers are kept because
            // MostraPercentualInsalubridade reads the box and shows or hides the editor and its
            // label.
            if (std::string(campo) == "POSSUI_ADICIONAL_INSALUBRIDADE") {
                cbInsalubridade = c;
                lblPercentualInsalubridade = Rotulo(p, "%", "lblPercentualInsalubridade");
                g->addWidget(lblPercentualInsalubridade, l, 1);
                DBEdit_PercentualInsalubridade =
                    Edit(p, "DBEdit_PercentualInsalubridade", ds, "PERCENTUAL_INSALUBRIDADE", false);
                g->addWidget(DBEdit_PercentualInsalubridade, l, 2);
            }
            ++l;
        }
        g->setRowStretch(l, 1);
        g->setColumnStretch(3, 1);
        // Qt emits clicked for the user's action, not when the program sets the box from the row.
        // That is why MostraPaginaFolha also calls the method when the page is shown.
        ui::Connect(cbInsalubridade, &QCheckBox::clicked, this, [this] { MostraPercentualInsalubridade(); });
    }

    // --- "Copiar os dados do Funcionário" ---
    {
        auto* painel = Nomeado(new QGroupBox(QString::fromUtf8("Copiar os dados do Funcionário"), tsFolhaPagamento),
                               "pnlCopiarDados");
        auto* h = new QHBoxLayout(painel);
        edtCopiaFuncionario = Nomeado(new ui::TEdit(painel), "edtCopiaFuncionario");
        // Limits the code to the range of a non-negative int. While the text is not acceptable to
        // the validator, Qt does not emit editingFinished, so no name is looked up.
        edtCopiaFuncionario->setValidator(new QIntValidator(0, 2147483647, edtCopiaFuncionario));
        b_CopiaFuncionario = Botao(painel, "b_CopiaFuncionario");
        lblCopiaFuncionario = Rotulo(painel, "", "lblCopiaFuncionario");
        B_CopiarDados = Botao(painel, "B_CopiarDados", "Executar");
        h->addWidget(edtCopiaFuncionario);
        h->addWidget(b_CopiaFuncionario);
        h->addWidget(lblCopiaFuncionario, 1);
        h->addWidget(B_CopiarDados);
        // The cast requires the page's layout to be a QVBoxLayout already; the panel goes to its
        // end, below what was added before.
        static_cast<QVBoxLayout*>(tsFolhaPagamento->layout())->addWidget(painel);
        edtCopiaFuncionario->installEventFilter(this);
        ui::Connect(edtCopiaFuncionario, &QLineEdit::editingFinished, this, [this] {
            const std::string texto = rtl::Trim(edtCopiaFuncionario->text().toStdString());
            if (texto.empty()) return;
            const rtl::Variant nome =
                BuscaCampo("ZEPRA_RH.Funcionario", "nome", "CODIGO_FUNCIONARIO", "", std::stod(texto));
            // A code without an employee blanks the label, so the name of an earlier code does not
            // stay beside the new one.
            lblCopiaFuncionario->setText(nome.IsNull() ? QString() : QString::fromStdString(nome.AsString()));
        });
        ui::Connect(b_CopiaFuncionario, &QToolButton::clicked, this, [this] {
            edtCopiaFuncionario->setFocus();
            TF_PesquisaGlobal& pg = *F_PesquisaGlobal;
            pg.Query->Close();
            pg.Query->SQL.Clear();
            pg.Query->SQL.Add("SELECT nome \"Nome\", Codigo_Funcionario \"Código\" FROM ZEPRA_RH.Funcionario"
                              " WHERE nome LIKE :wordsearch ORDER BY nome");
            pg.ResultField = 2;
            pg.WordSearch = true;
            const rtl::Variant v = pg.Open();
            if (v.IsNull()) return;
            edtCopiaFuncionario->setText(QString::fromStdString(v.AsString()));
            // setText does not emit editingFinished, so it is emitted here to run the name lookup
            // above for the chosen code.
            emit edtCopiaFuncionario->editingFinished();
        });
        ui::Connect(B_CopiarDados, &QToolButton::clicked, this, [this] { B_CopiarDadosClick(B_CopiarDados); });
    }

    // Connected last, since MostraPaginaFolha uses controls of several pages and they must all
    // exist when the first tab change arrives.
    ui::Connect(pcFolhaPagamento, &QTabWidget::currentChanged, this, [this] { MostraPaginaFolha(); });
}

// After the tab change's general enabling, which these rules prevail over.
void TF_Entidade2_Funcionario::LigaPaginas()
{
    // Qt calls slots in the order they were connected. This method must therefore be called after
    // the general enabling is connected; the other way round, that enabling would run last and
    // override the FPAS and salary locks set by MostraPaginaFolha.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsFolhaPagamento) FolhaAtivada();
        if (PageControl1->currentWidget() == tsDocumentos) CarregaFoto();
    });
}

// Reads the code from the row, looks it up in the entry's table and writes the description into
// the row. It serves both as the editors' exit step and as the last step of a search, and does
// nothing outside edit mode.
void TF_Entidade2_Funcionario::SaidaCodigoFolha(const TCodigoFolha& c)
{
    if (!Editando()) return;
    db::TQuery& q = qryFuncionario;
    const db::TField& codigo = q.FieldByName(c.campo);
    const bool fpas = std::string(c.campo) == "CODIGO_FPAS";
    // An empty code ends the step, except for CODIGO_FPAS, which goes on with 0 in its place.
    if (codigo.IsNull() && !fpas) return;
    const rtl::Variant valor = codigo.IsNull() ? rtl::Variant(0.0) : rtl::Variant(codigo.AsFloat());
    q.FieldByName(c.descricao).AsVariant(BuscaCampo(c.tabela, c.coluna, c.chave, "", valor));
    // The position's CBO number comes from the same ZEPRA_RH.CARGO record, so it is renewed
    // together with the description.
    if (std::string(c.campo) == "ID_CARGO")
        q.FieldByName("NUMERO_CBO").AsVariant(BuscaCampo(c.tabela, "NUMERO_CBO", c.chave, "", valor));
}

// The contract and its one extension never exceed 90 days; leaving the
// extension days redoes the extension only.
void TF_Entidade2_Funcionario::RecalculaExperiencia(bool soProrrogacao)
{
    db::TQuery& q = qryFuncionario;
    // All the dates start from the admission, so without it nothing is calculated and the row
    // keeps what it has.
    if (q.FieldByName("DATA_ADMISSAO").IsNull()) return;
    const double primeiro = q.FieldByName("DIAS_PRIMEIRO_PERIODO").AsFloat();
    if (!soProrrogacao) {
        q.FieldByName("DATA_INICIO_EXPERIENCIA").AsDateTime(q.FieldByName("DATA_ADMISSAO").AsDateTime());
        // The first day counts as part of the period, hence the - 1: admitted on 1 March with 30
        // days, the contract ends on 30 March.
        q.FieldByName("DATA_FINAL_EXPERIENCIA")
            .AsDateTime(q.FieldByName("DATA_INICIO_EXPERIENCIA").AsDateTime() + primeiro - 1);
        // Only an empty extension gets the rest of the 90 days, for example 60 after a first
        // period of 30. A 0 already entered means no extension and is kept.
        if (q.FieldByName("DIAS_PRORROGACAO").IsNull()) q.FieldByName("DIAS_PRORROGACAO").AsFloat(90 - primeiro);
    }
    db::TField& dias = q.FieldByName("DIAS_PRORROGACAO");
    if (dias.AsFloat() > 0) {
        // Cuts the extension to what is left: 45 days plus a typed 60 would make 105, so the
        // extension becomes 45. After a first period of 90 it becomes 0, and the test further down
        // then clears the dates.
        if (dias.AsFloat() + primeiro > 90) dias.AsFloat(90 - primeiro);
        // The extension starts the day after the first period's stored end, so that end must be up
        // to date by now. With an end on 30 March and 60 days it runs from 31 March to 29 May.
        q.FieldByName("DATA_INICIO_PRORROGACAO").AsDateTime(q.FieldByName("DATA_FINAL_EXPERIENCIA").AsDateTime() + 1);
        q.FieldByName("DATA_FINAL_PRORROGACAO")
            .AsDateTime(q.FieldByName("DATA_INICIO_PRORROGACAO").AsDateTime() + dias.AsFloat() - 1);
    }
    // A second test rather than an else, because the cut above may just have brought the days down
    // to 0. Zero or negative days are stored as 0 and leave no extension dates.
    if (dias.AsFloat() <= 0) {
        dias.AsFloat(0);
        q.FieldByName("DATA_INICIO_PRORROGACAO").Clear();
        q.FieldByName("DATA_FINAL_PRORROGACAO").Clear();
    }
}

// Changes visibility only; the percentage in the row keeps its value when the box is unchecked.
void TF_Entidade2_Funcionario::MostraPercentualInsalubridade()
{
    const bool mostra = cbInsalubridade->isChecked();
    DBEdit_PercentualInsalubridade->setVisible(mostra);
    lblPercentualInsalubridade->setVisible(mostra);
}

// The row can take the page's defaults: not a closed employment, not a
// history row, not an inactive entity.
bool TF_Entidade2_Funcionario::FolhaEditavel()
{
    // With no employee row there is no dismissal date to test, so an empty query passes. Callers
    // that need a row test IsEmpty themselves, as FolhaAtivada does.
    return !historico && Entidade().FieldByName("ATIVA").AsFloat() != 0 &&
           (qryFuncionario.IsEmpty() || qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull());
}

// Runs when the payroll tab is opened: it returns to the first page, applies that page's rules,
// and then offers the FPAS of Q_ParametroFolha to a row that has none.
void TF_Entidade2_Funcionario::FolhaAtivada()
{
    // Changing the index fires currentChanged, which calls MostraPaginaFolha. If the first page is
    // already current Qt emits nothing, so the direct call is needed for the rules to run.
    if (pcFolhaPagamento->currentIndex() != 0) pcFolhaPagamento->setCurrentIndex(0);
    else MostraPaginaFolha();
    db::TQuery& q = qryFuncionario;
    const db::TField& fpas = Q_ParametroFolha.FieldByName("CODIGO_FPAS");
    // An FPAS already in the row is not replaced. These tests come before Edit, so opening the tab
    // does not start an edit here when there is no default to fill in.
    if (!FolhaEditavel() || q.IsEmpty() || !q.FieldByName("CODIGO_FPAS").IsNull() || Q_ParametroFolha.IsEmpty() ||
        fpas.IsNull())
        return;
    if (!dsFuncionario->Edit()) return;
    q.FieldByName("CODIGO_FPAS").AsVariant(fpas.AsVariant());
    // The description comes from the same parameter row, so no BuscaCampo is needed.
    q.FieldByName("DESCRICAO_FPAS").AsVariant(Q_ParametroFolha.FieldByName("DESCRICAO_FPAS").AsVariant());
}

// Applies the rules of the page being shown. It is reached by a change of page and from
// FolhaAtivada, so it must bear being run again on the same row.
void TF_Entidade2_Funcionario::MostraPaginaFolha()
{
    QWidget* pagina = pcFolhaPagamento->currentWidget();
    db::TQuery& q = qryFuncionario;
    if (pagina == tsIdentificacao) {
        // The employee's FPAS can be changed only where a parameter row exists and its
        // PERMITE_PERSONALIZAR_FPAS is not 0; otherwise the editor and its search button are both
        // disabled.
        const bool personaliza =
            !Q_ParametroFolha.IsEmpty() && Q_ParametroFolha.FieldByName("PERMITE_PERSONALIZAR_FPAS").AsFloat() != 0;
        ui::TDBEdit* e = EditFolha("CODIGO_FPAS");
        e->setEnabled(personaliza);
        BotaoFolha("CODIGO_FPAS")->setEnabled(personaliza);
        Cor(e, personaliza);
    } else if (pagina == tsAdmissao) {
        // Showing the page is enough to put an editable row into edit mode and redo the contract
        // dates, including the default extension. A row that FolhaEditavel refuses keeps its
        // stored dates.
        if (FolhaEditavel() && dsFuncionario->Edit()) RecalculaExperiencia(false);
        const db::TField& salario = q.FieldByName("SALARIO_CONTRATUAL");
        // The contract salary can be typed while it is empty or 0 and is locked once it has
        // another value. The test is made as the page is shown, so typing a salary does not by
        // itself lock the editor.
        const bool livre = !q.Active() || q.IsEmpty() || salario.IsNull() || salario.AsFloat() == 0;
        DBEdit_SalarioContratual->setEnabled(livre);
        Cor(DBEdit_SalarioContratual, livre);
    } else if (pagina == tsCalculo) {
        if (FolhaEditavel()) dsFuncionario->Edit();
        // Runs even when the row cannot be edited, since the percentage must match the box of the
        // current row in either case.
        MostraPercentualInsalubridade();
    }
}

// Copies without asking; the block's COMMIT ends the entity edit form's
// transaction as well. The row is saved first: the reopen would drop it.
void TF_Entidade2_Funcionario::B_CopiarDadosClick(QObject*)
{
    // If the pending edit cannot be saved, the copy stops here, before the procedure is called.
    if (Editando() && !GravaDetalhe()) return;
    const std::string texto = rtl::Trim(edtCopiaFuncionario->text().toStdString());
    db::TBlock b(kAlias);
    // The first argument is the employee to copy from, the second the one on screen. An empty box
    // sends 0 as the source.
    b.AddCall("zepra_rh.pkg_funcionario.copiar_dados_funcionario",
              {rtl::Variant(texto.empty() ? 0.0 : std::stod(texto)),
               rtl::Variant(qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsFloat())});
    b.EndsWithCommit = true;
    b.Execute();
    // The procedure changes the data in the database, not in this open query, so the query is
    // closed, given the entity's key again and reopened to show the copied values.
    qryFuncionario.Close();
    qryFuncionario.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryFuncionario.Open();
}

bool TF_Entidade2_Funcionario::TeclaFolha(QObject* alvo, QEvent* evento)
{
    // The type is tested first because only a key event may be cast to QKeyEvent. Returning false
    // leaves the event unhandled here, so other keys keep their usual effect.
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F3) return false;
    if (alvo == DBEdit_FuncaoFolha) return TeclaPesquisa(alvo, evento, {{DBEdit_FuncaoFolha, b_FuncaoFolha}});
    // Must come before the cast below: this box is a TEdit, not bound to a field, and its name
    // lacks the DBEdit_ prefix.
    if (alvo == edtCopiaFuncionario) return TeclaPesquisa(alvo, evento, {{edtCopiaFuncionario, b_CopiaFuncionario}});
    auto* e = qobject_cast<ui::TDBEdit*>(alvo);
    if (!e || !e->objectName().startsWith("DBEdit_")) return false;
    // "DBEdit_" has 7 characters, so mid(7) leaves the column: DBEdit_ID_CARGO gives ID_CARGO, and
    // the button is b_ID_CARGO. The temporary byte array lives until the call returns, which is
    // long enough for the lookup by name.
    ui::TSpeedButton* b = BotaoFolha(e->objectName().mid(7).toUtf8().constData());
    // Editors without a search button, such as the DBEdit_CODIGO_AGENCIA built above, end here.
    // The common parent ensures that the button belongs to the same page or group as the editor,
    // not to a namesake elsewhere on the form.
    if (!b || b->parent() != e->parent()) return false;
    return TeclaPesquisa(alvo, evento, {{e, b}});
}
