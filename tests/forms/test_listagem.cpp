// The column report of a data grid: where its columns go (portrait,
// landscape, left out), what it takes from the grid, the page as printed
// against its golden dump, the company logo, and the PDF read back.
#include "forms/U_Listagem.h"

#include <QBuffer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "tests/forms/TelasTeste.h"
#include "tests/support/Golden.h"

namespace {

using quarion::test::Exec;

// Checks the layout rule by itself, without a grid or a database: the first column starts at 1 and
// the next one 10 after the end of the last column kept. A column ending past 718 needs landscape,
// and one ending past 1046 is dropped.
TEST(PlanejaColunas, PortraitLandscapeOrLeftOut)
{
    struct Caso {
        const char* label;
        std::vector<int> larguras;
        bool paisagem;
        // The index is the position in larguras, so it skips a number where a column is left out.
        std::vector<std::pair<int, int>> colunas; // index, left
    };
    // With {600, 500, 300} the first column ends at 601 and the second would run from 611 to 1111,
    // past 1046, so it is dropped. The third then takes 611 and ends at 911, which still needs
    // landscape. The pairs 717/718 and 1045/1046 sit on either side of the two limits.
    const Caso casos[] = {
        {"fit in portrait, 10 apart", {100, 200, 300}, false, {{0, 1}, {1, 111}, {2, 321}}},
        {"ending exactly at 718 fits", {717}, false, {{0, 1}}},
        {"ending at 719 turns to landscape", {718}, true, {{0, 1}}},
        {"ending exactly at 1046 fits in landscape", {1045}, true, {{0, 1}}},
        {"too wide even for landscape: left out, the page stays landscape", {1046}, true, {}},
        {"a narrower column takes the place of one left out", {600, 500, 300}, true, {{0, 1}, {2, 611}}},
        {"second column turns the page", {400, 400, 200}, true, {{0, 1}, {1, 411}, {2, 821}}},
        {"no columns", {}, false, {}},
    };
    for (const Caso& c : casos) {
        const TPlanoListagem p = PlanejaColunas(c.larguras);
        EXPECT_EQ(p.paisagem, c.paisagem) << c.label;
        // Flattened into pairs so that one comparison covers the order, the indexes and the left
        // edges, as well as the number of columns kept.
        std::vector<std::pair<int, int>> colunas;
        for (const auto& col : p.colunas)
            colunas.push_back({col.indice, col.esquerda});
        EXPECT_EQ(colunas, c.colunas) << c.label;
    }
}

// Gives each test an open query, a data source and a grid without added columns, so a test sets up
// just the columns it is about.
class ListagemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    void SetUp() override
    {
        teste::DadosIniciais();
        // With no company row there is no logo to print; the logo test inserts its own row, under
        // the number passed to SetEmpresa.
        Exec("delete from zepra_fis.empresa");
        DataModule_Library->SetEmpresa(1);
        // A pinned clock keeps whatever is printed from the current time equal between runs, which
        // a comparison with a golden dump needs. TearDown removes the pin so that it does not
        // reach other tests.
        rtl::SetClockForTesting(rtl::EncodeDate(2026, 1, 2) + rtl::EncodeTime(3, 4, 5, 0));
        q = std::make_unique<db::TQuery>("Data_Base");
        q->SQL.Add("select codigo, descricao, criado, valor from public.unidade_teste order by codigo");
        q->Open();
        ds = std::make_unique<ui::TDataSource>(nullptr, q.get());
        grid = std::make_unique<ui::TDBGrid>();
        grid->SetDataSource(ds.get());
    }
    void TearDown() override
    {
        rtl::SetClockForTesting(std::nullopt);
        // The links are cut while query, source and grid all still exist; the objects themselves
        // go later, with the fixture.
        ds->SetDataSet(nullptr);
        grid->SetDataSource(nullptr);
    }

    // Turns each item of a band into one line, such as "QRLabel_codigo 1+60 Código right": name,
    // left+width, text and alignment. The text is the caption for a label and the field name for
    // other kinds. Anything not aligned right reads "left".
    static std::vector<std::string> Itens(const report::TReportBand& b)
    {
        std::vector<std::string> out;
        for (const auto& i : b.Items())
            out.push_back(i->Name + " " + std::to_string(i->Left) + "+" + std::to_string(i->Width) + " " +
                          (i->Kind == report::ikLabel ? i->Caption : i->DataField) +
                          ((i->Alignment & Qt::AlignRight) ? " right" : " left"));
        return out;
    }

    // Members are destroyed in reverse order, so the grid goes before its source and the source
    // before its query. Keep this order of declaration.
    std::unique_ptr<db::TQuery> q;
    std::unique_ptr<ui::TDataSource> ds;
    std::unique_ptr<ui::TDBGrid> grid;
};

TEST_F(ListagemTest, ColumnsAsOnTheScreenHiddenOnesLeftOut)
{
    grid->AddColumn("codigo", "Código", 60, Qt::AlignRight | Qt::AlignVCenter);
    grid->AddColumn("descricao", "Descrição", 300);
    // An empty title makes the report print the field name, "criado", as the column's heading.
    grid->AddColumn("criado", "", 140);
    grid->AddColumn("valor", "Valor", 80);
    // The field's index serves as the column's index because the columns were added in the order
    // of the select. At 531+80 this column would still fit in portrait, so only its being hidden
    // can keep it out.
    grid->setColumnHidden(q->FieldByName("valor").Index(), true);

    TF_Listagem r;
    r.CriaRelatorio(grid.get());
    EXPECT_EQ(r.DataSet, q.get());
    EXPECT_EQ(r.Orientation(), report::poPortrait);
    EXPECT_EQ(Itens(*r.ColumnHeaderBand1),
              (std::vector<std::string>{"QRLabel_codigo 1+60 Código right", "QRLabel_descricao 71+300 Descrição left",
                                        "QRLabel_criado 381+140 criado left"}));
    EXPECT_EQ(Itens(*r.DetailBand1),
              (std::vector<std::string>{"QRDBText_codigo 1+60 codigo right", "QRDBText_descricao 71+300 descricao left",
                                        "QRDBText_criado 381+140 criado left"}));
    EXPECT_TRUE(r.ColumnHeaderBand1->Items()[0]->Font.bold()) << "titles in the band's font, bold";
    EXPECT_EQ(r.QRLabel5->Left, 435);
    EXPECT_EQ(r.QRSysData2->Left, 676);

    r.QRLabel1->Caption = "Listagem Unidades";
    EXPECT_TRUE(golden::TextMatches(report::Dump(r.Prepare()), "forms/listagem_retrato.txt"));
}

// The second column ends at 811 and turns the page. The third would start at 821 and is dropped,
// so the fourth gets that same 821 and ends at 1021.
TEST_F(ListagemTest, WideColumnsTurnThePageAndMoveTheFooter)
{
    grid->AddColumn("codigo", "Código", 400);
    grid->AddColumn("descricao", "Descrição", 400);
    grid->AddColumn("criado", "Criado", 300);  // ends at 1121: left out
    grid->AddColumn("valor", "Valor", 200);    // fits after descricao
    TF_Listagem r;
    r.CriaRelatorio(grid.get());
    EXPECT_EQ(r.Orientation(), report::poLandscape);
    EXPECT_EQ(r.DetailBand1->Width(), 1046);
    EXPECT_EQ(Itens(*r.ColumnHeaderBand1),
              (std::vector<std::string>{"QRLabel_codigo 1+400 Código left", "QRLabel_descricao 411+400 Descrição left",
                                        "QRLabel_valor 821+200 Valor left"}));
    EXPECT_EQ(r.DetailBand1->Items().size(), 3u) << "the data text goes with its title";
    struct Rodape {
        report::TReportItem* item;
        int esquerda;
    };
    // 328 is the difference between the two page widths, 1046 - 718. The items at the right of the
    // footer move by it, while QRLabel4 stays at the left edge.
    for (const Rodape& f : {Rodape{r.QRLabel4, -2}, Rodape{r.QRLabel5, 435 + 328}, Rodape{r.QRSysData1, 496 + 328},
                            Rodape{r.QRLabel6, 624 + 328}, Rodape{r.QRSysData2, 676 + 328}})
        EXPECT_EQ(f.item->Left, f.esquerda) << f.item->Name;

    QTemporaryDir dir;
    const std::string caminho = dir.filePath("paisagem.pdf").toStdString();
    report::ExportPdf(r, caminho);
    const std::string pdf = golden::ReadFile(caminho);
    EXPECT_EQ(golden::PdfPages(pdf), 1);
}

// No column is added to the grid here, so the two headings expected come from the two fields of
// the reopened query. Headings are built even without rows; it is Prepare that then gives no page.
TEST_F(ListagemTest, EmptyDatasetOrNoDataset)
{
    q->Close();
    q->SQL.Clear();
    q->SQL.Add("select codigo, descricao from public.unidade_teste where codigo < 0");
    q->Open();
    TF_Listagem vazio;
    vazio.CriaRelatorio(grid.get());
    EXPECT_EQ(vazio.ColumnHeaderBand1->Items().size(), 2u);
    EXPECT_TRUE(vazio.Prepare().empty()) << "an empty dataset prints nothing";

    ui::TDBGrid semFonte;
    TF_Listagem nada;
    nada.CriaRelatorio(&semFonte);
    EXPECT_EQ(nada.DataSet, nullptr);
    EXPECT_TRUE(nada.ColumnHeaderBand1->Items().empty());
    // A null grid is accepted as well, on a report that was already built once.
    nada.CriaRelatorio(nullptr);
    EXPECT_TRUE(nada.DetailBand1->Items().empty());
}

TEST_F(ListagemTest, TheCompanyLogoLoadsOncePerReport)
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The PNG is made in memory and sent as hex text, which decode turns back into bytes in the
    // insert.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, logotipo) values (1, 'Frigorífico Ação', "
         "decode('" + png.toHex().toStdString() + "', 'hex'))");
    grid->AddColumn("descricao", "Descrição", 300);

    // Describes the images on the first page. at(0) throws if there are no pages, so a report that
    // printed nothing fails the test clearly.
    auto imagens = [](const std::vector<report::TPage>& paginas) {
        std::vector<std::string> out;
        for (const auto& i : paginas.at(0).items)
            if (i.kind == report::TPageItem::Image)
                out.push_back(i.name + " " + std::to_string(i.rect.x()) + "," + std::to_string(i.rect.y()) + " " +
                              std::to_string(i.rect.width()) + "x" + std::to_string(i.rect.height()) + " of " +
                              std::to_string(i.image.width()) + "x" + std::to_string(i.image.height()));
        return out;
    };
    TF_Listagem r;
    r.CriaRelatorio(grid.get());
    // The 20x10 picture fills the whole 146x41 area, so its 2:1 proportion is not kept; the image
    // data itself stays 20x10.
    EXPECT_EQ(imagens(r.Prepare()), std::vector<std::string>{"QRImage1 40,40 146x41 of 20x10"}) << "stretched";
    Exec("update zepra_fis.empresa set logotipo = null");
    EXPECT_EQ(imagens(r.Prepare()).size(), 1u) << "loaded once: the same report keeps it";

    // A new report reads the company again and finds no logo, which shows that the update did take
    // effect and that the image above came from the first load.
    TF_Listagem semLogo;
    semLogo.CriaRelatorio(grid.get());
    EXPECT_TRUE(imagens(semLogo.Prepare()).empty()) << "an empty logo area";
}

// 150 rows at 67 a page make two full pages and a third with 16 rows. The PDF must have as many
// pages as Prepare returns.
TEST_F(ListagemTest, ManyRowsMakePagesInThePdf)
{
    q->Close();
    q->SQL.Clear();
    q->SQL.Add("select g codigo, 'Linha ' || g descricao from generate_series(1, 150) g");
    q->Open();
    grid->AddColumn("codigo", "Código", 60);
    grid->AddColumn("descricao", "Descrição", 300);
    TF_Listagem r;
    r.CriaRelatorio(grid.get());
    r.QRLabel1->Caption = "Linhas";
    // 67 rows of 14 between the column header (ending at 105) and the footer (at 1051).
    EXPECT_EQ(r.Prepare().size(), 3u);
    QTemporaryDir dir;
    const std::string caminho = dir.filePath("linhas.pdf").toStdString();
    report::ExportPdf(r, caminho);
    EXPECT_EQ(golden::PdfPages(golden::ReadFile(caminho)), 3);
}

} // namespace
