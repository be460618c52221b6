// "Informações Comerciais" of the customer form: the customer's type, size,
// type of service with the floor area, staff band, level and tray flag it
// admits, the sales audience, and the sales channel derived from type and
// service. Each code edit is checked when left and has a lookup (its button
// or F3).
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>

#include <stdexcept>

#include "frame/U_ZEPRA.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";
using C = TF_Entidade2_Cliente;

// A code edit of the page: where it goes, the table its code is the key of,
// the description it fills, what an unregistered code says, whether it
// hangs on the type of service, and what an empty code clears.
struct TCodigoComercial {
    // Pointers to members, because the table is built once while each form creates its own
    // controls; CriaInfoComerciais stores the controls through them.
    ui::TDBEdit* C::*edit;
    ui::TSpeedButton* C::*botao;
    ui::TDBEdit* C::*texto;
    const char* rotulo;
    const char* nome;
    const char* nomeBotao;
    const char* nomeTexto;
    // Field of qryCliente that holds the code. It can differ from the column named in chave, which
    // belongs to the looked-up table.
    const char* campo;
    // Field of qryCliente that takes the table's DESCRICAO; for the level it is called NIVEL.
    const char* descricao;
    const char* tabela;
    const char* chave;
    // Null for the type of service, whose exit handler has its own messages and does not go
    // through SaidaComercial.
    const char* naoCadastrado;
    bool porAtendimento; // only what the type of service admits
    // The code is refused while no type of service is filled. The level needs one too, although
    // its rows are not narrowed by it.
    bool exigeAtendimento;
    bool limpaCodigo; // an empty code clears the code too, not only its description
    // Runs when the edit is left and also after a choice in the lookup, so a chosen code gets the
    // same checks as a typed one.
    void (C::*saida)(QObject*);
};

// The order here is the order of the rows on the page and of the Tab key.
const TCodigoComercial kCodigos[] = {
    {&C::edtTipoCliente, &C::btnTipoCliente, &C::txtTipoCliente, "Tipo Cliente", "edtTipoCliente", "btnTipoCliente",
     "txtTipoCliente", "CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE", "ZEPRA_FIN.TIPO_CLIENTE",
     "CODIGO_TIPO_CLIENTE", "Tipo Cliente não Cadastrado!", false, false, true, &C::edtTipoClienteExit},
    {&C::edtTamanho, &C::btnTamanho, &C::txtTamanho, "Tamanho", "edtTamanho", "btnTamanho", "txtTamanho",
     "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "ZEPRA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO",
     "Tamanho Cliente não Cadastrado!", false, false, true, &C::edtTamanhoExit},
    {&C::edtTipoAtendimento, &C::btnTipoAtendimento, &C::txtTipoAtendimento, "Tipo Atendimento",
     "edtTipoAtendimento", "btnTipoAtendimento", "txtTipoAtendimento", "ID_TIPO_ATENDIMENTO",
     "DESCRICAO_TIPO_ATENDIMENTO", "ZEPRA_VEN.TIPO_ATENDIMENTO", "ID_TIPO_ATENDIMENTO", nullptr, false, false, true,
     &C::edtTipoAtendimentoExit},
    {&C::edtMetragem, &C::btnMetragem, &C::txtMetragem, "Metragem", "edtMetragem", "btnMetragem", "txtMetragem",
     "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "ZEPRA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM",
     "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", true, true, true, &C::edtMetragemExit},
    {&C::edtNivel, &C::btnNivel, &C::txtNivel, "Nível", "edtNivel", "btnNivel", "txtNivel", "ID_CLIENTE_NIVEIS",
     "NIVEL", "ZEPRA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", "Níveis Cliente não Cadastrado!", false, true, true,
     &C::edtNivelExit},
    {&C::edtFuncionarios, &C::btnFuncionarios, &C::txtFuncionarios, "Funcionários", "edtFuncionarios",
     "btnFuncionarios", "txtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO",
     "ZEPRA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", "Funcionário Cliente não Cadastrado!", true, true,
     true, &C::edtFuncionariosExit},
    {&C::edtPublico, &C::btnPublico, &C::txtPublico, "Publico Vendas", "edtPublico", "btnPublico", "txtPublico",
     "ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", "ZEPRA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS",
     "Publico Vendas não Cadastrado!", false, false, false, &C::edtPublicoExit},
};

// Finds the table entry by comparing the form's control with the edit given, so it works only
// after CriaInfoComerciais has stored the controls. An edit outside the table is a programming
// error and throws.
const TCodigoComercial& CodigoDe(const C& f, const ui::TDBEdit* edit)
{
    for (const TCodigoComercial& c : kCodigos)
        if (f.*c.edit == edit) return c;
    throw std::logic_error("not a commercial code edit");
}

// The floor areas and staff bands a type of service admits: those one of its
// items names.
std::string Restricao(const TCodigoComercial& c)
{
    // The text expects the outer table under the alias T and adds the parameter
    // ID_TIPO_ATENDIMENTO, which the caller must fill. For the floor area it compares
    // I.ID_CLIENTE_METRAGEM with T.ID_CLIENTE_METRAGEM.
    return std::string("EXISTS (SELECT 1 FROM ZEPRA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.") + c.chave + " = T." +
           c.chave + " AND I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)";
}

// The lookup's rows: code and description, in the order of the code.
std::string ListaDe(const TCodigoComercial& c)
{
    // The WHERE, and with it the parameter, is there only when porAtendimento is set;
    // PesquisaComercial passes the parameter under the same condition.
    return std::string("SELECT /*PRG#4370*/ T.") + c.chave + " \"Código\", T.DESCRICAO \"Descrição\" FROM " + c.tabela +
           " T" + (c.porAtendimento ? " WHERE " + Restricao(c) : std::string()) + " ORDER BY T." + c.chave;
}

} // namespace

void TF_Entidade2_Cliente::CriaInfoComerciais()
{
    // The type's channel for the type of service when it has one, else the
    // type's own; a type without a channel gives no row.
    Linhas(Q_BuscaCanalVendas.SQL,
           {"SELECT /*PRG#4370*/ NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS) ID_CANAL_VENDAS, CV.DESCRICAO",
            "  FROM ZEPRA_FIN.TIPO_CLIENTE TC",
            "  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE_CANAL TCC ON TCC.SEQUENCIAL_TIPO_CLIENTE = TC.SEQUENCIAL_TIPO_CLIENTE",
            "                                          AND TCC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO",
            "  LEFT JOIN ZEPRA_VEN.CANAL_VENDAS CV ON CV.ID_CANAL_VENDAS = NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS)",
            " WHERE TC.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE",
            "   AND NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS) IS NOT NULL",
            " ORDER BY TCC.ID_TIPO_CLIENTE_CANAL"});

    QWidget* p = TabInfoComerciais;
    auto* g = new QGridLayout(p);
    auto destaca = [](QWidget* w) {
        QFont fonte = w->font();
        fonte.setBold(true);
        w->setFont(fonte);
        QPalette cores = w->palette();
        cores.setColor(QPalette::Text, QColor(0, 0, 128));
        w->setPalette(cores);
    };
    // Counts grid rows. The customer's type takes two, 0 and 1 with its detail, so the other six
    // codes fill 2 to 7, the tray flag 8 and the channel 9; row 10 takes the spare height.
    int linha = 0;
    QWidget* anterior = nullptr;
    for (const TCodigoComercial& c : kCodigos) {
        g->addWidget(Rotulo(p, c.rotulo), linha, 0);
        ui::TDBEdit* edit = Edit(p, c.nome, dsCliente, c.campo, false);
        // The control is stored in the form's member here; the test for edtTipoCliente below and
        // the later searches in CodigoDe depend on it.
        this->*c.edit = edit;
        g->addWidget(edit, linha, 1);
        ui::TSpeedButton* botao = Botao(p, c.nomeBotao);
        this->*c.botao = botao;
        g->addWidget(botao, linha, 2);
        ui::TDBEdit* texto = Texto(p, c.nomeTexto, dsCliente, c.descricao);
        destaca(texto);
        this->*c.texto = texto;
        g->addWidget(texto, linha, 3, 1, 3);
        ++linha;
        if (edit == edtTipoCliente) {
            g->addWidget(Rotulo(p, "Detalhe"), linha, 0);
            txtDetalhe = Texto(p, "txtDetalhe", dsCliente, "DETALHE_TIPO_CLIENTE");
            destaca(txtDetalhe);
            g->addWidget(txtDetalhe, linha++, 1, 1, 5);
        }
        const auto saida = c.saida;
        // Each edit keeps its own entry's handler, copied into the lambda.
        edit->OnExit = [this, saida](QObject* s) { (this->*saida)(s); };
        PesquisaPorF3(edit, botao);
        ui::Connect(botao, &QToolButton::clicked, this, [this, edit, botao] {
            if (botao->isEnabled()) PesquisaComercial(edit);
        });
        // The edits are chained to one another, then to the tray flag, so Tab goes from code to
        // code.
        if (anterior) QWidget::setTabOrder(anterior, edit);
        anterior = edit;
    }
    g->addWidget(Rotulo(p, "Bandejado"), linha, 0);
    rdgBandejados = Radio(p, "rdgBandejados", "", dsCliente, "BANDEJADO", {{"Não", "0"}, {"Sim", "1"}, {"N/A", "2"}});
    g->addWidget(rdgBandejados, linha++, 1, 1, 3);
    QWidget::setTabOrder(anterior, rdgBandejados);
    g->addWidget(Rotulo(p, "Canal Vendas"), linha, 0);
    auto* canal = new QHBoxLayout;
    // The channel is shown only; BuscaCanalVendas derives it from the customer's type and type of
    // service.
    txtCanalVendas = Texto(p, "txtCanalVendas", dsCliente, "ID_CANAL_VENDAS");
    txtCanalVendas->setAlignment(Qt::AlignRight);
    destaca(txtCanalVendas);
    txtCanal = Texto(p, "txtCanal", dsCliente, "DESCRICAO_CANAL_VENDAS");
    destaca(txtCanal);
    canal->addWidget(txtCanalVendas);
    canal->addWidget(Rotulo(p, "-"));
    canal->addWidget(txtCanal, 1);
    g->addLayout(canal, linha++, 1, 1, 5);
    g->setColumnStretch(5, 1);
    g->setRowStretch(linha, 1);
}

// Opens the lookup of one code edit, first refusing it when the code needs a type of service and
// none is filled. The row is put in edit so the chosen code can be stored.
void TF_Entidade2_Cliente::PesquisaComercial(ui::TDBEdit* edit)
{
    const TCodigoComercial& c = CodigoDe(*this, edit);
    const db::TField& atendimento = qryCliente.FieldByName("ID_TIPO_ATENDIMENTO");
    if (c.exigeAtendimento && atendimento.AsString().empty())
        Recusa("É Necessário Informar o Tipo de Atendimento!", ui::mtWarning, nullptr);
    if (!Editando()) qryCliente.Edit();
    std::function<TParametros5()> parametros;
    // The value is read when the function is called. Without porAtendimento the function stays
    // empty, since the query then has no parameter.
    if (c.porAtendimento)
        parametros = [&atendimento] { return TParametros5{{"ID_TIPO_ATENDIMENTO", atendimento.AsVariant()}}; };
    // The callback runs the entry's exit handler, which checks the code and fills the description.
    Pesquisa5(qryCliente, edit, ListaDe(c), 1, 2, 3, [this, &c, edit] { (this->*c.saida)(edit); }, parametros);
}

namespace {

// Leaving a code edit that only names a description: an empty code (or 0)
// clears, an unregistered one is refused with the focus back in the edit.
void SaidaComercial(C& f, const TCodigoComercial& c)
{
    db::TQuery& q = f.qryCliente;
    db::TField& codigo = q.FieldByName(c.campo);
    db::TField& descricao = q.FieldByName(c.descricao);
    // This test comes before the one for the type of service, so an empty code is never refused
    // for lacking one; edtTipoAtendimentoExit relies on that when it clears the dependent codes.
    // The sales audience keeps its code here and loses only the description.
    if (NuloOuZero(codigo)) {
        if (c.limpaCodigo) codigo.Clear();
        descricao.Clear();
        return;
    }
    const db::TField& atendimento = q.FieldByName("ID_TIPO_ATENDIMENTO");
    if (c.exigeAtendimento && atendimento.AsString().empty())
        Recusa("É Necessário Informar o Tipo de Atendimento!", ui::mtWarning, nullptr);
    rtl::Variant achado;
    // A floor area or staff band must be registered and also named by an item of the type of
    // service. One that exists but belongs to other services gives no row and is refused like an
    // unknown code.
    if (c.porAtendimento) {
        db::TQuery d(kAlias);
        d.SQL.Add(std::string("SELECT /*PRG#4370*/ T.DESCRICAO FROM ") + c.tabela + " T");
        d.SQL.Add(std::string(" WHERE T.") + c.chave + " = :CODIGO AND " + Restricao(c));
        d.ParamByName("CODIGO").AsFloat(codigo.AsFloat());
        d.ParamByName("ID_TIPO_ATENDIMENTO").AsFloat(atendimento.AsFloat());
        d.Open();
        if (!d.IsEmpty()) achado = d.Fields[0].AsVariant();
    } else {
        achado = BuscaCampo(c.tabela, "DESCRICAO", c.chave, "", codigo.AsVariant());
    }
    // The description is written only for a code that was found; Recusa gets the edit so the focus
    // can go back to it.
    if (achado.IsNull()) Recusa(c.naoCadastrado, ui::mtWarning, f.*c.edit);
    descricao.AsVariant(achado);
}

} // namespace

// The row is put in edit first because the check writes or clears the description. The three
// handlers that follow do the same.
void TF_Entidade2_Cliente::edtTamanhoExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    SaidaComercial(*this, CodigoDe(*this, edtTamanho));
}

void TF_Entidade2_Cliente::edtMetragemExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    SaidaComercial(*this, CodigoDe(*this, edtMetragem));
}

void TF_Entidade2_Cliente::edtFuncionariosExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    SaidaComercial(*this, CodigoDe(*this, edtFuncionarios));
}

void TF_Entidade2_Cliente::edtPublicoExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    SaidaComercial(*this, CodigoDe(*this, edtPublico));
}

void TF_Entidade2_Cliente::edtNivelExit(QObject*)
{
    // The level does not start an edit: a row at rest was not typed into,
    // so its level and description still agree.
    if (!Editando()) return;
    SaidaComercial(*this, CodigoDe(*this, edtNivel));
}

// Takes over what the customer's type brings with it. The first part handles the code and runs its
// lookup only when the code changed; the second rebuilds the price tables when the type itself
// changed and uses the standard table. Each part remembers its last value in a variable of its
// own.
void TF_Entidade2_Cliente::edtTipoClienteExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    db::TQuery& c = qryCliente;
    db::TField& codigo = c.FieldByName("CODIGO_TIPO_CLIENTE");
    if (NuloOuZero(codigo)) {
        for (const char* campo : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE"})
            c.FieldByName(campo).Clear();
        // With the remembered code back at 0, typing the same code again later is looked up anew.
        vCodigoTipoClienteOld = 0;
        c.FieldByName("UTILIZA_TABELA_PRECO_PADRAO").AsInteger(0);
        c.FieldByName("ID_CANAL_VENDAS").Clear();
        c.FieldByName("DESCRICAO_CANAL_VENDAS").Clear();
    } else if (codigo.AsFloat() != vCodigoTipoClienteOld) {
        db::TQuery t(kAlias);
        t.SQL.Add("SELECT /*PRG#4370*/ DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES,");
        t.SQL.Add("       NVL(UTILIZA_TABELA_PRECO_PADRAO, 0) UTILIZA_TABELA_PRECO_PADRAO, SEQUENCIAL_TABELA_PRECO");
        t.SQL.Add("  FROM ZEPRA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE");
        t.ParamByName("CODIGO_TIPO_CLIENTE").AsFloat(codigo.AsFloat());
        t.Open();
        // Only a type found counts as handled: an unregistered code is
        // refused again each time the edit is left.
        if (t.IsEmpty()) Recusa("Tipo Cliente não Cadastrado!", ui::mtWarning, edtTipoCliente);
        vCodigoTipoClienteOld = codigo.AsFloat();
        // Left is the column of TIPO_CLIENTE, right the field of the customer row that takes it.
        const std::pair<const char*, const char*> copia[] = {{"DESCRICAO", "DESCRICAO_TIPO_CLIENTE"},
                                                             {"SEQUENCIAL_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE"},
                                                             {"DETALHES", "DETALHE_TIPO_CLIENTE"},
                                                             {"UTILIZA_TABELA_PRECO_PADRAO", "UTILIZA_TABELA_PRECO_PADRAO"},
                                                             {"SEQUENCIAL_TABELA_PRECO", "TIPO_CLIENTE_SEQ_TABELA_PRECO"}};
        for (const auto& [de, para] : copia) c.FieldByName(para).AsVariant(t.FieldByName(de).AsVariant());
        // Without a type of service the channel is left for edtTipoAtendimentoExit, which derives
        // it when that edit is left.
        if (c.FieldByName("ID_TIPO_ATENDIMENTO").AsFloat() != 0) BuscaCanalVendas();
    }
    // Read from the customer row, so it is right after all three paths: code cleared, changed or
    // unchanged.
    V_UtilizaTabelaPrecoPadrao = c.FieldByName("UTILIZA_TABELA_PRECO_PADRAO").AsFloat() == 1;
    // Once per type taken: leaving the edit again rebuilds nothing.
    const double tipo = c.FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    // If the last type was 3 and the row now has 7, the tables are rebuilt once; on the next exit
    // both are 7 and nothing happens. A type that does not use the standard table is only
    // remembered.
    if (tipo != V_SequencialTipoCliente_OLD && V_UtilizaTabelaPrecoPadrao) {
        // A customer not stored yet is stored first, so that its tables
        // carry its code; one that cannot be stored gets none for now.
        if (c.State() == db::dsInsert && !GravaCliente()) rtl::Abort();
        AtualizaTabelaPrecoTipoCliente(c.FieldByName("CODIGO_CLIENTE").AsFloat(), tipo);
    }
    V_SequencialTipoCliente_OLD = tipo;
}

// Takes over the type of service: an empty one clears everything that hangs on it, a new one
// brings the floor area, staff band, level and tray flag of its first item, and both derive the
// sales channel again.
void TF_Entidade2_Cliente::edtTipoAtendimentoExit(QObject*)
{
    if (!Editando()) qryCliente.Edit();
    db::TQuery& c = qryCliente;
    db::TField& id = c.FieldByName("ID_TIPO_ATENDIMENTO");
    if (NuloOuZero(id)) {
        c.FieldByName("DESCRICAO_TIPO_ATENDIMENTO").Clear();
        // The dependent codes are emptied before their exit handlers run below. The handlers then
        // see empty codes and clear the descriptions, instead of refusing for the missing type of
        // service.
        for (const char* campo : {"ID_CLIENTE_NIVEIS", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS"})
            c.FieldByName(campo).Clear();
        vIdTipoAtendimentoOld = 0;
        id.Clear();
        BuscaCanalVendas();
        edtMetragemExit(edtMetragem);
        edtFuncionariosExit(edtFuncionarios);
        edtNivelExit(edtNivel);
        return;
    }
    // The channel is looked up by the customer's type, so that has to be filled first.
    if (NuloOuZero(c.FieldByName("CODIGO_TIPO_CLIENTE")))
        Recusa("É Necessário informar o Tipo de Cliente!", ui::mtWarning, edtTipoCliente);
    // Leaving the edit unchanged must not copy the item again: it would overwrite a floor area,
    // staff band or level the user chose afterwards.
    if (id.AsFloat() == vIdTipoAtendimentoOld) return;
    vIdTipoAtendimentoOld = id.AsFloat();
    const rtl::Variant descricao = BuscaCampo("ZEPRA_VEN.TIPO_ATENDIMENTO", "DESCRICAO", "ID_TIPO_ATENDIMENTO", "",
                                              id.AsVariant());
    if (descricao.IsNull()) return;
    c.FieldByName("DESCRICAO_TIPO_ATENDIMENTO").AsVariant(descricao);
    // Ordered by its four values, so the item copied is always the same one.
    db::TQuery itens(kAlias);
    itens.SQL.Add("SELECT /*PRG#4370*/ ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO");
    itens.SQL.Add("  FROM ZEPRA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO");
    itens.SQL.Add(" ORDER BY ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO");
    itens.ParamByName("ID_TIPO_ATENDIMENTO").AsFloat(id.AsFloat());
    itens.Open();
    if (itens.IsEmpty()) Recusa("Itens do Tipo de Atendimento não Cadastrado!", ui::mtWarning, edtTipoAtendimento);
    // Only the first item is copied. Its values are suggestions the user can change; a code that
    // arrives as 0 counts as empty and is cleared by its exit handler.
    for (const char* campo : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
        c.FieldByName(campo).AsFloat(itens.FieldByName(campo).AsFloat());
    // Called by hand because setting a field does not leave an edit. They fill the three
    // descriptions, and the area and band pass the check since they come from an item of this same
    // service.
    edtMetragemExit(edtMetragem);
    edtFuncionariosExit(edtFuncionarios);
    edtNivelExit(edtNivel);
    BuscaCanalVendas();
}

// Derives the channel and its description into the customer row. If a type's own channel is 5 and
// it has channel 8 for service 2, service 2 gives 8 and any other service gives 5. The customer
// row must be in edit.
void TF_Entidade2_Cliente::BuscaCanalVendas()
{
    db::TQuery& q = Q_BuscaCanalVendas;
    q.Close();
    for (const char* campo : {"CODIGO_TIPO_CLIENTE", "ID_TIPO_ATENDIMENTO"}) {
        db::TParam& p = q.ParamByName(campo);
        // The type is set explicitly so that a cleared parameter still has one. A null service
        // matches no line of TIPO_CLIENTE_CANAL, which leaves the type's own channel; a null
        // customer type gives no row.
        p.DataType(db::ftFloat);
        if (Vazio(qryCliente.FieldByName(campo))) p.Clear();
        else p.AsFloat(qryCliente.FieldByName(campo).AsFloat());
    }
    q.Open();
    db::TField& canal = qryCliente.FieldByName("ID_CANAL_VENDAS");
    db::TField& descricao = qryCliente.FieldByName("DESCRICAO_CANAL_VENDAS");
    // No row means no channel for this pair, so one left from an earlier type or service is
    // removed.
    if (q.IsEmpty()) {
        canal.Clear();
        descricao.Clear();
    } else {
        // If several lines fit, the first by ID_TIPO_CLIENTE_CANAL is taken.
        canal.AsVariant(q.FieldByName("ID_CANAL_VENDAS").AsVariant());
        descricao.AsVariant(q.FieldByName("DESCRICAO").AsVariant());
    }
    q.Close();
}
