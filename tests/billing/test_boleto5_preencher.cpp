// Filling the common slip layout from titles of several banks: the bank
// header of each part, the cells, the instruction lines, the QR code, the
// payer receipt's header, the bars, and no placeholder left on a printed part.
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "billing/slips/bsBoleto5Preencher.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/billing/BoletoTeste.h"
#include "tests/billing/RegrasTeste.h"

namespace {

// Returned by reference, so an adjustment written through it changes the title itself.
TbsContaBancaria& Conta(TbsTitulo& t) { return t.Cedente().ContaBancaria(); }

// One row is one title of the bank, changed by ajuste when there is one, and the exact caption
// expected in one element after the fill.
struct Caso {
    const char* banco;
    std::function<void(TbsTitulo&)> ajuste;
    const char* elemento;
    const char* texto;
};

class Preenchido : public ::testing::Test {
protected:
    // The processing date printed on the slip comes from the clock, so it is pinned to noon (half
    // a day) of 10/03/2026; without this the rows expecting 10/03/2026 would fail on other days.
    void SetUp() override { rtl::SetClockForTesting(rtl::EncodeDate(2026, 3, 10) + 0.5); }
    // Gives the real clock back, so the pinned date does not leak into later tests.
    void TearDown() override { rtl::SetClockForTesting(std::nullopt); }
};

TEST_F(Preenchido, TextosPorBancoEParte)
{
    // Rows of one bank that differ in the element show that a value reaches several parts, or that
    // the parts differ on purpose: 094 has the check digit 9 in the delivery receipt but 1 in the
    // other parts listed.
    const Caso casos[] = {
        {"341", nullptr, "txtCodigoBanco3", "341-7"},
        {"341", nullptr, "txtCodigoBancoEntrega", "341-7"},
        {"341", nullptr, "lblLocalPagamento3", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"341", nullptr, "txtNomeBanco3", ""},
        {"341", nullptr, "txtNossoNumero3", "109/12345678-4"},
        {"341", nullptr, "txtNossoNumeroEntrega", "109/12345678-4"},
        {"341", nullptr, "txtCodigoBaixa2", "109/12345678-4"},
        {"341", nullptr, "txtAgenciaCodigoCedente", "1234/54321-8"},
        {"341", nullptr, "txtEspecieDocumento3", "DM"},
        {"341", nullptr, "txtCarteira3", "109"},
        {"341", nullptr, "txtCip2", "130"},
        {"341", nullptr, "txtAceite", "S"},
        {"341", nullptr, "txtEspecieMoedaEntrega", "R$"},
        {"341", nullptr, "txtDataProcessamento3", "10/03/2026"},
        {"341", nullptr, "txtDataVencimentoEntrega", "01/04/2026"},
        {"341", nullptr, "txtValorDocumento3", "1.234,56"},
        {"341", nullptr, "txtNomeCedente3", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        {"341", nullptr, "txtSacadoNomeEntrega", "JOSÉ DA CONCEIÇÃO"},
        {"341", nullptr, "txtSacadoCPFCGC3", "CPF: 123.456.789-09"},
        {"341", nullptr, "txtSacadoRuaNumeroComplemento2", "RUA SÃO BENTO, 12   APTO 3"},
        {"341", nullptr, "txtSacadoCEPBairroCidadeEstado", "74805-100    CENTRO    GOIÂNIA    GO"},
        {"341", nullptr, "txtLocalPagamento3", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
        {"341", nullptr, "lblSacadoAvalista3", ""},
        {"341", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; }, "txtCarteira3", ""},
        {"341", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; }, "lblOutrasDeducoes2", ""},
        {"341", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; }, "lblOutrosAcrescimos", ""},
        {"341", [](TbsTitulo& t) { t.ValorCobrado = rtl::Currency(1200); }, "txtValorCobrado3", "1.200,00"},
        {"341", [](TbsTitulo& t) { t.Sacado().TipoInscricao = tiPessoaJuridica; t.Sacado().NumeroCPFCGC = "98765432000110"; },
         "txtSacadoCPFCGC", "CNPJ: 98.765.432/0001-10"},
        {"341", [](TbsTitulo& t) { t.Sacado().TipoInscricao = tiOutro; }, "txtSacadoCPFCGC2", "12345678909"},
        {"341", [](TbsTitulo& t) { t.SacadoAvalista().Nome = "Avalista Ação"; t.SacadoAvalista().NumeroCPFCGC = "11222333000181"; },
         "txtSacadoAvalistaCPFCGC3", "CNPJ: 11.222.333/0001-81"},
        {"341", [](TbsTitulo& t) { Conta(t).BoletoResponsabilidade = "S"; }, "lblInstrucoes3",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)"},
        {"094", nullptr, "txtCodigoBancoEntrega", "094-9"},
        {"094", nullptr, "txtCodigoBanco", "094-1"},
        {"094", nullptr, "txtCodigoBanco3", "094-1"},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "229"; }, "txtCodigoBanco2", "237-2"},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "229"; }, "lblLocalPagamento3", "Local de Pagamento"},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "229"; }, "txtNomeBanco3", "BRADESCO S.A."},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "707"; }, "txtCodigoBanco3", "237-4"},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "707"; }, "txtNomeCedenteEntrega",
         "FRIGORÍFICO TRÊS IRMÃOS LTDA / BANCO DAYCOVAL S.A"},
        {"748", nullptr, "txtCodigoBanco3", "748-X"},
        {"329", nullptr, "txtCodigoBanco3", "329-8"},
        {"208", nullptr, "txtCodigoBanco3", "208-1"},
        {"594", nullptr, "txtNomeBanco3", "ASA"},
        {"594", nullptr, "lblLocalPagamento3", "Local de Pagamento (Pagável preferencialmente em qualquer Agência ASA)"},
        {"707", nullptr, "lblLocalPagamento2", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"},
        {"707", nullptr, "txtNomeBancoEntrega", ""},
        {"399", nullptr, "txtEspecieDocumento3", "PD"},
        {"399", nullptr, "txtEspecieMoeda", "REAL"},
        {"399", nullptr, "lblLocalPagamento", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"399", nullptr, "txtNomeBanco3", "HSBC"},
        {"399", nullptr, "txtAgenciaCodigoCedenteEntrega", "1234/12345-06"},
        {"033", [](TbsTitulo& t) { t.Carteira = "101"; }, "txtCarteira3", "RCR"},
        {"409", [](TbsTitulo& t) { t.LocalPagamento = "Pagável até o vencimento"; }, "txtLocalPagamento3",
         "Pagável até o vencimento"},
        {"637", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "637"; }, "txtNomeCedente3",
         "FRIGORÍFICO TRÊS IRMÃOS LTDA      CNPJ: 12345678000195"},
        // A rule without FormatarBoleto: the working texts stay as prepared
        // (the fill stops later, at the bars).
        {"993", nullptr, "txtAgenciaCodigoCedente3", "1234/7654321"},
        {"993", nullptr, "txtNossoNumero3", "12345678"},
        {"993", nullptr, "txtCarteira3", "109"},
        {"993", nullptr, "txtEspecieDocumento", ""},
        {"993", nullptr, "txtCodigoBanco3", "993-8"},
    };
    for (const Caso& c : casos) {
        // Names the bank and the element in a failure, since the same assertion serves the whole
        // table.
        SCOPED_TRACE(std::string(c.banco) + " " + c.elemento);
        TbsTitulo t;
        PreencherParaBoleto(t, c.banco);
        // Runs after the defaults, so an adjustment overrides them, and before the fill, so the
        // slip sees it. An empty std::function tests false and leaves the title as prepared.
        if (c.ajuste)
            c.ajuste(t);
        // A new layout for each row: the fill overwrites captions and switches elements off, and a
        // shared one would carry that from bank to bank.
        TBoleto b;
        // Bank 993 has to raise when it gets to the bars, but the cells are written before that
        // step. The caption is therefore checked after both branches, and for 993 it shows what a
        // partly finished fill leaves behind.
        if (std::string(c.banco) == "993") {
            try {
                PreencherBoleto(t, b);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.Message(), "A geração de código de barras para títulos do banco 993 não está disponível");
            }
        } else {
            PreencherBoleto(t, b);
        }
        EXPECT_EQ(b.Elemento(c.elemento).Caption, c.texto);
    }
}

TEST_F(Preenchido, LogosENomeDoBanco)
{
    // pontos is compared with the font's pixel size and topo with the top of the bank name's text
    // in the compensation slip; both vary with the bank, as 594 shows with 25 and 5 against 13 and
    // 6 for 341.
    struct Logo {
        const char* banco;
        const char* visivel; // null: no logo in the compensation slip
        int pontos;
        int topo;
    };
    const Logo casos[] = {{"341", "imgNomeBancoItau3", 13, 6},   {"399", "imgNomeBanco03", 13, 6},
                          {"356", "imgNomeBancoReal3", 13, 6},   {"594", nullptr, 25, 5},
                          {"004", nullptr, 11, 6},               {"001", nullptr, 13, 6}};
    for (const Logo& c : casos) {
        TbsTitulo t;
        PreencherParaBoleto(t, c.banco);
        TBoleto b;
        PreencherBoleto(t, b);
        // Counting the enabled logos, instead of looking at the expected one alone, also catches a
        // second bank's logo left switched on.
        int visiveis = 0;
        for (const TLogoBoleto& l : b.Logos(pbCompensacao))
            visiveis += b.Elemento(l.nome).Enabled;
        // A bank without a logo expects zero, so its name in text stands alone in the header.
        EXPECT_EQ(visiveis, c.visivel ? 1 : 0) << c.banco;
        if (c.visivel) {
            EXPECT_TRUE(b.Elemento(c.visivel).Enabled) << c.banco;
        }
        EXPECT_EQ(b.Elemento("txtNomeBanco3").Font.pixelSize(), c.pontos) << c.banco;
        EXPECT_EQ(b.Elemento("txtNomeBanco3").Top, c.topo) << c.banco;
    }
    // 707 with the delivery receipt: no logo there, Daycoval's in the others.
    TbsTitulo t;
    PreencherParaBoleto(t, "707");
    TBoleto b;
    PreencherBoleto(t, b);
    // The delivery receipt has no picture for this bank, so the whole list of that part must be
    // off rather than show another bank's logo.
    for (const TLogoBoleto& l : b.Logos(pbEntrega))
        EXPECT_FALSE(b.Elemento(l.nome).Enabled) << l.nome;
    EXPECT_TRUE(b.Elemento("imgNomeBancoDaycoval1").Enabled);
    // Order counts here, not just presence: after the fill this caption has to be the last item of
    // its band.
    EXPECT_EQ(b.QRSubDetail1->Items().back()->Name, "lblReciboSacado");
}

TEST_F(Preenchido, BancoSemRegraParaNoTitulo)
{
    TbsTitulo t;
    PreencherParaBoleto(t, "000");
    TBoleto b;
    try {
        // The title itself can be prepared for an unknown bank; it is the fill that refuses it.
        PreencherBoleto(t, b);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "O banco 000 não está disponível");
    }
    // The caption still holds the design's placeholder, which shows that the error came before
    // this cell was written.
    EXPECT_EQ(b.Elemento("txtNossoNumero3").Caption, "Nosso Número");
}

TEST_F(Preenchido, NossoNumeroInvalido)
{
    // A number made up of zeros is refused like a missing one, and the message quotes the number
    // as it was given.
    for (const char* nn : {"", "0000000"}) {
        TbsTitulo t;
        PreencherParaBoleto(t, "341");
        // Set after the preparation, which would otherwise put a valid number back.
        t.NossoNumero = nn;
        TBoleto b;
        try {
            PreencherBoleto(t, b);
            ADD_FAILURE() << nn;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Nosso Número em branco ou Inválido (") + nn + ")!");
        }
        EXPECT_EQ(b.Elemento("txtNossoNumero3").Caption, "Nosso Número") << "nothing written";
    }
    TbsTitulo t;
    PreencherParaBoleto(t, "341");
    // A letter among the digits takes another way out: it fails in the conversion to a number and
    // raises EConvertError instead of the message tested above.
    t.NossoNumero = "12A4";
    TBoleto b;
    EXPECT_THROW(PreencherBoleto(t, b), rtl::EConvertError);
}

TEST_F(Preenchido, Instrucoes)
{
    // Unlike the first table, ajuste is called here without a check, so a new row must supply one.
    // linhas is the complete memo, in order.
    struct Linhas {
        const char* banco;
        std::function<void(TbsTitulo&)> ajuste;
        std::vector<std::string> linhas;
    };
    // The order is part of what is tested. For 341 the generated lines come before the title's own
    // "Própria", for 329 after it, and the lines of correspondent 320 also follow it.
    const Linhas casos[] = {
        {"341", [](TbsTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 1; t.ValorDesconto = rtl::Currency(10); },
         {"Conceder desconto de R$ 10,00", "Própria"}},
        {"329", [](TbsTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 1; t.ValorDesconto = rtl::Currency(10); },
         {"Própria", "Conceder desconto de R$ 10,00"}},
        {"341",
         [](TbsTitulo& t) {
             // With the flag at 1 the title's dates and amounts become sentences: protest first,
             // then the rebate, then the interest, and the title's own line last.
             t.GeraObsevacaoPadraoVariaveis = 1;
             t.DataProtesto = rtl::EncodeDate(2026, 4, 10);
             // Printed with two decimals and a comma, so 5.5 reads 5,50. The line's deadline of
             // 01/04/2026 is the due date of the prepared title.
             t.ValorAbatimento = rtl::Currency(5.5);
             t.ValorMoraJuros = rtl::Currency(0.41);
             // The day after the due date; the interest line prints this date as the start of the
             // charge.
             t.DataMoraJuros = rtl::EncodeDate(2026, 4, 2);
         },
         {"Protestar em 10/04/2026", "Conceder abatimento de R$ 5,50 para pagamento até 01/04/2026",
          "Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 02/04/2026", "Própria"}},
        {"237",
         [](TbsTitulo& t) {
             // Correspondent 320 adds three lines without the flag used above: the assignment
             // notice, the beneficiary's name with its CNPJ, and the address.
             Conta(t).BancoCorrespondente = "320";
             t.Cedente().Endereco().Rua = "Av. Goiás";
             t.Cedente().Endereco().Numero = "100";
             // The address line prints the postal code as its eight digits, 74000000, with no
             // hyphen, whereas the payer's cell formats it as 74805-100.
             t.Cedente().Endereco().SetCEP("74000000");
             t.Cedente().Endereco().Bairro = "Centro";
             t.Cedente().Endereco().Cidade = "Goiânia";
             t.Cedente().Endereco().SetEstado("GO");
         },
         {"Própria", "Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Três Irmãos Indústria Ltda",
          "Frigorífico Três Irmãos Indústria Ltda CNPJ: 12345678000195",
          "Av. Goiás, 100 - 74000000 Centro Goiânia GO"}},
    };
    for (const Linhas& c : casos) {
        TbsTitulo t;
        PreencherParaBoleto(t, c.banco);
        // Replaces the instructions of the prepared title, so the expected lists know exactly
        // which line is the title's own.
        t.SetInstrucoes({"Própria"});
        c.ajuste(t);
        TBoleto b;
        PreencherBoleto(t, b);
        // The three full parts carry the same instructions, so each memo must match the whole
        // list.
        for (const char* memo : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"})
            EXPECT_EQ(b.Elemento(memo).Lines, c.linhas) << c.banco << " " << memo;
    }
}

TEST_F(Preenchido, QrCodeEMemo)
{
    // The payload is present in both rounds; Gerar alone decides whether the code is printed.
    for (const int gerar : {1, 0}) {
        TbsTitulo t;
        PreencherParaBoleto(t, "341");
        t.QRCodePix().QrCode = "00020101021226890014br.gov.bcb.pix";
        t.EmissaoQrCode().Gerar = gerar;
        TBoleto b;
        PreencherBoleto(t, b);
        // The suffix picks the copy of the image and of the memo that belong to one part, so the
        // two are compared as a pair.
        for (const char* sufixo : {"", "2", "3"}) {
            const auto& img = b.Elemento(std::string("ImgQRCode") + sufixo);
            const auto& memo = b.Elemento(std::string("txtInstrucoes") + sufixo);
            EXPECT_EQ(img.Enabled, gerar == 1);
            // Without the code the picture must be empty as well, not merely hidden behind a
            // disabled element.
            EXPECT_EQ(img.Picture.isNull(), gerar != 1);
            // The memo gives up 134 units of width, 502 - 368, when the code is printed.
            EXPECT_EQ(memo.Width, gerar == 1 ? 368 : 502);
            // The narrower memo also drops its font by one pixel, so the fill has to set both
            // together.
            EXPECT_EQ(memo.Font.pixelSize(), gerar == 1 ? 8 : 9);
        }
    }
    // One module of quiet zone around a version-1 symbol: 21 + 2 pixels.
    const QImage qr = ImagemQrCode("PIX");
    EXPECT_EQ(qr.width(), 23);
    EXPECT_EQ(qr.pixel(0, 0), qRgb(255, 255, 255));
    // The first pixel inside the margin is the corner of a finder pattern, which is dark in any QR
    // code, whatever the payload.
    EXPECT_EQ(qr.pixel(1, 1), qRgb(0, 0, 0));
}

TEST_F(Preenchido, CabecalhoDoReciboEBarras)
{
    for (const char* linha : {"1", ""}) {
        TbsTitulo t;
        PreencherParaBoleto(t, "341");
        // This setting chooses the header of the payer receipt: "1" puts the digitable line there.
        t.Cedente().LinhaDigitavelRecibPagador = linha;
        TBoleto b;
        PreencherBoleto(t, b);
        // The two headers exclude each other, so the checks below expect either the line with its
        // caption or lblReciboSacado, not both.
        const bool mostra = std::string(linha) == "1";
        EXPECT_EQ(b.Elemento("txtLinhaDigitavel").Enabled, mostra);
        // The digitable line is read from the title after the fill and compared with what the slip
        // shows.
        EXPECT_EQ(b.Elemento("txtLinhaDigitavel").Caption, mostra ? t.CodigoBarra()->LinhaDigitavel() : "");
        EXPECT_EQ(b.Elemento("lblReciboPagador").Caption, mostra ? "Recibo Pagador" : "");
        EXPECT_EQ(b.Elemento("lblReciboSacado").Enabled, !mostra);
        // The compensation slip carries the line in both rounds, whatever the receipt's header is.
        EXPECT_EQ(b.Elemento("txtLinhaDigitavel3").Caption, t.CodigoBarra()->LinhaDigitavel());
        // The bars go into the element at their generated size; fitting them to the printed
        // rectangle is not the fill's work.
        EXPECT_EQ(b.Elemento("imgCodigoBarras3").Picture.size(), t.CodigoBarra()->Imagem().size());
    }
}

// No placeholder of the layout reaches a printed part: every value element
// on the pages holds what the fill wrote.
TEST_F(Preenchido, NenhumMarcadorImpresso)
{
    for (const char* banco : {"341", "104", "399", "594", "237"}) {
        TbsTitulo t;
        PreencherParaBoleto(t, banco);
        // Gives the beneficiary's address a value of its own, because empty texts are skipped
        // below and would go unchecked.
        t.Cedente().EnderecoCedente = "Av. Goiás, 100";
        TBoleto b;
        PreencherBoleto(t, b);
        // A layout that is not filled keeps the design's placeholders and serves as the reference
        // for every bank in the loop.
        const TBoleto vazio;
        for (const report::TPage& p : b.Prepare())
            for (const report::TPageItem& i : p.items) {
                // Searching backwards from position 0 is a test for the prefix. Value elements are
                // named txt; captions keep their design text rightly, and an empty value is not a
                // placeholder.
                if (i.kind != report::TPageItem::Text || i.name.rfind("txt", 0) != 0 || i.text.empty())
                    continue;
                const report::TReportItem& desenho = vazio.Elemento(i.name);
                // A single-line element has its placeholder in Caption and a memo in Lines, so
                // joining the two gives one string that works for either kind.
                std::string marcador = desenho.Caption;
                for (const std::string& l : desenho.Lines)
                    marcador += l;
                // The check is for inequality, so test data must not happen to equal the
                // placeholder of its own element.
                EXPECT_NE(i.text, marcador) << banco << " " << i.name;
            }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Created ahead of the tests because filling a layout measures and sets fonts, which need a Qt
    // application object.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
