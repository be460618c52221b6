/*
 * Edits one criterion row through three code edits, each with a search button and a text for the
 * matching name, plus a percentage. A code is either typed or picked through Pesquisa, which
 * writes it into the row; both ways end in the exit method of that edit. That method looks the
 * code up with BuscaCampo and writes the name, and for title kind and entity also the key, into
 * the same row. The edits show the data source taken from AgenteAberto while the lookups write to
 * MainTable, so both must stand for the same dataset.
 */
#include "registry/U_CriterioPagamentoComissao.h"

#include <QGridLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/ListasAgente.h"

TF_CriterioPagamentoComissao* F_CriterioPagamentoComissao = nullptr;

using namespace cadastro;

TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(QObject* owner)
{
    setObjectName("F_CriterioPagamentoComissao");
    setWindowTitle(QString::fromUtf8("Critério Pagamento Comissão"));
    ui::SetOwner(this, owner);
    // AgenteAberto is used without a test, so it must be set before this form is created.
    ui::TDataSource* ds = AgenteAberto->CriteriosPagamento();
    auto* g = new QGridLayout(Cliente);
    // Each entry holds the addresses of the edit and button members, so the loop can create the
    // controls straight into them. The order here is the order of the rows on screen.
    const std::tuple<const char*, ui::TDBEdit**, const char*, ui::TSpeedButton**, const char*, const char*> linhas[] = {
        {"Empresa", &DBEdit4, "CODIGO_EMPRESA", &SpeedButton3, "SpeedButton3", "EMPRESA"},
        {"Espécie Título", &DBEdit1, "CODIGO_ESPECIE", &SpeedButton1, "SpeedButton1", "DESCRICAO"},
        {"Entidade", &DBEdit2, "CODIGO_ENTIDADE", &SpeedButton2, "SpeedButton2", "NOME"},
    };
    int l = 0;
    for (const auto& [caption, edit, campo, botao, nomeBotao, mostra] : linhas) {
        g->addWidget(Rotulo(Cliente, caption), l, 0);
        *edit = Edit(Cliente, "", ds, campo);
        g->addWidget(*edit, l, 1);
        *botao = Botao(Cliente, nomeBotao);
        g->addWidget(*botao, l, 2);
        // The row number advances only with this last cell, so the four cells of an entry share a
        // row: 0, 1 and 2 here, which leaves 3 for the percentage.
        g->addWidget(Texto(Cliente, (std::string("DBText_") + mostra).c_str(), ds, mostra), l++, 3);
        (*edit)->installEventFilter(this);
    }
    DBEdit4->setObjectName("DBEdit4");
    DBEdit1->setObjectName("DBEdit1");
    DBEdit2->setObjectName("DBEdit2");
    g->addWidget(Rotulo(Cliente, "% Pagamento"), l, 0);
    DBEdit3 = Edit(Cliente, "DBEdit3", ds, "PERCENTUAL_PAGAMENTO");
    g->addWidget(DBEdit3, l++, 1);
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit4,
                 "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZEPRA_FIS.EMPRESA",
                 &TF_CriterioPagamentoComissao::DBEdit4Exit);
    });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit1,
                 "SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.ESPECIE_TITULO",
                 &TF_CriterioPagamentoComissao::DBEdit1Exit);
    });
    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit2, "SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Razão Social\" FROM ZEPRA_VEN.ENTIDADE",
                 &TF_CriterioPagamentoComissao::DBEdit2Exit);
    });
    SetActiveControl(DBEdit4);
    resize(520, 180);
}

bool TF_CriterioPagamentoComissao::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit4, SpeedButton3}, {DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2}}))
        return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_CriterioPagamentoComissao::Pesquisa(ui::TDBEdit* e, const char* sql,
                                            void (TF_CriterioPagamentoComissao::*saida)())
{
    e->setFocus();
    // A Null answer leaves the row as it was and does not even put it into edit.
    const rtl::Variant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    db::TQuery& q = *MainTable;
    // The exit method called at the end returns at once unless the row is being edited, so the
    // edit state has to come first.
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName(e->DataField()).AsString(v.AsString());
    (this->*saida)();
}

// Each exit check does nothing for a null code and writes Null for one not
// registered, without a message.
void TF_CriterioPagamentoComissao::DBEdit4Exit()
{
    db::TQuery& q = *MainTable;
    const db::TField& c = q.FieldByName("CODIGO_EMPRESA");
    if (!edicao::Editando(q) || c.IsNull()) return;
    q.FieldByName("EMPRESA").AsVariant(BuscaCampo("ZEPRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", c.AsFloat()));
}

void TF_CriterioPagamentoComissao::DBEdit1Exit()
{
    db::TQuery& q = *MainTable;
    const db::TField& c = q.FieldByName("CODIGO_ESPECIE");
    if (!edicao::Editando(q) || c.IsNull()) return;
    // This code is looked up as text, while the company and entity codes are looked up as numbers.
    q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
        .AsVariant(BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "", c.AsString()));
    q.FieldByName("DESCRICAO").AsVariant(
        BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", c.AsString()));
}

void TF_CriterioPagamentoComissao::DBEdit2Exit()
{
    db::TQuery& q = *MainTable;
    const db::TField& c = q.FieldByName("CODIGO_ENTIDADE");
    if (!edicao::Editando(q) || c.IsNull()) return;
    // Key and name are read by the same code, one lookup each, so an unregistered code turns both
    // to Null together.
    q.FieldByName("ID_ENTIDADE").AsVariant(
        BuscaCampo("ZEPRA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", "", c.AsFloat()));
    q.FieldByName("NOME").AsVariant(BuscaCampo("ZEPRA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", c.AsFloat()));
}
