// The customer form's tab of rural properties ("Propriedades Rurais").
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_PropriedadeRuralDetalhe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;
using rural::Parametro;

namespace {

// The property's columns and the aliases its screens know them by; the key
// first. Insert and change write them all.
const std::pair<const char*, const char*> kColunas[] = {
    {"ID_PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
    {"CODIGO_PROPRIEDADE_RURAL", "Propriedade Rural"},
    {"NOME", "Nome"},
    {"ID_ENTIDADE", "ID_ENTIDADE"},
    {"ENDERECO", "Endereço"},
    {"COMPLEMENTO", "Complemento"},
    {"CIDADE", "Cidade"},
    {"UF", "UF"},
    {"CEP", "CEP"},
    {"FONE", "Fone"},
    {"CELULAR", "Celular"},
    {"INSCRICAO_ESTADUAL", "Inscrição Estadual"},
    {"CARTORIO", "Cartório"},
    {"CIDADE_CARTORIO", "Cidade Cartório"},
    {"UF_CARTORIO", "UF Cartório"},
    {"FONE_CARTORIO", "Fone Cartório"},
    {"TIPO_POSSE", "Tipo Posse"},
    {"AREA_TOTAL", "Área Total"},
    {"UNIDADE_AREA", "Unidade Área"},
    {"AREA_PROPRIA", "Área Própria"},
    {"AREA_ARRENDADA", "Área Arrendada"},
    {"PRODUTIVIDADE", "Produtividade"},
    {"UNIDADE_PRODUTIVIDADE", "Unidade Produtividade"},
    {"COORDENADA_GEO_REFERENCIADA", "Coordenada Geo-Referenciada"},
    {"PRODUTOS_USADOS", "Produtos Usados"},
    {"NIVEL_TECNOLOGICO", "Nível Tecnológico"},
    {"PLANTIO_DIRETO", "Plantio Direto"},
    {"AGRICULTURA_PRECISAO", "Agricultura Precisão"},
    {"POSSUI_AGRICULTURA_PRECISAO", "Possui Agricultura Precisão"},
    {"AGRONOMO", "Agronomo"},
    {"FONE_AGRONOMO", "Fone Agronomo"},
    {"CELULAR_AGRONOMO", "Celular Agronomo"},
    {"CONTATO_AGRONOMO", "Contato Agronomo"},
    {"RESPONSAVEL_TECNICO", "Responsável Técnico"},
    {"FONE_RESPONSAVEL_TECNICO", "Fone Responsável Técnico"},
    {"ADMINISTRADOR", "Administrador"},
    {"FONE_ADMINISTRADOR", "Fone Administrador"},
    {"COMPRADOR", "Comprador"},
    {"FONE_COMPRADOR", "Fone Comprador"},
    {"NOME_GRUPO", "Nome Grupo"},
    {"ID_POSTO_COLETA", "ID_POSTO_COLETA"},
};

} // namespace

// Builds the tab in three stages: the SQL for reading and writing, the dataset's event handlers,
// then the grid with its buttons. The select and the write statements are all generated from
// kColunas, so a column added there reaches every one of them, and its alias becomes the name by
// which the fields below are found.
void TF_Entidade2_Cliente::CriaPropriedades()
{
    std::string colunas, nomes, valores, sets;
    // For {"NOME", "Nome"} one pass adds P.NOME "Nome" to the select list, NOME to the insert's
    // columns, the parameter of "Nome" to its values and NOME = that parameter to the update.
    // Names and values grow in the same pass, so their order agrees, as the insert needs.
    for (const auto& [coluna, alias] : kColunas) {
        colunas += std::string(colunas.empty() ? "" : ",\n       ") + "P." + coluna + " \"" + alias + "\"";
        nomes += std::string(nomes.empty() ? "" : ", ") + coluna;
        valores += (valores.empty() ? "" : ", ") + Parametro(alias);
        sets += std::string(sets.empty() ? "" : ",\n       ") + coluna + " = " + Parametro(alias);
    }
    // Outer joins throughout but the entity's: a property whose units or
    // states are missing is listed, so it can be mended or removed.
    Q_Propriedade.SQL.SetText(
        "SELECT /*PRG#4370*/ " + colunas +
        ",\n       UA.DESCRICAO \"Desc Unidade Area\", UP.DESCRICAO \"Desc Unidade Produtividade\","
        "\n       ES.NOME \"Desc Estado\", EC.NOME \"Desc Estado Cartório\","
        "\n       PC.CODIGO_POSTO_COLETA \"Código Posto Coleta\", PC.NOME_POSTO \"Nome Posto\""
        "\n  FROM ZEPRA_AGR.PROPRIEDADE_RURAL P"
        "\n  JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"
        "\n  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_AREA"
        "\n  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_PRODUTIVIDADE"
        "\n  LEFT JOIN ZEPRA_MAT.ESTADO ES ON ES.UF = P.UF"
        "\n  LEFT JOIN ZEPRA_MAT.ESTADO EC ON EC.UF = P.UF_CARTORIO"
        "\n  LEFT JOIN ZEPRA_AGR.POSTO_COLETA PC ON PC.ID_POSTO_COLETA = P.ID_POSTO_COLETA"
        "\n WHERE P.ID_ENTIDADE = :ID_ENTIDADE"
        "\n ORDER BY P.ID_PROPRIEDADE_RURAL");
    // The select joins several tables, so posted rows are held back and written by the explicit
    // statements of UPD_Propriedade, which touch PROPRIEDADE_RURAL alone. The joined descriptions
    // are for display and are not stored.
    Q_Propriedade.CachedUpdates = true;
    const std::string m("/*PRG#4370*/");
    UPD_Propriedade.InsertSQL.SetText("INSERT " + m + " INTO ZEPRA_AGR.PROPRIEDADE_RURAL\n  (" + nomes +
                                      ")\nVALUES\n  (" + valores + ")");
    // The SET list includes the key itself, so the row is found by OLD_ID_PROPRIEDADE_RURAL, the
    // value the key had before the edit.
    UPD_Propriedade.ModifySQL.SetText("UPDATE " + m + " ZEPRA_AGR.PROPRIEDADE_RURAL\n   SET " + sets +
                                      "\n WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    UPD_Propriedade.DeleteSQL.SetText("DELETE " + m +
                                      " FROM ZEPRA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = "
                                      ":OLD_ID_PROPRIEDADE_RURAL");
    Q_Propriedade.SetUpdateObject(&UPD_Propriedade);
    // In this mask notation the zeros are required digits, the backslash makes the hyphen a
    // literal, the 1 keeps that literal in the value and the underscore marks blanks. Typing
    // 12345678 therefore gives 12345-678.
    Q_Propriedade.AfterOpen = [](db::TQuery& q) { q.FieldByName("CEP").EditMask = "00000\\-000;1;_"; };
    // Gives a new property its defaults. The sequence number serves twice, as key and as first
    // value of the code shown to the user: if it yields 57, both are 57. ID_ENTIDADE must be
    // filled here because the list is selected by that column.
    Q_Propriedade.AfterInsert = [this](db::TQuery& q) {
        const double id = ProximoSequencial("ZEPRA_AGR.SQ_PROPRIEDADE_RURAL");
        q.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat(id);
        q.FieldByName("ID_ENTIDADE").AsFloat(qryCliente.FieldByName("ID_ENTIDADE").AsFloat());
        // The names here are the select's aliases, not the table's columns. Both flags start at 0,
        // so an untouched one is stored as a number and not as null.
        q.FieldByName("Plantio Direto").AsFloat(0);
        q.FieldByName("Possui Agricultura Precisão").AsFloat(0);
        q.FieldByName("Tipo Posse").AsString("P");
        q.FieldByName("Área Arrendada").AsFloat(0);
        q.FieldByName("Propriedade Rural").AsFloat(id);
    };
    // The collection point's code comes from the joined table and is not written, so the property
    // has to carry the point's ID. Each post derives ID_POSTO_COLETA from the code again; an empty
    // code sets the ID to null, which removes the link.
    Q_Propriedade.BeforePost = [](db::TQuery& q) {
        const db::TField& posto = q.FieldByName("Código Posto Coleta");
        q.FieldByName("ID_POSTO_COLETA")
            .AsVariant(Vazio(posto) ? rtl::Variant()
                                    : BuscaCampo("ZEPRA_AGR.POSTO_COLETA", "id_posto_coleta", "Codigo_Posto_Coleta", "",
                                                 posto.AsVariant()));
    };
    DS_Propriedade = Nomeado(new ui::TDataSource(this, &Q_Propriedade), "DS_Propriedade");

    auto* l = new QHBoxLayout(TabPropriedade);
    DBGrid13 = Nomeado(new ui::TDBGrid(TabPropriedade), "DBGrid13");
    // The grid only displays and selects whole rows; changes go through F_PropriedadeRuralDetalhe,
    // which works on the same query.
    DBGrid13->ReadOnly = true;
    DBGrid13->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid13->SetDataSource(DS_Propriedade);
    const std::pair<const char*, const char*> grade[] = {{"Propriedade Rural", "Código"}, {"Nome", "Nome"},
                                                         {"Cidade", "Cidade"},            {"UF", "UF"},
                                                         {"Endereço", "Endereço"},        {"CEP", "CEP"}};
    for (const auto& [campo, titulo] : grade) DBGrid13->AddColumn(campo, titulo);
    l->addWidget(DBGrid13, 1);
    // CriaAcoesLista receives the addresses of the button members and sets them, so the
    // connections below must come after this call.
    const TLista acoes = CriaAcoesLista(
        TabPropriedade, DBGrid13, "pnlPropriedades", "PopupMenu14",
        {{&b_add_propriedade, "b_add_propriedade", "", "Adiciona", "Adiciona14", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&b_mod_propriedade, "b_mod_propriedade", "", "Modifica", "Modifica14", "Modifica", QKeySequence(Qt::Key_Return)},
         {&b_exclui_propriedade, "b_exclui_propriedade", "", "Exclui", "Exclui14", "Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(acoes.botoes);
    PopupMenu14 = acoes.menu;
    ui::Connect(b_add_propriedade, &QToolButton::clicked, this, [this] {
        if (!b_add_propriedade->isEnabled()) return;
        // A customer still being edited is stored first, since the new property takes its
        // ID_ENTIDADE from the customer's record. If GravaCliente returns false, the dialog is not
        // opened.
        if (Editando() && !GravaCliente()) return;
        // The dialog inserts into this query, so it has to be open even when the list has not been
        // loaded yet.
        if (!Q_Propriedade.Active()) AbrePropriedades();
        F_PropriedadeRuralDetalhe->NovoRegistro(Q_Propriedade);
        // Reading the list again runs the joins afresh, so unit, state and collection point names
        // follow the codes just entered, and the row takes its place in key order.
        AbrePropriedades();
    });
    ui::Connect(b_mod_propriedade, &QToolButton::clicked, this, [this] {
        // Without an open query and a current row there is nothing to change, and the handler ends
        // silently. Removal below applies the same test.
        if (!b_mod_propriedade->isEnabled() || !Q_Propriedade.Active() || Q_Propriedade.IsEmpty()) return;
        F_PropriedadeRuralDetalhe->AlteraRegistro(Q_Propriedade);
        AbrePropriedades();
    });
    ui::Connect(b_exclui_propriedade, &QToolButton::clicked, this, [this] {
        if (!b_exclui_propriedade->isEnabled() || !Q_Propriedade.Active() || Q_Propriedade.IsEmpty()) return;
        F_PropriedadeRuralDetalhe->ExcluiRegistro(Q_Propriedade, true, 0);
        AbrePropriedades();
    });
    // A double click goes through the button, so it meets the same conditions as the button
    // itself.
    ui::Connect(DBGrid13, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_mod_propriedade->isEnabled()) b_mod_propriedade->click();
    });
}

// Loads the properties of the entity now on the form. The query is closed first because a new
// parameter value takes effect only when the statement runs again; every add, change and removal
// above ends here.
void TF_Entidade2_Cliente::AbrePropriedades()
{
    Q_Propriedade.Close();
    Q_Propriedade.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    Q_Propriedade.Open();
}
