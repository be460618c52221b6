/*
 * Builds the parameter form of the certificate and guide layouts and gives its queries and print
 * grid their starting values, all in the constructor; no query is opened and nothing is printed
 * here. The two item queries take their text from one builder, SqlItens, so they differ by a
 * single column. The free functions at the end turn the memo and the time edit into plain values:
 * text, a line count and a fraction of a day. The global form pointer starts null and is only ever
 * cleared here, by the destructor.
 */
#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLayout>
#include <QStringList>

TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

ui::TEdit* Edit(QWidget* form, const char* name, const char* text = "")
{
    auto* e = new ui::TEdit(form);
    e->setObjectName(name);
    e->setText(QString::fromUtf8(text));
    return e;
}

// CharCase upper: whatever is typed or set shows in capitals.
ui::TEdit* UpperEdit(QWidget* form, const char* name)
{
    ui::TEdit* e = Edit(form, name);
    // setText fires textChanged again, but the second pass finds the text already in capitals and
    // stops there. setText also moves the cursor to the end, so its place is saved and put back:
    // typing b between A and C gives ABC with the cursor still after the B.
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int at = e->cursorPosition();
            e->setText(upper);
            e->setCursorPosition(at);
        }
    });
    return e;
}

QLabel* Label(QWidget* form, const char* name, const char* caption)
{
    auto* l = new QLabel(QString::fromUtf8(caption), form);
    l->setObjectName(name);
    return l;
}

} // namespace

// The result is empty unless the invoice has SITUACAO 'I', a customer, a company and at least one
// row in ITEM_NOTA_SERVICO. The product is a left join, so an item without one still prints, with
// its own description and unit of measure.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::SqlItens(bool comCodigoProdutoSif)
{
    // One row per description, unit, product and invoice of the printed
    // invoice; NOTAS, CONSIGNATARIO and DESTINO sum up every row of the result.
    std::string sql =
        "SELECT NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,\n"
        "       SUM(ITEM.PESO) PESO,\n"
        "       SUM(ITEM.QUANTIDADE) QUANTIDADE,\n"
        "       NVL(PROD.ESPECIE_VOLUME, ITEM.CODIGO_UNIDADE_MEDIDA) NATUREZA_VOLUME,\n"
        "       CASE WHEN MIN(NOTA.NOTA_SAIDA) OVER () = MAX(NOTA.NOTA_SAIDA) OVER ()\n"
        "            THEN TO_CHAR(NOTA.NOTA_SAIDA)\n"
        "            ELSE TO_CHAR(MIN(NOTA.NOTA_SAIDA) OVER ()) || ' a ' || TO_CHAR(MAX(NOTA.NOTA_SAIDA) OVER ())\n"
        "       END NOTAS,\n"
        "       CASE WHEN MIN(CLI.RAZAO_SOCIAL) OVER () = MAX(CLI.RAZAO_SOCIAL) OVER ()\n"
        "            THEN CLI.RAZAO_SOCIAL ELSE 'DIVERSOS' END CONSIGNATARIO,\n"
        "       CASE WHEN MIN(NVL(CLI.CIDADE, '') || ' - ' || NVL(CLI.UF, '')) OVER () = MAX(NVL(CLI.CIDADE, '') || ' - ' || NVL(CLI.UF, '')) OVER ()\n"
        "            THEN NVL(CLI.CIDADE, '') || ' - ' || NVL(CLI.UF, '') ELSE 'DIVERSOS' END DESTINO,\n"
        "       EMP.RAZAO_SOCIAL REMETENTE,\n"
        "       EMP.RAZAO_SOCIAL EMBARCADOR,\n"
        "       NVL(EMP.CIDADE, '') || ' - ' || NVL(EMP.UF, '') PONTO_EMBARQUE,\n"
        "       EMP.CIDADE,\n"
        "       EMP.SIF,\n"
        "       NVL(NOTA.MARCA, ' ') MARCA,\n"
        "       EMP.ESTABELECIMENTO_ORIGEM,\n"
        "       NOTA.DATA_EMISSAO,\n"
        "       ITEM.CODIGO_PRODUTO PRODUTO,\n";
    // The extra column uses only ITEM.CODIGO_PRODUTO and EMP.SIF, which are both in the GROUP BY,
    // so one grouping serves both forms of the statement. Any other plain column added to the
    // select list has to be added to the GROUP BY as well.
    if (comCodigoProdutoSif)
        sql += "       ITEM.CODIGO_PRODUTO || '/' || NVL(EMP.SIF, '') CODIGO_PRODUTO_SIF,\n";
    // The inner SUM adds up one group and the outer SUM OVER () adds the groups together, so each
    // row carries the totals of the whole result. Groups of 10 and 15 units give QUANTIDADE 10 and
    // 15, and QUANTIDADE_TOTAL 25 on both rows.
    sql +=
        "       EMP.ENDERECO ENDERECO_ORIGEM,\n"
        "       CLI.ENDERECO ENDERECO_DESTINO,\n"
        "       SUM(SUM(ITEM.QUANTIDADE)) OVER () QUANTIDADE_TOTAL,\n"
        "       SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,\n"
        "       NOTA.NOTA_SAIDA\n"
        "  FROM ZEPRA_MAT.NOTA_SAIDA NOTA\n"
        "  JOIN ZEPRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE\n"
        "  JOIN ZEPRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
        "  JOIN ZEPRA_MAT.ITEM_NOTA_SERVICO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
        "  LEFT JOIN ZEPRA_VEN.PRODUTO PROD ON PROD.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO\n"
        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA\n"
        "   AND NOTA.SITUACAO = 'I'\n"
        " GROUP BY NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO), NVL(PROD.ESPECIE_VOLUME, ITEM.CODIGO_UNIDADE_MEDIDA),\n"
        "          ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, NOTA.MARCA, NOTA.DATA_EMISSAO,\n"
        "          CLI.RAZAO_SOCIAL, CLI.CIDADE, CLI.UF, CLI.ENDERECO,\n"
        "          EMP.RAZAO_SOCIAL, EMP.CIDADE, EMP.UF, EMP.SIF, EMP.ESTABELECIMENTO_ORIGEM, EMP.ENDERECO\n"
        " ORDER BY DESCRICAO";
    return sql;
}

// Each control is created with the form as its parent, so Qt deletes it together with the form and
// the destructor has nothing to free.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget* parent)
    : TF_Print_Form(parent),
      edSerie(Edit(this, "edSerie", "1")),
      edGrau1(Edit(this, "edGrau1", "0")),
      edGrau2(Edit(this, "edGrau2", "GRAUS")),
      edVias(new QSpinBox(this)),
      AdrockDateTimeEdit3(new QTimeEdit(this)),
      edNumeroLacre(Edit(this, "edNumeroLacre")),
      edtEstabelecimentoOrigem(UpperEdit(this, "edtEstabelecimentoOrigem")),
      edMeioTransporte(UpperEdit(this, "edMeioTransporte")),
      edPlaca(UpperEdit(this, "edPlaca")),
      Memo1(new ui::TMemo(this)),
      EdtSif(Edit(this, "EdtSif")),
      rgTipoDocumento(new ui::TRadioGroup(this)),
      Label1(Label(this, "Label1", "Série")),
      Label2(Label(this, "Label2", "Graus")),
      Label3(Label(this, "Label3", "Vias")),
      Label4(Label(this, "Label4", "Hora Lacre")),
      Label5(Label(this, "Label5", "Observações")),
      Label6(Label(this, "Label6", "Número Lacre")),
      Label7(Label(this, "Label7", "Meio Transporte")),
      Label8(Label(this, "Label8", "Placa")),
      Label9(Label(this, "Label9", "Tipo Documento")),
      Label10(Label(this, "Label10", "SIF")),
      LblSIF(Label(this, "LblSIF", "Estabelecimento de Origem"))
{
    setObjectName("F_Rel_Nota_Avulsa_Certificado_Inspecao");
    setWindowTitle(QString::fromUtf8("Parâmetros de Impressão do Certificado / Guia"));

    edVias->setObjectName("edVias");
    // A spin box holds a value set from outside its range at the nearest limit: 1200 becomes 999.
    edVias->setRange(0, 999);
    AdrockDateTimeEdit3->setObjectName("AdrockDateTimeEdit3");
    AdrockDateTimeEdit3->setDisplayFormat("HH:mm");
    AdrockDateTimeEdit3->setTime(QTime(0, 0));
    Memo1->setObjectName("Memo1");
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    rgTipoDocumento->setObjectName("rgTipoDocumento");
    // The position in this list is the item's index, which is what tells a guide (0) from a
    // certificate (1), so the order must stay.
    rgTipoDocumento->SetItems({"Guia Trânsito", "Certificado Sanitário"});

    auto* campos = new QFormLayout;
    campos->addRow(Label1, edSerie);
    campos->addRow(Label2, edGrau1);
    // edGrau2 continues the degrees row above it and so has no label of its own.
    campos->addRow(nullptr, edGrau2);
    campos->addRow(Label3, edVias);
    campos->addRow(Label4, AdrockDateTimeEdit3);
    campos->addRow(Label6, edNumeroLacre);
    campos->addRow(LblSIF, edtEstabelecimentoOrigem);
    campos->addRow(Label7, edMeioTransporte);
    campos->addRow(Label8, edPlaca);
    campos->addRow(Label10, EdtSif);
    campos->addRow(Label9, rgTipoDocumento);
    campos->addRow(Label5, Memo1);
    // layout() is the vertical layout the base constructor installed with the tool bar as its menu
    // bar, so the fields come below the buttons.
    layout()->addItem(campos);

    // Only the text is stored here; :NOTA_SAIDA and :CODIGO_EMPRESA must be bound before these
    // queries are opened.
    Q_Relatorio.SQL.SetText(SqlItens(false));
    Q_RelatorioMiltrey.SQL.SetText(SqlItens(true));
    Q_Verifica_Imprime_Dados.SQL.Add("SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA");
    Q_Verifica_Imprime_Dados.SQL.Add("  FROM ZEPRA_VEN.PARAMETROS");
    Q_Verifica_Imprime_Dados.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Null parameters come back as series 1, 0 degrees and 3 for VIAS, while INFORMAR_NUMERO_SIF
    // has no default and can be null. NVL works on a row that exists: a company without a row in
    // PARAMETROS gives an empty result, not the defaults.
    Q_Parametro_Impressao.SQL.Add("SELECT NVL(SERIE_CERTIFICADO, '1') SERIE, NVL(GRAUS_CERTIFICADO, '0') GRAUS,");
    Q_Parametro_Impressao.SQL.Add("       NVL(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF");
    Q_Parametro_Impressao.SQL.Add("  FROM ZEPRA_VEN.PARAMETROS");
    Q_Parametro_Impressao.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // The design values of the print component.
    PrintGrid1.TamanhoQteLinhas = 44;
    PrintGrid1.TamanhoQteColunas = 142;
    PrintGrid1.TamanhoQteLPP = printgrid::Seis;
    PrintGrid1.FonteTamanhoPadrao = printgrid::S17cpp;
    PrintGrid1.FonteEstiloPadrao = 0;
    PrintGrid1.UsaGerenciadorImpr = true;
    PrintGrid1.PortaComunicacao = "LPT1";
    PrintGrid1.Copias = 1;
    PrintGrid1.OpcoesPreview.Preview = false;
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao()
{
    // The pointer may already hold another form by the time this one is destroyed, and clearing it
    // then would lose the live one.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
        F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

std::string TextoMemo(const ui::TMemo& memo)
{
    // toPlainText parts lines with a line feed alone, so A, Enter, B becomes A, CR, LF, B. The
    // result is UTF-8, where an accented letter takes more than one byte, so its size is not a
    // count of characters.
    QString text = memo.toPlainText();
    text.replace('\n', "\r\n");
    return text.toStdString();
}

int LinhasMemo(const ui::TMemo& memo)
{
    const QString text = memo.toPlainText();
    if (text.isEmpty())
        return 0;
    const QStringList lines = text.split('\n');
    // split keeps empty parts: a memo with A and a final Enter splits into A and an empty part and
    // counts as 1, while A, a blank line and B count as 3. Only one empty part at the end is taken
    // off.
    return int(lines.size()) - (lines.back().isEmpty() ? 1 : 0);
}

rtl::TDateTime HoraDe(const QTimeEdit& edit)
{
    // 18:00 gives 0.75. Seconds are passed on too, although the edit shows only hours and minutes.
    const QTime t = edit.time();
    return rtl::EncodeTime(t.hour(), t.minute(), t.second(), 0);
}
