// Rural properties: the property form and its five child forms.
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
#include "registry/EnderecoCliente.h"

using namespace cadastro;
using rural::Parametro;

namespace {

constexpr const char* kAlias = "Data_Base";
// An SQL comment set after the verb of the generated statements; the database ignores it.
constexpr const char* kMarca = "/*PRG#4370*/";

// How each code is looked up and described.
struct TPesquisa {
    const char* sql;
    // resultado is the position, counted from 1, of the column whose value is brought back: 1 for
    // a state, whose code comes first in the SELECT, and 2 for a unit, whose description does.
    // campo points at the description column in the lists that have one. Reordering a SELECT means
    // changing both numbers.
    int resultado, campo, operador;
    pgStyle estilo;
    const char* ordem;
    // These three let Descreve read one description directly: the table, the column to read and
    // the column that holds the code. They are null for postcodes, which have an exit step of
    // their own and no description field.
    const char* tabela;
    const char* descricao;
    const char* chave;
};
// The entries are function statics, built on first use, so the returned references stay valid for
// the life of the program.
const TPesquisa& PesquisaDe(TPesquisaRural p)
{
    static const TPesquisa estado{"SELECT uf \"Código\", Nome \"Descrição\" FROM ZEPRA_MAT.ESTADO",
                                  1, 2, 1, pgWordSearch, "", "ZEPRA_MAT.ESTADO", "Nome", "UF"};
    static const TPesquisa unidade{"SELECT descricao \"Descrição Unidade Medida\", codigo_unidade_medida"
                                   " \"Unidade Medida\" FROM ZEPRA_MAT.UNIDADE_MEDIDA",
                                   2, 1, 1, pgSingle, "Unidade Medida", "ZEPRA_MAT.UNIDADE_MEDIDA", "descricao",
                                   "codigo_unidade_medida"};
    static const TPesquisa cep{kListaCEPs, 1, 1, 1, pgWordSearch, "", nullptr, nullptr, nullptr};
    static const TPesquisa posto{"SELECT Codigo_Posto_Coleta \"Código Posto Coleta\", Nome_Posto \"Descrição\""
                                 " FROM ZEPRA_AGR.POSTO_COLETA",
                                 1, 2, 1, pgWordSearch, "", "ZEPRA_AGR.POSTO_COLETA", "Nome_Posto",
                                 "Codigo_Posto_Coleta"};
    static const TPesquisa cultura{"SELECT descricao \"Descrição\", codigo_cultura \"Cultura\" FROM ZEPRA_AGR.CULTURA",
                                   2, 1, 1, pgSingle, "Descrição", "ZEPRA_AGR.CULTURA", "descricao", "codigo_cultura"};
    static const TPesquisa variedade{"SELECT descricao \"Descrição\", codigo_variedade \"Variedade\""
                                     " FROM ZEPRA_AGR.VARIEDADE",
                                     2, 1, 1, pgSingle, "Descrição", "ZEPRA_AGR.VARIEDADE", "descricao",
                                     "codigo_variedade"};
    switch (p) {
    case TPesquisaRural::Estado: return estado;
    case TPesquisaRural::Unidade: return unidade;
    case TPesquisaRural::CEP: return cep;
    case TPesquisaRural::PostoColeta: return posto;
    case TPesquisaRural::Cultura: return cultura;
    // Varieties share the default branch with any value not listed above. Fields without a search
    // do not get here, because PoeCampo registers just the Codigo kind.
    default: return variedade;
    }
}

// The id of a culture or variety code, inside the statement.
std::string IdDoCodigo(const char* tabela, const char* id, const char* codigo, const char* alias)
{
    // The forms edit codes while the tables store ids, so the translation happens inside the
    // write. For "Cultura" this gives (SELECT ID_CULTURA FROM ZEPRA_AGR.CULTURA WHERE
    // CODIGO_CULTURA = :"Cultura"::numeric). A null or unknown code matches no row, and the
    // subselect then yields NULL for the id column.
    return std::string("(SELECT ") + id + " FROM " + tabela + " WHERE " + codigo + " = " + Parametro(alias) +
           "::numeric)";
}
std::string IdCultura(const char* alias) { return IdDoCodigo("ZEPRA_AGR.CULTURA", "ID_CULTURA", "CODIGO_CULTURA", alias); }
std::string IdVariedade(const char* alias)
{
    return IdDoCodigo("ZEPRA_AGR.VARIEDADE", "ID_VARIEDADE", "CODIGO_VARIEDADE", alias);
}

// Insert, change and delete of a child table: its key, the property's key,
// and each column with the value written into it.
void EscritaFilho(db::TUpdateSQL& u, const char* tabela, const char* chave,
                  std::initializer_list<std::pair<const char*, std::string>> colunas)
{
    // The two keys open the INSERT lists but stay out of sets, so an UPDATE cannot move a row to
    // another property or renumber it. For partners the insert columns become ID_SOCIO,
    // ID_PROPRIEDADE_RURAL, NOME, DOCUMENTO, PERCENTUAL_CAPITAL.
    std::string nomes = std::string(chave) + ", ID_PROPRIEDADE_RURAL", valores = std::string(":") + chave +
                                                                                   ", :ID_PROPRIEDADE_RURAL",
                sets;
    // The value is SQL text, not data: it may be a plain parameter, a subselect or a CASE, and it
    // goes unchanged into both INSERT and UPDATE. At least one column is needed, or the UPDATE
    // would have an empty SET.
    for (const auto& [coluna, valor] : colunas) {
        nomes += std::string(", ") + coluna;
        valores += ", " + valor;
        sets += std::string(sets.empty() ? "" : ",\n       ") + coluna + " = " + valor;
    }
    // Change and delete find their row through the :OLD_ form of the key, for example ID_SOCIO =
    // :OLD_ID_SOCIO.
    const std::string m(kMarca), onde = std::string("\n WHERE ") + chave + " = :OLD_" + chave;
    u.InsertSQL.SetText("INSERT " + m + " INTO " + tabela + "\n  (" + nomes + ")\nVALUES\n  (" + valores + ")");
    u.ModifySQL.SetText("UPDATE " + m + " " + tabela + "\n   SET " + sets + onde);
    u.DeleteSQL.SetText("DELETE " + m + " FROM " + tabela + onde);
}

// The label and the control of a field on a grid of label/control pairs,
// two per line.
void PoeCampo(QWidget* pai, QGridLayout* g, int& n, ui::TDataSource* ds, const TCampoRural& c, TCodigosRurais& codigos)
{
    // A field owns four grid columns: label, edit, button and description. The counter n runs over
    // fields, so n = 3 gives row 1 and column 4, the right half of the second line. It is passed
    // by reference, and consecutive calls with the same counter fill the grid in order.
    const int linha = n / 2, coluna = (n % 2) * 4;
    ++n;
    // A check box carries its own caption, so it takes the whole half line and no separate label
    // is made.
    if (c.tipo == TCampoRural::Caixa) {
        g->addWidget(Caixa(pai, c.nome, c.rotulo, ds, c.campo), linha, coluna, 1, 4);
        return;
    }
    g->addWidget(Rotulo(pai, c.rotulo), linha, coluna);
    switch (c.tipo) {
    case TCampoRural::Data: {
        auto* d = Nomeado(new ui::TcxDBDateEdit(pai), c.nome);
        d->SetDataSource(ds);
        d->SetDataField(c.campo);
        g->addWidget(d, linha, coluna + 1, 1, 3);
        return;
    }
    case TCampoRural::Valor: {
        auto* v = Nomeado(new ui::TcxDBCurrencyEdit(pai), c.nome);
        v->DisplayFormat = ",0.00";
        v->SetDataSource(ds);
        v->SetDataField(c.campo);
        g->addWidget(v, linha, coluna + 1, 1, 3);
        return;
    }
    case TCampoRural::Memo: {
        auto* m = Nomeado(new ui::TDBMemo(pai), c.nome);
        m->SetDataSource(ds);
        m->SetDataField(c.campo);
        g->addWidget(m, linha, coluna + 1, 1, 3);
        return;
    }
    // Texto and Codigo are left over here and share the plain edit built below; a code then gets
    // its button and description as well.
    default: break;
    }
    ui::TDBEdit* e = Edit(pai, c.nome, ds, c.campo, c.maiusculas);
    if (c.tipo == TCampoRural::Texto) {
        g->addWidget(e, linha, coluna + 1, 1, 3);
        return;
    }
    g->addWidget(e, linha, coluna + 1);
    // The button is named after its edit, as in b_DBEdit_UF. The joined string lives until the end
    // of the statement, so the pointer must not be kept beyond the call.
    ui::TSpeedButton* b = Botao(pai, (std::string("b_") + c.nome).c_str());
    g->addWidget(b, linha, coluna + 2);
    // A code without a description field, such as the postcode, leaves the fourth column empty.
    if (c.descricao) g->addWidget(Texto(pai, (std::string("DBText_") + c.nome).c_str(), ds, c.descricao), linha,
                                  coluna + 3);
    // Registration is what gives the edit its F3 key, its exit step and the action of its button.
    // A code edit placed without it would be an ordinary text field.
    codigos.Adiciona({e, b, c.pesquisa, c.descricao});
}

// A grid of one child list with its three buttons (and their menu).
ui::TDBGrid* GradeFilhos(QWidget* pagina, const char* nome, ui::TDataSource* ds,
                         std::initializer_list<std::pair<const char*, const char*>> colunas,
                         std::initializer_list<TAcaoLista> acoes, QBoxLayout* l)
{
    auto* grade = Nomeado(new ui::TDBGrid(pagina), nome);
    // Rows are changed through the child forms, which run the saving and the lookups; typing in
    // the grid would go round both.
    grade->ReadOnly = true;
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->SetDataSource(ds);
    for (const auto& [campo, titulo] : colunas) grade->AddColumn(campo, titulo);
    auto* h = new QHBoxLayout;
    h->addWidget(grade, 1);
    // The panel and the menu take their names from the grid: GridSafra gets pnlGridSafra and
    // PopupGridSafra. The addresses in acoes are those of the form's button members, and the
    // constructor uses these members after this call.
    const TLista lista = CriaAcoesLista(pagina, grade, (std::string("pnl") + nome).c_str(),
                                        (std::string("Popup") + nome).c_str(), acoes);
    h->addWidget(lista.botoes);
    l->addLayout(h, 1);
    return grade;
}

} // namespace

namespace rural {
// The quotes are needed because many aliases hold spaces or accents: "Área Plantio" becomes :"Área
// Plantio". The name must match the alias in the list's SELECT exactly.
std::string Parametro(const char* alias) { return std::string(":\"") + alias + "\""; }
} // namespace rural

rtl::TDateTime VencimentoArrendamento(rtl::TDateTime servidor, double validade)
{
    return std::floor(servidor) + 12 * validade;
}

// --- Codes ---------------------------------------------------------------------------------

void TCodigosRurais::Adiciona(const TCodigo& c)
{
    codigos_.push_back(c);
    c.edit->installEventFilter(this);
    const std::size_t i = codigos_.size() - 1;
    // The handler keeps the index, not a reference to the entry, because a later push_back may
    // move the vector's storage. The index stays right as long as entries are only appended.
    c.edit->OnExit = [this, i](QObject*) {
        const TCodigo& c = codigos_[i];
        if (c.pesquisa == TPesquisaRural::CEP) {
            // SaiCEP may be unset: the property form assigns it, while the child forms have no
            // postcode field and leave it empty.
            if (SaiCEP) SaiCEP(c.edit);
        } else {
            Descreve(c);
        }
    };
    ui::Connect(c.botao, &QToolButton::clicked, this, [this, i] { Pesquisa(codigos_[i]); });
}

// Finds the entry by the address of its edit. Null means that the object is not a registered code
// edit, and eventFilter then lets the key pass.
const TCodigosRurais::TCodigo* TCodigosRurais::De(const QObject* edit) const
{
    for (const TCodigo& c : codigos_)
        if (c.edit == edit) return &c;
    return nullptr;
}

// Fills the description beside a code from the code's own table. With "SP" in UF, for example, it
// reads Nome from ZEPRA_MAT.ESTADO where UF is "SP" and puts it into "Desc Estado".
void TCodigosRurais::Descreve(const TCodigo& c) const
{
    db::TQuery& q = *c.edit->DataSource()->DataSet();
    // Passing through a field of a row that is only being viewed must not write to it, so nothing
    // happens outside edit mode.
    if (!c.descricao || !edicao::Editando(q)) return;
    const TPesquisa& p = PesquisaDe(c.pesquisa);
    const db::TField& codigo = q.FieldByName(c.edit->DataField());
    // A blank code clears the description rather than leaving the text of the previous code beside
    // it.
    q.FieldByName(c.descricao)
        .AsVariant(Vazio(codigo) ? rtl::Variant() : BuscaCampo(p.tabela, p.descricao, p.chave, "", codigo.AsVariant()));
}

// Lets the user choose a code from its list and then acts as if it had been typed. A postcode
// search ends by describing UF again, because CEPExit writes the state straight into the field,
// without passing through the edit of UF. The registry's state, "UF Cartório", is a different
// field and is left alone.
void TCodigosRurais::Pesquisa(const TCodigo& c)
{
    const TPesquisa& p = PesquisaDe(c.pesquisa);
    c.edit->setFocus();
    // A null result means that nothing was chosen, and the row is then not put into edit mode.
    const rtl::Variant escolhido = F_PesquisaGlobal5->Open(p.sql, p.resultado, p.campo, p.operador, p.estilo, p.ordem);
    db::TQuery& q = *c.edit->DataSource()->DataSet();
    if (!escolhido.IsNull()) {
        if (!edicao::Editando(q)) q.Edit();
        q.FieldByName(c.edit->DataField()).AsVariant(escolhido);
        // The edit must show the new value before the exit step runs, because CEPExit tests the
        // text of the edit and not the field.
        c.edit->Reload();
        // The focus has not left the edit, so its exit step is called by hand. For a postcode that
        // is not found it raises an abort, which also skips the state's description below.
        c.edit->OnExit(c.edit);
    }
    // The state's name follows the postcode's state, chosen or not.
    if (c.pesquisa == TPesquisaRural::CEP)
        for (const TCodigo& uf : codigos_)
            if (uf.pesquisa == TPesquisaRural::Estado && std::string(uf.edit->DataField()) == "UF") Descreve(uf);
}

bool TCodigosRurais::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
        if (const TCodigo* c = De(watched)) {
            // Going through click() runs the same code as the mouse. With the button disabled F3
            // does nothing, yet the key is still swallowed.
            if (c->botao->isEnabled()) c->botao->click();
            return true;
        }
    return QObject::eventFilter(watched, event);
}

// --- The child forms -----------------------------------------------------------------------

TF_PropriedadeRuralFilho::TF_PropriedadeRuralFilho(ui::TDataSource* ds, const char* nome, const char* titulo,
                                                   std::initializer_list<TCampoRural> campos)
{
    setObjectName(nome);
    setWindowTitle(QString::fromUtf8(titulo));
    // These forms are owned by the application and not by the property form, which is why that
    // form deletes them itself in its destructor.
    ui::SetOwner(this, quarion::Application());
    Codigos = new TCodigosRurais(this);
    grade_ = new QGridLayout(Cliente);
    for (const TCampoRural& c : campos) {
        // Doubling the row keeps n even, so PoeCampo uses the left half and there is one field per
        // line: linha_ = 3 gives n = 6, row 3, column 0. PoeCampo's own increment of n is dropped.
        int n = linha_ * 2;
        PoeCampo(Cliente, grade_, n, ds, c, *Codigos);
        ++linha_;
    }
    // The stretch goes one row below the next free one, leaving room for an extra control. With
    // the six culture fields, row 6 stays free for the period group and row 7 stretches.
    grade_->setRowStretch(linha_ + 1, 1);
    // The first field of the list takes the initial focus and is found by its object name, so
    // campos must not be empty.
    FirstTabField = findChild<QWidget*>(campos.begin()->nome);
    // The height follows the number of fields: three give 60 + 34 * 3 = 162 pixels.
    resize(520, 60 + 34 * linha_);
}

TF_PropriedadeRuralFilho::~TF_PropriedadeRuralFilho()
{
    // The data source belongs to the property form, and these controls are deleted only after this
    // body. They let go of it here so that none of them holds a source while being torn down. A
    // new kind of bound control in a child form needs its own loop.
    for (ui::TDBControl* c : findChildren<ui::TDBEdit*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TcxDBDateEdit*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TcxDBCurrencyEdit*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TDBRadioGroup*>()) c->SetDataSource(nullptr);
}

// Returns null for an unknown name. The callers use the result directly, so the names they pass
// must match the ones in the constructors' field lists.
ui::TDBEdit* TF_PropriedadeRuralFilho::EditDe(const char* nome) const { return findChild<ui::TDBEdit*>(nome); }

using C = TCampoRural;
using P = TPesquisaRural;

// Edits one culture of a property. The field names are the aliases of Q_CulturaSafra, so renaming
// an alias there breaks the binding here. Culture and variety are shown by code, and their ids are
// found only when the row is written.
TF_PropriedadeRuralCulturaDetalhe::TF_PropriedadeRuralCulturaDetalhe(ui::TDataSource* ds)
    : TF_PropriedadeRuralFilho(
          ds, "F_PropriedadeRuralCulturaDetalhe", "Propriedade Rural Cultura",
          {{C::Codigo, "Cultura", "Cultura", "DBEdit_Cultura", P::Cultura, "Descrição Cultura"},
           {C::Codigo, "Variedade", "Variedade", "DBEdit_Variedade", P::Variedade, "Descrição Variedade"},
           {C::Texto, "Área Plantio", "Área Plantio", "DBEdit_AreaPlantio"},
           {C::Codigo, "Unidade Plantio", "Unidade Plantio", "DBEdit_UnidadePlantio", P::Unidade,
            "Desc Unidade Plantio", true},
           {C::Texto, "Produtividade Estimada", "Produtividade Estimada", "DBEdit_Produtividade"},
           {C::Codigo, "Unidade Produtividade", "Unidade Produtividade", "DBEdit_UnidadeProdutividade", P::Unidade,
            "Desc Unidade Produtividade", true}})
{
    // In each pair the first text is the caption and the second the value put in the field. The
    // field holds the word "Safra" or "Safrinha"; the write statement turns it into 1 or 0.
    RgPlantio = Radio(Cliente, "RgPlantio", "Período", ds, "Safra / Safrinha", {{"Safra", "Safra"}, {"Safrinha", "Safrinha"}});
    grade_->addWidget(RgPlantio, linha_++, 0, 1, 4);
}

// Edits one plot, with the previous and the current culture and variety as four separate codes,
// each with its own description field. The variety search lists the whole variety table and is not
// narrowed by the culture chosen.
TF_PropriedadeRuralTalhaoDetalhe::TF_PropriedadeRuralTalhaoDetalhe(ui::TDataSource* ds)
    : TF_PropriedadeRuralFilho(
          ds, "F_PropriedadeRuralTalhaoDetalhe", "Propriedade Rural Talhão",
          {{C::Texto, "Nome", "Nome", "DBEdit_Nome", P::Nenhuma, nullptr, true},
           {C::Texto, "Área", "Área", "DBEdit_Area"},
           {C::Codigo, "Unidade Área", "Unidade Área", "DBEdit_UnidadeArea", P::Unidade, "Desc Unidade Área", true},
           {C::Texto, "Coord. Geo Referenciada", "Coordenada Geo Referenciada", "DBEdit_Coordenada"},
           {C::Codigo, "Cultura Anterior", "Cultura Anterior", "DBEdit_CulturaAnterior", P::Cultura,
            "Descrição Cultura Anterior"},
           {C::Codigo, "Cultura Atual", "Cultura Atual", "DBEdit_CulturaAtual", P::Cultura, "Descrição Cultura Atual"},
           {C::Codigo, "Variedade Anterior", "Variedade Anterior", "DBEdit_VariedadeAnterior", P::Variedade,
            "Descrição Variedade Anterior"},
           {C::Codigo, "Variedade Atual", "Variedade Atual", "DBEdit_VariedadeAtual", P::Variedade,
            "Descrição Variedade Atual"}})
{
}

// Edits one partner. It has no codes, so its Codigos object stays empty.
TF_PropriedadeRuralSocioDetalhe::TF_PropriedadeRuralSocioDetalhe(ui::TDataSource* ds)
    : TF_PropriedadeRuralFilho(ds, "F_PropriedadeRuralSocioDetalhe", "Propriedade Rural",
                               {{C::Texto, "Nome", "Nome", "DBEdit_Nome", P::Nenhuma, nullptr, true},
                                {C::Texto, "Documento", "Documento", "DBEdit_Documento"},
                                {C::Texto, "Percentual do Capital", "Percentual do Capital", "DBEdit_Percentual"}})
{
}

TF_PropriedadeRuralDetalheArrendatario::TF_PropriedadeRuralDetalheArrendatario(ui::TDataSource* ds)
    : TF_PropriedadeRuralFilho(
          ds, "F_PropriedadeRuralDetalheArrendatario", "Detalhes do Arrendatário",
          {{C::Texto, "Número do Registro", "NUMERO_REGISTRO", "DBEdit_NumeroRegistro"},
           {C::Texto, "Validade do Contrato", "VALIDADE_CONTRATO", "DBEdit_Validade"},
           {C::Data, "Vencimento", "DATA_VENCIMENTO", "cxDBDateEdit_Vencimento"},
           {C::Texto, "Nome", "NOME_PROPRIETARIO_ARRENDATARIO", "DBEdit_NomeArrendatario", P::Nenhuma, nullptr, true},
           {C::Valor, "Valor do Contrato", "VALOR_CUSTO_CONTRATO", "cxDBCurrencyEdit_Valor"}})
{
    // Rows count from 0 and fields fill columns 0 to 3, so row 1, column 4 is just right of the
    // second field, the contract's validity. Inserting a field above it means moving this label.
    grade_->addWidget(Rotulo(Cliente, "mês (s)"), 1, 4);
    // The validity is a plain text field and not a registered code, so no exit step set by Codigos
    // is replaced here.
    EditDe("DBEdit_Validade")->OnExit = [this](QObject* s) { ValidadeExit(s); };
}

// Recalculates the due date from the server's date and the validity. It runs whenever the validity
// is left during an edit, so a due date typed by hand before that is overwritten.
void TF_PropriedadeRuralDetalheArrendatario::ValidadeExit(QObject*)
{
    db::TQuery& q = *EditDe("DBEdit_Validade")->DataSource()->DataSet();
    if (!edicao::Editando(q)) return;
    q.FieldByName("DATA_VENCIMENTO")
        .AsDateTime(VencimentoArrendamento(DataHoraServidor(), q.FieldByName("VALIDADE_CONTRATO").AsFloat()));
}

TF_PropriedadeRuralDetalheMatricula::TF_PropriedadeRuralDetalheMatricula(ui::TDataSource* ds)
    : TF_PropriedadeRuralFilho(ds, "F_PropriedadeRuralDetalheMatricula", "Detalhes Matrícula",
                               {{C::Texto, "Número da Matrícula", "NUMERO_MATRICULA", "DBEdit_NumeroMatricula"},
                                {C::Texto, "Área Plantada", "AREA_PLANTADA", "DBEdit_AreaPlantada"},
                                {C::Texto, "Área Total", "AREA_TOTAL", "DBEdit_AreaTotal"}})
{
    // These captions belong to the second and third fields, the planted and the total area.
    grade_->addWidget(Rotulo(Cliente, "Hectares"), 1, 4);
    grade_->addWidget(Rotulo(Cliente, "Hectares"), 2, 4);
}

// --- The property form ---------------------------------------------------------------------

TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(TPaiPropriedade& cliente)
    : Q_CulturaSafra(kAlias), Q_Talhao(kAlias), Q_Socios(kAlias), Q_Arrendatario(kAlias), Q_Matricula(kAlias),
      cliente_(cliente)
{
    setObjectName("F_PropriedadeRuralDetalhe");
    setWindowTitle("Propriedade Rural");
    // The queries come first, because the DS_ sources made there are handed to the grids and the
    // child forms below.
    CriaQueries();
    ui::TDataSource* ds = cliente.FontePropriedades();
    // Codigos has to exist before the first PoeCampo call, which registers code edits in it.
    Codigos = new TCodigosRurais(this);
    Codigos->SaiCEP = [this](ui::TDBEdit* e) { CEPExit(e); };
    auto* raiz = new QVBoxLayout(Cliente);
    {
        auto* g = new QGridLayout;
        int n = 0;
        PoeCampo(Cliente, g, n, ds, {C::Texto, "Propriedade Rural", "Propriedade Rural", "DBEdit1"}, *Codigos);
        PoeCampo(Cliente, g, n, ds, {C::Texto, "Nome", "Nome", "DBEdit_Nome", P::Nenhuma, nullptr, true}, *Codigos);
        raiz->addLayout(g);
    }
    // PoeCampo returns no pointer, so the edit is fetched by the object name given above.
    DBEdit1 = findChild<ui::TDBEdit*>("DBEdit1");
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1, 1);
    // Each entry pairs the address of a page member with its object name and caption. The loop
    // creates the pages in this order, which is also the order of the tabs, and fills the members
    // that the sections below use.
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&TabDados, {"TabDados", "Geral"}},          {&TabDadosTec, {"TabDadosTec", "Dados Técnicos"}},
        {&TabArrend, {"TabArrend", "Arrendatário"}}, {&TabMatricula, {"TabMatricula", "Matrículas"}},
        {&TabCultura, {"TabCultura", "Cultura"}},    {&TabTalhao, {"TabTalhao", "Talhão"}},
        {&TabAgronomo, {"TabAgronomo", "Profissionais"}}, {&TabSocios, {"TabSocios", "Sócios"}}};
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }
    // Lays out fields of the property's own row, not of a child list. The counter starts at 0 for
    // each grid, and the returned layout still has to be added to a page or set on a group box by
    // the caller.
    auto pagina = [&](QWidget* p, const std::vector<TCampoRural>& campos) {
        auto* g = new QGridLayout;
        int n = 0;
        for (const TCampoRural& c : campos) PoeCampo(p, g, n, ds, c, *Codigos);
        return g;
    };
    {
        auto* l = new QVBoxLayout(TabDados);
        l->addLayout(pagina(TabDados, {{C::Texto, "Cidade", "Cidade", "DBEdit_Cidade", P::Nenhuma, nullptr, true},
                                       {C::Texto, "Fone", "Fone", "DBEdit_Fone"},
                                       {C::Texto, "Endereço", "Endereço", "DBEdit_Endereco", P::Nenhuma, nullptr, true},
                                       {C::Codigo, "UF", "UF", "DBEdit_UF", P::Estado, "Desc Estado", true},
                                       {C::Codigo, "CEP", "CEP", "DBEdit_CEP", P::CEP},
                                       {C::Texto, "Complemento", "Complemento", "DBEdit_Complemento"},
                                       {C::Texto, "Celular", "Celular", "DBEdit_Celular"},
                                       {C::Texto, "Inscrição Estadual", "Inscrição Estadual", "DBEdit_IE"}}));
        // The order of the items matters: AdrockDBRadioGroup1Click takes index 1 to be "A", the
        // tenant.
        AdrockDBRadioGroup1 = Radio(TabDados, "AdrockDBRadioGroup1", "Tipo Posse", ds, "Tipo Posse",
                                    {{"Proprietário", "P"}, {"Arrendatário", "A"}});
        l->addWidget(AdrockDBRadioGroup1);
        // The collection post is laid out by hand because FormShow shows or hides its four widgets
        // together and needs a member for each one.
        auto* posto = new QHBoxLayout;
        lblPostoColeta = Rotulo(TabDados, "Posto Coleta", "lblPostoColeta");
        posto->addWidget(lblPostoColeta);
        DBEdit11 = Edit(TabDados, "DBEdit11", ds, "Código Posto Coleta");
        posto->addWidget(DBEdit11);
        b_posto_coleta = Botao(TabDados, "b_posto_coleta");
        posto->addWidget(b_posto_coleta);
        DBText5 = Texto(TabDados, "DBText5", ds, "Nome Posto");
        posto->addWidget(DBText5, 1);
        l->addLayout(posto);
        // This does for the hand-made row what PoeCampo does for other codes: it connects the
        // button, F3 and the exit step that fills "Nome Posto".
        Codigos->Adiciona({DBEdit11, b_posto_coleta, P::PostoColeta, "Nome Posto"});
        auto* cartorio = Nomeado(new QGroupBox("Cartório", TabDados), "gbCartorio");
        // The captions repeat those of the property, but the fields are the registry office's own:
        // "Nome" edits "Cartório" here, and "UF" edits "UF Cartório".
        cartorio->setLayout(pagina(cartorio, {{C::Texto, "Nome", "Cartório", "DBEdit_Cartorio", P::Nenhuma, nullptr, true},
                                              {C::Texto, "Cidade", "Cidade Cartório", "DBEdit_CidadeCartorio", P::Nenhuma,
                                               nullptr, true},
                                              {C::Codigo, "UF", "UF Cartório", "DBEdit_UFCartorio", P::Estado,
                                               "Desc Estado Cartório", true},
                                              {C::Texto, "Fone", "Fone Cartório", "DBEdit_FoneCartorio"}}));
        l->addWidget(cartorio);
        l->addStretch(1);
    }
    {
        auto* l = new QVBoxLayout(TabDadosTec);
        l->addLayout(pagina(TabDadosTec,
                            {{C::Texto, "Área Total", "Área Total", "DBEdit_AreaTotal"},
                             {C::Codigo, "Unidade Área", "Unidade Área", "DBEdit_UnidadeArea", P::Unidade,
                              "Desc Unidade Area", true},
                             {C::Texto, "Área Própria", "Área Própria", "DBEdit_AreaPropria"},
                             {C::Texto, "Área Arrendada", "Área Arrendada", "DBEdit_AreaArrendada"},
                             {C::Texto, "Coord. Geo-Referenciada", "Coordenada Geo-Referenciada", "DBEdit_Coordenada"},
                             {C::Texto, "Produtividade", "Produtividade", "DBEdit_Produtividade"},
                             {C::Codigo, "Unidade Produtividade", "Unidade Produtividade", "DBEdit_UnidadeProducao",
                              P::Unidade, "Desc Unidade Produtividade", true},
                             {C::Texto, "Nível Tecnológico", "Nível Tecnológico", "DBEdit_Nivel"},
                             {C::Caixa, "Plantio Direto", "Plantio Direto", "DBCheckBox_PlantioDireto"}}));
        auto* produtos = new QGroupBox(" Produtos Anteriormente Aplicados ", TabDadosTec);
        produtos->setLayout(pagina(produtos, {{C::Memo, "", "Produtos Usados", "DBMemo_Produtos"}}));
        l->addWidget(produtos);
        auto* precisao = new QGroupBox(QString::fromUtf8("Agricultura Precisão"), TabDadosTec);
        precisao->setLayout(pagina(precisao, {{C::Texto, "Empresa", "Agricultura Precisão", "DBEdit_Precisao"},
                                              {C::Caixa, "Possui", "Possui Agricultura Precisão", "DBCheckBox_Possui"}}));
        l->addWidget(precisao);
    }
    {
        auto* l = new QVBoxLayout(TabAgronomo);
        const std::pair<const char*, std::vector<TCampoRural>> grupos[] = {
            {"Agrônomo",
             {{C::Texto, "Nome", "Agronomo", "DBEdit_Agronomo", P::Nenhuma, nullptr, true},
              {C::Texto, "Fone", "Fone Agronomo", "DBEdit_FoneAgronomo"},
              {C::Texto, "Celular", "Celular Agronomo", "DBEdit_CelularAgronomo"},
              {C::Texto, "Contato", "Contato Agronomo", "DBEdit_ContatoAgronomo", P::Nenhuma, nullptr, true}}},
            {"Responsável Técnico",
             {{C::Texto, "Nome", "Responsável Técnico", "DBEdit_Responsavel", P::Nenhuma, nullptr, true},
              {C::Texto, "Fone", "Fone Responsável Técnico", "DBEdit_FoneResponsavel"}}},
            {"Administrador",
             {{C::Texto, "Nome", "Administrador", "DBEdit_Administrador", P::Nenhuma, nullptr, true},
              {C::Texto, "Fone", "Fone Administrador", "DBEdit_FoneAdministrador"}}},
            {"Comprador",
             {{C::Texto, "Nome", "Comprador", "DBEdit_Comprador", P::Nenhuma, nullptr, true},
              {C::Texto, "Fone", "Fone Comprador", "DBEdit_FoneComprador"}}}};
        for (const auto& [titulo, campos] : grupos) {
            auto* g = new QGroupBox(QString::fromUtf8(titulo), TabAgronomo);
            g->setLayout(pagina(g, campos));
            l->addWidget(g);
        }
        l->addStretch(1);
    }
    using A = TAcaoLista;
    // The three shortcuts are shared by the culture, plot and partner lists. Deleting takes
    // Ctrl+Delete, so a bare Delete does not remove a row.
    const QKeySequence ins(Qt::Key_Insert), enter(Qt::Key_Return), del(Qt::CTRL | Qt::Key_Delete);
    // The null names and empty key sequences leave the tenant list, like the registration list
    // below, with buttons but no menu entries or shortcuts.
    GridArrend = GradeFilhos(TabArrend, "GridArrend", DS_Arrendatario,
                             {{"VALIDADE_CONTRATO", "Validade Contrato (mês)"}, {"DATA_VENCIMENTO", "Vencimento"},
                              {"NUMERO_REGISTRO", "Número do Registro"},
                              {"NOME_PROPRIETARIO_ARRENDATARIO", "Arrendatário"}, {"VALOR_CUSTO_CONTRATO", "Valor Contrato"}},
                             {A{&b_AdicionaArrend, "b_AdicionaArrend", "", "&Adiciona", nullptr, nullptr, {}},
                              A{&b_modificaArrend, "b_modificaArrend", "", "&Modifica", nullptr, nullptr, {}},
                              A{&b_ExcluiArrend, "b_ExcluiArrend", "", "&Exclui", nullptr, nullptr, {}}},
                             new QVBoxLayout(TabArrend));
    GridMatricula = GradeFilhos(TabMatricula, "GridMatricula", DS_Matricula,
                                {{"NUMERO_MATRICULA", "Número da Matrícula"}, {"AREA_PLANTADA", "Área Plantada"},
                                 {"AREA_TOTAL", "Área Total"}},
                                {A{&b_AdicionaMatricula, "b_AdicionaMatricula", "", "&Adiciona", nullptr, nullptr, {}},
                                 A{&b_ModificaMatricula, "b_ModificaMatricula", "", "&Modifica", nullptr, nullptr, {}},
                                 A{&b_ExcluiMatricula, "b_ExcluiMatricula", "", "&Exclui", nullptr, nullptr, {}}},
                                new QVBoxLayout(TabMatricula));
    GridSafra = GradeFilhos(TabCultura, "GridSafra", DS_CulturaSafra,
                            {{"Cultura", "Cultura"}, {"Variedade", "Variedade"}, {"Área Plantio", "Área Plantio"},
                             {"Unidade Plantio", "Un"}, {"Safra / Safrinha", "Safra / Safrinha"}},
                            {A{&BtAdicionaSafra, "BtAdicionaSafra", "", "&Adiciona", "Adiciona1", "Adiciona", ins},
                             A{&BtModificaSafra, "BtModificaSafra", "", "&Modifica", "Modifica1", "Modifica", enter},
                             A{&BtExcluiSafra, "BtExcluiSafra", "", "&Exclui", "Exclui1", "Exclui", del}},
                            new QVBoxLayout(TabCultura));
    GridTalhao = GradeFilhos(TabTalhao, "GridTalhao", DS_Talhao,
                             {{"Nome", "Nome"}, {"Área", "Área"}, {"Unidade Área", "Unidade Área"},
                              {"Coordenada Geo Referenciada", "Coord. Geo Referenciada"}},
                             {A{&BtAdicionaTalhao, "BtAdicionaTalhao", "", "&Adiciona", "Adiciona2", "Adiciona", ins},
                              A{&BtModificaTalhao, "BtModificaTalhao", "", "&Modifica", "Modifica2", "Modifica", enter},
                              A{&BtExcluiTalhao, "BtExcluiTalhao", "", "&Exclui", "Exclui2", "Exclui", del}},
                             new QVBoxLayout(TabTalhao));
    {
        auto* l = new QVBoxLayout(TabSocios);
        GridSocios = GradeFilhos(TabSocios, "GridSocios", DS_Socios,
                                 {{"Nome", "Nome"}, {"Documento", "Documento"}, {"Percentual do Capital", "(%) do Capital"}},
                                 {A{&btadionasocio, "btadionasocio", "", "&Adiciona", "Adiciona3", "Adiciona", ins},
                                  A{&btmodificasocio, "btmodificasocio", "", "&Modifica", "Modifica3", "Modifica", enter},
                                  A{&btexcluisocio, "btexcluisocio", "", "&Exclui", "Exclui3", "Exclui", del}},
                                 l);
        // The group name sits on the partners' page but is a field of the property row, so it is
        // saved with the property and not with a partner.
        l->addLayout(pagina(TabSocios, {{C::Texto, "Nome do Grupo", "Nome Grupo", "DBEdit_NomeGrupo", P::Nenhuma,
                                         nullptr, true}}));
    }
    for (ui::TDBGrid* g : {GridSafra, GridTalhao, GridSocios})
        g->OnTitleClick = [this](ui::TColumn& c) { CliqueTitulo(c); };

    // These forms use the sources of this form's own lists, so each of them edits whichever row is
    // current in the grid with the same source.
    F_PropriedadeRuralCulturaDetalhe = new TF_PropriedadeRuralCulturaDetalhe(DS_CulturaSafra);
    F_PropriedadeRuralTalhaoDetalhe = new TF_PropriedadeRuralTalhaoDetalhe(DS_Talhao);
    F_PropriedadeRuralSocioDetalhe = new TF_PropriedadeRuralSocioDetalhe(DS_Socios);
    F_PropriedadeRuralDetalheArrendatario = new TF_PropriedadeRuralDetalheArrendatario(DS_Arrendatario);
    F_PropriedadeRuralDetalheMatricula = new TF_PropriedadeRuralDetalheMatricula(DS_Matricula);

    // A child's three actions: the property saved first as the child asks,
    // then its form on its list.
    struct TAcoesFilho {
        ui::TSpeedButton *adiciona, *modifica, *exclui;
        ui::TDBGrid* grade;
        db::TQuery* lista;
        TF_DetailGrid5* form;
        // gravaAoModificar saves the property before a row is changed as well; adding always does
        // so. sempre is handed to GravaAntesDoFilho and widens the saving from a new property to
        // one being edited. Culture, plot and partner have neither, the tenant has the first, and
        // the registration has both.
        bool gravaAoModificar, sempre;
    };
    // The table copies the button and grid pointers, so it has to come after the GradeFilhos calls
    // and the creation of the forms.
    const TAcoesFilho acoes[] = {
        {BtAdicionaSafra, BtModificaSafra, BtExcluiSafra, GridSafra, &Q_CulturaSafra, F_PropriedadeRuralCulturaDetalhe,
         false, false},
        {BtAdicionaTalhao, BtModificaTalhao, BtExcluiTalhao, GridTalhao, &Q_Talhao, F_PropriedadeRuralTalhaoDetalhe,
         false, false},
        {btadionasocio, btmodificasocio, btexcluisocio, GridSocios, &Q_Socios, F_PropriedadeRuralSocioDetalhe, false,
         false},
        {b_AdicionaArrend, b_modificaArrend, b_ExcluiArrend, GridArrend, &Q_Arrendatario,
         F_PropriedadeRuralDetalheArrendatario, true, false},
        {b_AdicionaMatricula, b_ModificaMatricula, b_ExcluiMatricula, GridMatricula, &Q_Matricula,
         F_PropriedadeRuralDetalheMatricula, true, true},
    };
    for (const TAcoesFilho& a : acoes) {
        // The row is captured by value because the table is local and gone when the constructor
        // returns.
        ui::Connect(a.adiciona, &QToolButton::clicked, this, [this, a] {
            if (!a.adiciona->isEnabled()) return;
            // A new property is saved before its child form opens, so the child row refers to a
            // property that exists. If saving raises an exception, the form does not open.
            GravaAntesDoFilho(a.sempre);
            a.form->NovoRegistro(*a.lista);
        });
        ui::Connect(a.modifica, &QToolButton::clicked, this, [this, a] {
            // Changing needs an open list with a row in it; on an empty list the button does
            // nothing.
            if (!a.modifica->isEnabled() || !a.lista->Active() || a.lista->IsEmpty()) return;
            if (a.gravaAoModificar) GravaAntesDoFilho(a.sempre);
            a.form->AlteraRegistro(*a.lista);
        });
        ui::Connect(a.exclui, &QToolButton::clicked, this, [a] {
            // Deleting has the same conditions but does not save the property first.
            if (a.exclui->isEnabled() && a.lista->Active() && !a.lista->IsEmpty())
                a.form->ExcluiRegistro(*a.lista, true, 0);
        });
        // A double click goes through the modify button, so it obeys the same checks and the same
        // saving.
        ui::Connect(a.grade, &QAbstractItemView::doubleClicked, this, [a] {
            if (a.modifica->isEnabled()) a.modifica->click();
        });
    }
    ui::Connect(AdrockDBRadioGroup1, &ui::TRadioGroup::clicked, this,
                [this] { AdrockDBRadioGroup1Click(AdrockDBRadioGroup1); });
    FirstTabField = DBEdit1;
    resize(760, 560);
}

// The child forms go first, while the queries and sources they are bound to still exist; members
// are destroyed only after this body. The controls are then released from the property's source,
// which comes from cliente_ and not from this form. A new kind of bound control here needs its own
// loop.
TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe()
{
    delete F_PropriedadeRuralCulturaDetalhe;
    delete F_PropriedadeRuralTalhaoDetalhe;
    delete F_PropriedadeRuralSocioDetalhe;
    delete F_PropriedadeRuralDetalheArrendatario;
    delete F_PropriedadeRuralDetalheMatricula;
    for (ui::TDBControl* c : findChildren<ui::TDBEdit*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TDBCheckBox*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TDBMemo*>()) c->SetDataSource(nullptr);
    for (auto* c : findChildren<ui::TDBRadioGroup*>()) c->SetDataSource(nullptr);
}

// Sets up the five child lists: a SELECT filtered by property, the three write statements, a data
// source and the values of a new row. The aliases in a SELECT serve as field names for the forms
// and as parameter names for the writes, so a renamed alias has to change in all three places.
void TF_PropriedadeRuralDetalhe::CriaQueries()
{
    // Every list reads its codes' descriptions with outer joins: a row whose
    // unit, state or culture is missing is still listed, to be mended.
    Linhas(Q_CulturaSafra.SQL,
           {"SELECT /*PRG#4370*/ PC.ID_PROPRIEDADE_RURAL_CULTURA, PC.ID_PROPRIEDADE_RURAL, PC.ID_CULTURA,",
            "       PC.ID_VARIEDADE, PC.SAFRA_SAFRINHA, PC.AREA_PLANTIO \"Área Plantio\",",
            "       PC.UNIDADE_PLANTIO \"Unidade Plantio\", PC.PRODUTIVIDADE_ESTIMADA \"Produtividade Estimada\",",
            "       PC.UNIDADE_PRODUTIVIDADE \"Unidade Produtividade\",",
            "       (CASE WHEN PC.SAFRA_SAFRINHA = 1 THEN 'Safra' ELSE 'Safrinha' END)::varchar(10) \"Safra / Safrinha\",",
            "       C.CODIGO_CULTURA \"Cultura\", C.DESCRICAO \"Descrição Cultura\",",
            "       V.CODIGO_VARIEDADE \"Variedade\", V.DESCRICAO \"Descrição Variedade\",",
            "       U1.DESCRICAO \"Desc Unidade Plantio\", U2.DESCRICAO \"Desc Unidade Produtividade\"",
            "  FROM ZEPRA_AGR.PROPRIEDADE_RURAL_CULTURA PC",
            "  LEFT JOIN ZEPRA_AGR.CULTURA C ON C.ID_CULTURA = PC.ID_CULTURA",
            "  LEFT JOIN ZEPRA_AGR.VARIEDADE V ON V.ID_VARIEDADE = PC.ID_VARIEDADE",
            "  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA U1 ON U1.CODIGO_UNIDADE_MEDIDA = PC.UNIDADE_PLANTIO",
            "  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA U2 ON U2.CODIGO_UNIDADE_MEDIDA = PC.UNIDADE_PRODUTIVIDADE",
            " WHERE PC.ID_PROPRIEDADE_RURAL = :Propriedade_Rural", " ORDER BY PC.ID_PROPRIEDADE_RURAL_CULTURA"});
    // The description columns come from the joins and are left out of the write list, so they are
    // for display only. The period is a word on screen and a number in the table: "Safra" is
    // written as 1 and anything else, null included, as 0. On reading, any stored value other than
    // 1, null included, shows as "Safrinha".
    EscritaFilho(UPD_CulturaSafra, "ZEPRA_AGR.PROPRIEDADE_RURAL_CULTURA", "ID_PROPRIEDADE_RURAL_CULTURA",
                 {{"ID_CULTURA", IdCultura("Cultura")},
                  {"ID_VARIEDADE", IdVariedade("Variedade")},
                  {"SAFRA_SAFRINHA", "CASE WHEN :\"Safra / Safrinha\"::varchar = 'Safra' THEN 1 ELSE 0 END"},
                  {"AREA_PLANTIO", Parametro("Área Plantio")},
                  {"UNIDADE_PLANTIO", Parametro("Unidade Plantio")},
                  {"PRODUTIVIDADE_ESTIMADA", Parametro("Produtividade Estimada")},
                  {"UNIDADE_PRODUTIVIDADE", Parametro("Unidade Produtividade")}});
    // Culture and variety are each joined twice under different aliases, once for the previous and
    // once for the current planting, so the two codes of a kind do not get mixed up.
    Linhas(Q_Talhao.SQL,
           {"SELECT /*PRG#4370*/ T.ID_TALHAO, T.ID_PROPRIEDADE_RURAL, T.NOME \"Nome\", T.AREA \"Área\",",
            "       T.UNIDADE_AREA \"Unidade Área\", T.COORDENADA_GEO_REFERENCIADA \"Coordenada Geo Referenciada\",",
            "       CA.CODIGO_CULTURA \"Cultura Anterior\", CA.DESCRICAO \"Descrição Cultura Anterior\",",
            "       CT.CODIGO_CULTURA \"Cultura Atual\", CT.DESCRICAO \"Descrição Cultura Atual\",",
            "       VA.CODIGO_VARIEDADE \"Variedade Anterior\", VA.DESCRICAO \"Descrição Variedade Anterior\",",
            "       VT.CODIGO_VARIEDADE \"Variedade Atual\", VT.DESCRICAO \"Descrição Variedade Atual\",",
            "       U.DESCRICAO \"Desc Unidade Área\"",
            "  FROM ZEPRA_AGR.TALHAO T",
            "  LEFT JOIN ZEPRA_AGR.CULTURA CA ON CA.ID_CULTURA = T.ID_CULTURA_ANTERIOR",
            "  LEFT JOIN ZEPRA_AGR.CULTURA CT ON CT.ID_CULTURA = T.ID_CULTURA_ATUAL",
            "  LEFT JOIN ZEPRA_AGR.VARIEDADE VA ON VA.ID_VARIEDADE = T.ID_VARIEDADE_ANTERIOR",
            "  LEFT JOIN ZEPRA_AGR.VARIEDADE VT ON VT.ID_VARIEDADE = T.ID_VARIEDADE_ATUAL",
            "  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = T.UNIDADE_AREA",
            " WHERE T.ID_PROPRIEDADE_RURAL = :Propriedade_Rural", " ORDER BY T.ID_TALHAO"});
    // The four ids are looked up from the typed codes during the write, so clearing a code stores
    // NULL as its id.
    EscritaFilho(UPD_Talhao, "ZEPRA_AGR.TALHAO", "ID_TALHAO",
                 {{"NOME", Parametro("Nome")},
                  {"AREA", Parametro("Área")},
                  {"UNIDADE_AREA", Parametro("Unidade Área")},
                  {"ID_CULTURA_ANTERIOR", IdCultura("Cultura Anterior")},
                  {"ID_VARIEDADE_ANTERIOR", IdVariedade("Variedade Anterior")},
                  {"ID_CULTURA_ATUAL", IdCultura("Cultura Atual")},
                  {"ID_VARIEDADE_ATUAL", IdVariedade("Variedade Atual")},
                  {"COORDENADA_GEO_REFERENCIADA", Parametro("Coordenada Geo Referenciada")}});
    Linhas(Q_Socios.SQL, {"SELECT /*PRG#4370*/ S.ID_SOCIO, S.ID_PROPRIEDADE_RURAL, S.NOME \"Nome\",",
                          "       S.DOCUMENTO \"Documento\", S.PERCENTUAL_CAPITAL \"Percentual do Capital\"",
                          "  FROM ZEPRA_AGR.SOCIO S WHERE S.ID_PROPRIEDADE_RURAL = :Propriedade_Rural",
                          " ORDER BY S.ID_SOCIO"});
    EscritaFilho(UPD_Socios, "ZEPRA_AGR.SOCIO", "ID_SOCIO",
                 {{"NOME", Parametro("Nome")},
                  {"DOCUMENTO", Parametro("Documento")},
                  {"PERCENTUAL_CAPITAL", Parametro("Percentual do Capital")}});
    // A.* keeps the table's own column names, so the writes below use plain parameters without
    // quotes. The contract with the latest due date comes first.
    Linhas(Q_Arrendatario.SQL, {"SELECT /*PRG#4370*/ A.* FROM ZEPRA_AGR.PROPRIEDADE_RURAL_ARRENDAT A",
                                " WHERE A.ID_PROPRIEDADE_RURAL = :Propriedade_Rural",
                                " ORDER BY A.DATA_VENCIMENTO DESC"});
    EscritaFilho(UPD_Arrendatario, "ZEPRA_AGR.PROPRIEDADE_RURAL_ARRENDAT", "ID_PROPRIEDADE_RURAL_ARRENDAT",
                 {{"VALIDADE_CONTRATO", ":VALIDADE_CONTRATO"},
                  {"DATA_VENCIMENTO", ":DATA_VENCIMENTO"},
                  {"NUMERO_REGISTRO", ":NUMERO_REGISTRO"},
                  {"NOME_PROPRIETARIO_ARRENDATARIO", ":NOME_PROPRIETARIO_ARRENDATARIO"},
                  {"VALOR_CUSTO_CONTRATO", ":VALOR_CUSTO_CONTRATO"}});
    Linhas(Q_Matricula.SQL, {"SELECT /*PRG#4370*/ M.* FROM ZEPRA_AGR.PROPRIEDADE_RURAL_MATRICULA M",
                             " WHERE M.ID_PROPRIEDADE_RURAL = :Propriedade_Rural",
                             " ORDER BY M.ID_PROPRIEDADE_RURAL_MATRICULA"});
    EscritaFilho(UPD_Matricula, "ZEPRA_AGR.PROPRIEDADE_RURAL_MATRICULA", "ID_PROPRIEDADE_RURAL_MATRICULA",
                 {{"NUMERO_MATRICULA", ":NUMERO_MATRICULA"},
                  {"AREA_PLANTADA", ":AREA_PLANTADA"},
                  {"AREA_TOTAL", ":AREA_TOTAL"}});
    // One line per list: query, write statements, address of the source member, source name, key
    // column and the sequence that numbers it. A new list needs a line here and a place in the
    // loop of AbreFilhos.
    const std::tuple<db::TQuery*, db::TUpdateSQL*, ui::TDataSource**, const char*, const char*, const char*> filhos[] = {
        {&Q_CulturaSafra, &UPD_CulturaSafra, &DS_CulturaSafra, "DS_CulturaSafra", "ID_PROPRIEDADE_RURAL_CULTURA",
         "ZEPRA_AGR.SQ_PROPRIEDADE_RURAL_CULTURA"},
        {&Q_Talhao, &UPD_Talhao, &DS_Talhao, "DS_Talhao", "ID_TALHAO", "ZEPRA_AGR.SQ_TALHAO"},
        {&Q_Socios, &UPD_Socios, &DS_Socios, "DS_Socios", "ID_SOCIO", "ZEPRA_AGR.SQ_SOCIO"},
        {&Q_Arrendatario, &UPD_Arrendatario, &DS_Arrendatario, "DS_Arrendatario", "ID_PROPRIEDADE_RURAL_ARRENDAT",
         "ZEPRA_AGR.SQ_PROPRIEDADE_RURAL_ARRENDAT"},
        {&Q_Matricula, &UPD_Matricula, &DS_Matricula, "DS_Matricula", "ID_PROPRIEDADE_RURAL_MATRICULA",
         "ZEPRA_AGR.SQ_PROPRIEDADE_RURAL_MATRICULA"},
    };
    for (const auto& [q, u, ds, nome, chave, sequencia] : filhos) {
        // Most of these lists are joins with renamed columns, so their changes are held in memory
        // and written through the statements of the update object.
        q->CachedUpdates = true;
        q->SetUpdateObject(u);
        *ds = Nomeado(new ui::TDataSource(this, q), nome);
        // A new row takes its property from the parent's current row, which must have its id by
        // then, and its own key from the sequence. The number is drawn at insertion, so a
        // cancelled row leaves a gap. The captured names point at string literals and outlive this
        // table.
        q->AfterInsert = [this, chave, sequencia](db::TQuery& f) {
            f.FieldByName("ID_PROPRIEDADE_RURAL")
                .AsFloat(cliente_.Propriedades().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
            f.FieldByName(chave).AsFloat(ProximoSequencial(sequencia));
        };
    }
    // The handler set in the loop is copied into antes before it is replaced, and it is called
    // first so that the keys are still filled in. Calling the member itself from here would
    // recurse without end.
    Q_CulturaSafra.AfterInsert = [this, antes = Q_CulturaSafra.AfterInsert](db::TQuery& f) {
        antes(f);
        f.FieldByName("Safra / Safrinha").AsString("Safra");
    };
    // The format affects only what is shown: 33.333 appears with two decimals while the field
    // keeps its value.
    Q_Socios.AfterOpen = [](db::TQuery& q) { q.FieldByName("Percentual do Capital").DisplayFormat = "##,###,##0.00"; };
    // Areas appear as whole numbers with a thousands separator; the decimals stay in the field.
    Q_Matricula.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"AREA_PLANTADA", "AREA_TOTAL"}) q.FieldByName(c).DisplayFormat = ",0";
    };
    // Chained in the same way as for the cultures. A new contract starts with a value of 0 instead
    // of null.
    Q_Arrendatario.AfterInsert = [this, antes = Q_Arrendatario.AfterInsert](db::TQuery& f) {
        antes(f);
        if (f.FieldByName("VALOR_CUSTO_CONTRATO").IsNull()) f.FieldByName("VALOR_CUSTO_CONTRATO").AsFloat(0);
    };
}

// Prepares the form for the property that is current in the parent's dataset. The page, the lists
// and the visible controls are set again at each showing, because the form may have been left on
// another property.
void TF_PropriedadeRuralDetalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid5::FormShow(Sender);
    PageControl1->setCurrentWidget(TabDados);
    AbreFilhos();
    db::TQuery& p = cliente_.Propriedades();
    // The tenant page appears only for a stored possession type of "A"; later clicks on the group
    // keep it in step.
    ui::TabVisible(*PageControl1, TabArrend, p.FieldByName("Tipo Posse").AsString() == "A");
    // The possession type can be chosen while the property is new and is locked afterwards.
    AdrockDBRadioGroup1->setEnabled(p.State() == db::dsInsert);
    // The collection post is meant for companies whose branch of activity is "AGRI"; for others
    // the label, edit, button and name are hidden together.
    const bool agricola = RamoAtividadeEmpresa(EmpresaAtual().AsFloat()) == "AGRI";
    for (QWidget* w : {static_cast<QWidget*>(lblPostoColeta), static_cast<QWidget*>(DBEdit11),
                       static_cast<QWidget*>(b_posto_coleta), static_cast<QWidget*>(DBText5)})
        w->setVisible(agricola);
}

// Reopens the five lists for the current property. A null id equals nothing in SQL, so a property
// without one gets empty lists.
void TF_PropriedadeRuralDetalhe::AbreFilhos()
{
    const rtl::Variant chave = cliente_.Propriedades().FieldByName("ID_PROPRIEDADE_RURAL").AsVariant();
    for (db::TQuery* q : {&Q_CulturaSafra, &Q_Talhao, &Q_Socios, &Q_Arrendatario, &Q_Matricula}) {
        q->Close();
        q->ParamByName("Propriedade_Rural").Value(chave);
        // The type is stated after the value because a null id would carry no type of its own.
        q->ParamByName("Propriedade_Rural").DataType(db::ftFloat);
        q->Open();
    }
}

void TF_PropriedadeRuralDetalhe::AdrockDBRadioGroup1Click(QObject*)
{
    // The choice is read from the group itself and not from the field; index 1 is the tenant.
    const int i = AdrockDBRadioGroup1->ItemIndex();
    ui::TabVisible(*PageControl1, TabArrend, i == 1);
}

// Completes the address from the postcode. It runs when the edit is left and again by a direct
// call from the postcode search.
void TF_PropriedadeRuralDetalhe::CEPExit(ui::TDBEdit* edit)
{
    db::TQuery& p = cliente_.Propriedades();
    const std::string cep = edit->text().toStdString();
    // An edit that holds just separators and blanks, such as "-", has no digit and counts as
    // empty, so it raises no message. Outside edit mode nothing may be written.
    if (!edicao::Editando(p) || rtl::Trim(cep).empty() || cep.find_first_of("0123456789") == std::string::npos) return;
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ CEP.LOGRADOURO, C.DESCRICAO, C.UF FROM ZEPRA_FIN.CEP CEP");
    // The city is an outer join: a postcode whose city is missing still counts as found, and city
    // and state are then null.
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.CIDADE C ON C.ID_CIDADE = CEP.CODIGO_CIDADE WHERE CEP.CEP = :CEP");
    // The query takes the field's value while the test above used the text, so the field must
    // already hold the postcode when this runs; Pesquisa writes it before calling.
    q.ParamByName("CEP").AsString(p.FieldByName("CEP").AsString());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("Cep inexistente no cadastro!", ui::mtError, {ui::mbOK});
        // Setting the focus makes sense only on a control that can take it, which an edit on a
        // hidden page cannot.
        if (edit->isEnabled() && edit->isVisible()) edit->setFocus();
        // The abort ends the action without a second message, and the address fields below stay as
        // they were.
        rtl::Abort();
    }
    // The street is filled in only when blank, which protects a typed address that may already
    // hold a number. City and state are overwritten in any case, with null too if the lookup has
    // none.
    if (Vazio(p.FieldByName("Endereço"))) p.FieldByName("Endereço").AsString(q.FieldByName("LOGRADOURO").AsString());
    p.FieldByName("Cidade").AsVariant(q.FieldByName("DESCRICAO").AsVariant());
    p.FieldByName("UF").AsVariant(q.FieldByName("UF").AsVariant());
}

// Saves the property before work on a child row. A new property is saved whatever sempre says, one
// being edited only when sempre is true, and one merely being viewed is left alone.
void TF_PropriedadeRuralDetalhe::GravaAntesDoFilho(bool sempre)
{
    if (!MainTable) return;
    const db::TDataSetState estado = MainTable->State();
    if (estado != db::dsInsert && !(sempre && estado == db::dsEdit)) return;
    // The order matters: the exit step can still change fields of the row, so it runs before the
    // row is saved.
    ExecutaOnExit();
    Grava();
    // The user is still on the property form, so the row returns to edit mode. It is no longer an
    // insert, so adding a second culture does not save the property again, while adding a
    // registration does.
    MainTable->Edit();
}
