/*
 * Runs a modal lookup with search and an optional first ordering, keeping ROWID columns out of
 * sight. Open, the search and the title click all open the query through AbreQuery, which hides
 * those columns again each time. Open leaves in Tag whether the search is offered, and FormShow
 * reads it to place the focus. A search ends by handing its result to AceitaLinhaUnica, which can
 * close the dialog without a further click.
 */
#include "forms/C_PesquisaGlobal5.h"

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/PesquisaComum.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal5, "F_PesquisaGlobal5",
    [](QObject* owner) { F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal5); }});

// Compares the whole name without regard to case: "rowid" matches, "ROWID_1" does not.
bool EhRowid(const std::string& nome) { return rtl::UpperCase(nome) == "ROWID"; }
} // namespace

const std::vector<std::string>& TF_PesquisaGlobal5::Comparacoes() { return ComparacoesIniciadoPrimeiro(); }

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QObject* owner) : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    IniciaDialogoPesquisa(*this, "F_PesquisaGlobal5", 600, 420, owner);
    Query = query_.get();

    TBarraFerramentas b = MontaBarraPesquisa(*this);
    const TAreaPesquisa area = MontaLinhaPesquisa(*this, *b.Cliente, TOrdemCaixa::MaiusculasPrimeiro);
    MontaGradePesquisa(*this, b.Cliente, *area.cliente);
    // The search shortcut is tied to the text box here, not to the whole panel.
    Localizar1 = MontaMenusPesquisa(*this, "&Localizar", this, "Localizar1", "Localizar", Word_Search);

    LigaPesquisa(*this, B_Localiza, &TF_PesquisaGlobal5::B_LocalizaClick, Localizar1,
                 &TF_PesquisaGlobal5::Localizar1Click);
    LigaGradePesquisa(*this);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
    SoltaGradePesquisa(*DataSource1, *DBGrid1);
}

void TF_PesquisaGlobal5::AbreQuery()
{
    Query->Open();
    // The field index serves as the grid column too, so both must keep the same order. The column
    // is hidden, not removed from the query, so ResultField still counts it.
    for (int i = 0; i < Query->FieldCount(); ++i)
        if (EhRowid(Query->Fields[i].FieldName())) DBGrid1->setColumnHidden(i, true);
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style, const std::string& OrderField,
                                      const std::vector<std::pair<std::string, rtl::Variant>>& Parametros)
{
    const TFechaAoSair fecha(*Query);
    Query->Close();
    db::TStringList linhas = SelectEntreMarcas({SQL});
    // Relies on the ORDER BY marker being the last line, so that a later title click replaces this
    // ordering. The whole text is quoted as one identifier: " NOME " gives ORDER BY "NOME", and a
    // list of columns would not work.
    if (!rtl::Trim(OrderField).empty()) linhas.Add("ORDER BY " + CampoCitado(rtl::Trim(OrderField)));
    Query->SQL = linhas;
    for (const auto& [nome, valor] : Parametros) Query->ParamByName(nome).Value(valor);
    AbreQuery();

    const bool busca = Style == pgWordSearch;
    OfereceBusca(*this, busca);
    if (busca) {
        ListaColunas(*ComboBox1, *Query);
        // Selected before ROWID is taken out, because DefaultField counts it. With ROWID, CODIGO,
        // NOME and DefaultField 3, NOME is chosen at index 2 and stays chosen when it moves to
        // index 1.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (EhRowid(ComboBox1->itemText(i).toStdString())) {
                ComboBox1->removeItem(i);
                break;
            }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    // Must be set before the dialog is shown, when FormShow reads it.
    Tag = busca ? 1 : 0;
    return MostraEDevolveColuna(*this, *Query, ResultField);
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        // Typing then replaces the text already in the box.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal5::B_LocalizaClick(QObject* Sender)
{
    {
        TAmpulheta ampulheta;
        ColocaPesquisaDoPainel(*this);
        AbreQuery();
    }
    // Outside the block, so the hourglass object is gone before the dialog may be accepted.
    AceitaLinhaUnica(*this, Sender);
}

void TF_PesquisaGlobal5::Localizar1Click(QObject* Sender)
{
    B_LocalizaClick(Sender);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TColumn& Column)
{
    // Reopening through AbreQuery keeps ROWID hidden after the new ordering.
    OrdenaPesquisa(*Query, Column.FieldName, [this] { AbreQuery(); });
}
