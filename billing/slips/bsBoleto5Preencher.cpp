/*
 * Fills a ready-made slip layout from one title, writing captions, pictures, fonts and positions
 * into its elements. Executar drives the run: it prepares the shared texts, lets the bank's rule
 * change them, builds the instruction lines, then fills the parts in print order and ends with the
 * bar code. The texts, instruction lines and QR picture are made once and read by the parts, so
 * they must be complete before a part that uses them is filled. Bank and correspondent codes,
 * compared as text, choose most of the variations.
 */
#include "billing/slips/bsBoleto5Preencher.h"

#include <zint.h>

#include <memory>
#include <vector>

#include "billing/slips/bsBoleto5Preenchimento.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace {

using report::TReportItem;

std::string Data(rtl::TDateTime d) { return rtl::FormatDateTime("dd/mm/yyyy", d); }
std::string Valor(rtl::Currency v) { return rtl::FormatCurr("#,##0.00", v); }
// Used inside instruction sentences, which have to carry their own currency sign; the value cells
// use Valor, since the sign has a cell of its own there.
std::string ValorReais(rtl::Currency v) { return rtl::FormatCurr("R$ #,##0.00", v); }

// The banks whose own logo is shown and whose name text is cleared.
bool LogoProprio(const std::string& banco)
{
    // Membership has two effects in Logo: the bank's image is brought to the front and the name
    // caption is emptied.
    static constexpr const char* kBancos[] = {"748", "341", "653", "033", "246", "756", "212", "643", "329", "604",
                                              "457", "094", "274", "133", "336", "208", "637", "707", "224"};
    for (const char* b : kBancos)
        if (banco == b)
            return true;
    return false;
}

std::string Documento(TTipoInscricao tipo, const std::string& numero)
{
    // The type picks both the prefix and the mask: eleven digit places for CPF, fourteen for CNPJ.
    // Type tiOutro gets the number back as it was stored, with neither.
    switch (tipo) {
    case tiPessoaFisica:
        return "CPF: " + AplicarMascara("!000\\.000\\.000\\-00;0; ", numero);
    case tiPessoaJuridica:
        return "CNPJ: " + AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", numero);
    case tiOutro:
        break;
    }
    return numero;
}

} // namespace

// Members are initialised in the order the class declares them, so conta_ must be declared before
// banco_ and correspondente_, which read it.
TPreenchimentoBoleto::TPreenchimentoBoleto(TbsTitulo& t, TBoleto& b)
    : t_(t), b_(b), conta_(t.Cedente().ContaBancaria()), banco_(conta_.Banco().Codigo()),
      correspondente_(conta_.BancoCorrespondente)
{
}

void TPreenchimentoBoleto::Executar()
{
    // This order matters: PrepararTextos can throw, and does so before the layout is touched; the
    // rule then works on the prepared texts, and the parts copy the result.
    PrepararTextos();
    PerguntarARegra();
    MontarInstrucoes();
    b_.Title = Titulo();
    AntesDasPartes();
    // The flag decides both whether the band prints and whether it is filled; a disabled band
    // keeps whatever its elements held.
    b_.QRBandComprovanteEntrega->Enabled = t_.ImprimeComprovanteEntrega == aSim;
    if (b_.QRBandComprovanteEntrega->Enabled)
        Entrega();
    Cheia(pbRecibo);
    b_.QRFichaRegistro->Enabled = t_.ImprimeFichaRegistro == tSim;
    if (b_.QRFichaRegistro->Enabled)
        Cheia(pbFicha);
    Cheia(pbCompensacao);
    // The typed line and the bars come from one object, so the two on the compensation slip
    // describe the same code.
    const std::unique_ptr<TbsCobCodBar> barras = t_.CodigoBarra();
    E("txtLinhaDigitavel3").Caption = barras->LinhaDigitavel();
    // The layout keeps its own copy of the bars besides the element's picture, because its
    // before-print step draws from it.
    b_.CodigoBarras = barras->Imagem();
    E("imgCodigoBarras3").Picture = b_.CodigoBarras;
}

bool TPreenchimentoBoleto::ImprimeDigito() const { return conta_.ImprimirDigitoBoleto == 1; }

std::string TPreenchimentoBoleto::Titulo() const
{
    return " Cobrança - " + t_.NumeroDocumento + "  " + conta_.Banco().Nome() + " - Sacado: " + t_.Sacado().Nome;
}

std::vector<std::string> TPreenchimentoBoleto::LinhasCorrespondente320() const
{
    const TbsCedente& c = t_.Cedente();
    const TbsEndereco& e = c.Endereco();
    return {"Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial,
            c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC,
            e.Rua + ", " + e.Numero + " - " + e.CEP() + " " + e.Bairro + " " + e.Cidade + " " + e.Estado()};
}

void TPreenchimentoBoleto::PrepararTextos()
{
    const TbsCedente& c = t_.Cedente();
    // Bank 399 prints the assignor's code alone; the others put the agency first, so agency 1234
    // and code 56789 give "1234/56789".
    textos_.agenciaCodigoCedente = banco_ == "399" ? c.CodigoCedente : conta_.CodigoAgencia + "/" + c.CodigoCedente;
    // A number made only of zeros, such as "000", is refused like an empty one. The empty test
    // comes first, so StrToFloat is not reached with an empty string.
    if (t_.NossoNumero.empty() || rtl::StrToFloat(t_.NossoNumero) == 0)
        throw rtl::Exception("Nosso Número em branco ou Inválido (" + t_.NossoNumero + ")!");
    textos_.nossoNumero = t_.NossoNumero;
    // With the option on, number 12345 and digit 7 give "12345-7". The rule receives the text with
    // this suffix already in it.
    if (ImprimeDigito())
        textos_.nossoNumero += "-" + t_.CalcularDigitoNossoNumero();
    textos_.carteira = t_.Carteira;
    textos_.cip = conta_.CIP;
}

// A bank without a rule, or a rule without the operation, keeps the texts.
void TPreenchimentoBoleto::PerguntarARegra()
{
    // regra owns the rule and must outlive the call below, which passes the rule itself to the
    // operation.
    const std::unique_ptr<TbsRegraBanco> regra = TbsClasses::Criar(NomeClasseBanco(banco_));
    if (!regra)
        return;
    const TbsOperacoes::TOperacao* op = regra->Operacoes().Procurar("FormatarBoleto");
    // get_if gives null when the operation found under that name is of another kind, and the texts
    // then stay as prepared.
    const auto* formatar = op ? std::get_if<TbsOperacoes::TFormatarBoleto>(op) : nullptr;
    if (formatar)
        (*formatar)(*regra, t_, textos_.agenciaCodigoCedente, textos_.nossoNumero, textos_.carteira, textos_.especie,
                    textos_.usoBanco);
}

// Lines are appended to instrucoes_ without emptying it first, so one filler object serves one
// run; a second run would repeat them.
void TPreenchimentoBoleto::MontarInstrucoes()
{
    const auto proprias = [this] {
        for (const std::string& l : t_.Instrucoes())
            instrucoes_.push_back(l);
    };
    // Bank 329 prints the title's own instructions before the standard lines; the other banks
    // print them after.
    if (banco_ == "329")
        proprias();
    // Each standard line appears only if its date or amount is set, zero meaning unset. An
    // abatement without a date falls back to the due date, while a discount or interest without
    // one just drops the date phrase.
    if (t_.GeraObsevacaoPadraoVariaveis == 1) {
        const rtl::Currency zero;
        if (t_.DataProtesto != 0)
            instrucoes_.push_back("Protestar em " + Data(t_.DataProtesto));
        if (t_.ValorAbatimento != zero)
            instrucoes_.push_back("Conceder abatimento de " + ValorReais(t_.ValorAbatimento) + " para pagamento até " +
                                  Data(t_.DataAbatimento != 0 ? t_.DataAbatimento : t_.DataVencimento));
        if (t_.ValorDesconto != zero)
            instrucoes_.push_back("Conceder desconto de " + ValorReais(t_.ValorDesconto) +
                                  (t_.DataDesconto != 0 ? " para pagamento até " + Data(t_.DataDesconto) : ""));
        if (t_.ValorMoraJuros != zero)
            instrucoes_.push_back(
                "Cobrar juros de " + ValorReais(t_.ValorMoraJuros) + " por dia de atraso" +
                (t_.DataMoraJuros != 0 ? " para pagamento a partir de " + Data(t_.DataMoraJuros) : ""));
    }
    if (banco_ != "329")
        proprias();
    // The correspondent's notice closes the list for whichever bank, after both the standard and
    // the title's own lines.
    if (correspondente_ == "320")
        for (std::string& l : LinhasCorrespondente320())
            instrucoes_.push_back(std::move(l));
}

// --- Bank header ------------------------------------------------------------------

std::string TPreenchimentoBoleto::Codigo(TParteBoleto p) const
{
    struct CaixaCodigo {
        const char* banco;
        const char* correspondente; // null: any
        const char* entrega;        // null: as in the other parts
        const char* texto;
    };
    // The first matching row wins. Bank 237 has two rows told apart by correspondent, and with any
    // other correspondent it falls through to the general form. Bank 094 shows "094-9" on the
    // delivery receipt and "094-1" on the other parts.
    static constexpr CaixaCodigo kCaixas[] = {
        {"237", "229", nullptr, "237-2"}, {"094", nullptr, "094-9", "094-1"}, {"748", nullptr, nullptr, "748-X"},
        {"237", "707", nullptr, "237-4"}, {"329", nullptr, nullptr, "329-8"}, {"208", nullptr, nullptr, "208-1"},
    };
    // The null test must come before the comparison, as a std::string may not be compared with a
    // null pointer.
    for (const CaixaCodigo& c : kCaixas)
        if (banco_ == c.banco && (!c.correspondente || correspondente_ == c.correspondente))
            return p == pbEntrega && c.entrega ? c.entrega : c.texto;
    return banco_ + "-" + conta_.Banco().Digito();
}

// Starts from the bank's name as caption, enables just the images of this bank, then clears,
// replaces or restyles the name. The caption left here is read later by LegendaLocalPagamento.
void TPreenchimentoBoleto::Logo(TParteBoleto p)
{
    TReportItem& nome = E("txtNomeBanco", p);
    nome.Caption = conta_.Banco().Nome();
    report::TReportBand& banda = b_.Banda(p);
    for (const TLogoBoleto& l : b_.Logos(p)) {
        TReportItem& img = E(l.nome);
        const bool mostra = l.banco == banco_;
        img.Enabled = mostra;
        if (mostra && LogoProprio(banco_))
            banda.BringToFront(&img);
    }
    if (LogoProprio(banco_)) {
        nome.Caption.clear();
    } else if (banco_ == "594") {
        // Indexed by part in enum order, so the registration slip gets top 1 and the delivery
        // receipt top 5. A new or reordered part needs this table changed too.
        static constexpr int kTopos[] = {5, 4, 1, 5};
        nome.Caption = "ASA";
        nome.SetFont(report::ReportFont("Arial", 19, true));
        nome.Top = kTopos[p];
        banda.BringToFront(&nome);
    } else {
        nome.SetFont(report::ReportFont("Arial", banco_ == "004" ? 8 : 10, true));
    }
}

// Goes further than Logo by dropping the pictures of the other banks, so enabling one of those
// images again would show nothing until it gets a new picture. The name text and the stacking
// order are left alone.
void TPreenchimentoBoleto::SoLogoDoBanco(TParteBoleto p)
{
    for (const TLogoBoleto& l : b_.Logos(p)) {
        TReportItem& img = E(l.nome);
        img.Enabled = l.banco == banco_;
        if (!img.Enabled)
            img.Picture = QImage();
    }
}

// The payment-place caption by bank (and correspondent); any other closes
// with the part's bank-name text.
std::string TPreenchimentoBoleto::LegendaLocalPagamento(TParteBoleto p)
{
    struct Legenda {
        const char* banco;
        const char* correspondente; // null: any
        const char* texto;
    };
    // A null correspondent matches any. Bank 237 has a fixed caption only with 229 or 707;
    // otherwise it takes the general sentence at the end.
    static constexpr Legenda kLegendas[] = {
        {"341", nullptr, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"399", nullptr, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"409", nullptr, "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
        {"001", nullptr, "Local de Pagamento"},
        {"329", nullptr, "Local de Pagamento"},
        {"237", "229", "Local de Pagamento"},
        {"237", "707", "Local de Pagamento"},
    };
    for (const Legenda& l : kLegendas)
        if (banco_ == l.banco && (!l.correspondente || correspondente_ == l.correspondente))
            return l.texto;
    // Reads the caption as Logo left it, not the bank's registered name: for bank 594 the sentence
    // ends in "ASA)".
    return "Local de Pagamento (Pagável preferencialmente em qualquer Agência " + E("txtNomeBanco", p).Caption + ")";
}

void TPreenchimentoBoleto::Cabecalho(TParteBoleto p)
{
    // Must run before the payment-place caption is made, since that caption may quote the
    // bank-name text set here.
    Logo(p);
    E("txtCodigoBanco", p).Caption = Codigo(p);
    E("lblLocalPagamento", p).Caption = LegendaLocalPagamento(p);
    TReportItem& local = E("txtLocalPagamento", p);
    // Bank 409 keeps the payment place in the letter case it was entered in; the others print it
    // in capitals.
    local.Caption = banco_ == "409" ? t_.LocalPagamento : rtl::AnsiUpperCase(t_.LocalPagamento);
    // Bank 001 takes the smaller font in every part, bank 637 only on the delivery receipt.
    const bool sete = banco_ == "001" || (p == pbEntrega && banco_ == "637");
    local.SetFont(report::ReportFont("Arial", sete ? 7 : 8));
}

// The suffixes depend on the correspondent, not the bank, and are added after the capitals are
// made, so they print exactly as written here.
std::string TPreenchimentoBoleto::NomeCedente(TParteBoleto p) const
{
    const TbsCedente& c = t_.Cedente();
    std::string n = rtl::AnsiUpperCase(c.Nome);
    if (correspondente_ == "707")
        n += " / BANCO DAYCOVAL S.A";
    if (p != pbEntrega && correspondente_ == "637" && !c.NumeroCPFCGC.empty())
        n += "      CNPJ: " + c.NumeroCPFCGC;
    return n;
}

// --- Parts ----------------------------------------------------------------------------

void TPreenchimentoBoleto::Entrega()
{
    // This part takes a subset of what Cheia fills: header, assignor's name, the shared cells and
    // the payer's name, with no address, instructions or QR code.
    const TParteBoleto p = pbEntrega;
    Cabecalho(p);
    E("txtNomeCedente", p).Caption = NomeCedente(p);
    CelulasD(p);
    E("txtSacadoNome", p).Caption = rtl::AnsiUpperCase(t_.Sacado().Nome);
}

void TPreenchimentoBoleto::CelulasD(TParteBoleto p)
{
    E("txtAgenciaCodigoCedente", p).Caption = textos_.agenciaCodigoCedente;
    E("txtNossoNumero", p).Caption = textos_.nossoNumero;
    E("txtNumeroDocumento", p).Caption = t_.NumeroDocumento;
    E("txtDataVencimento", p).Caption = Data(t_.DataVencimento);
    // The processing date is the day of the fill, so the same title filled on another day prints
    // another date.
    E("txtDataProcessamento", p).Caption = Data(rtl::Date());
    E("txtValorDocumento", p).Caption = Valor(t_.ValorDocumento);
    E("txtEspecieMoeda", p).Caption = banco_ == "399" ? "REAL" : "R$";
}

std::string TPreenchimentoBoleto::LegendaInstrucoes(TParteBoleto /*p*/) const
{
    return conta_.BoletoResponsabilidade == "S"
               ? "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                 "Sacador/Avalista.)"
               : "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                 "beneficiário.)";
}

void TPreenchimentoBoleto::Cip(TParteBoleto p) { E("txtCIP", p).Caption = textos_.cip; }

// Fills one complete part. Valores must follow the portfolio cell, which it may blank again, and
// Proprias comes last so that what it sets is not overwritten by the common steps.
void TPreenchimentoBoleto::Cheia(TParteBoleto p)
{
    Cabecalho(p);
    E("txtNomeCedente", p).Caption = NomeCedente(p);
    Endereco(p);
    CelulasD(p);
    E("txtDataDocumento", p).Caption = Data(t_.DataDocumento);
    Cip(p);
    E("txtEspecieDocumento", p).Caption = banco_ == "399" ? "PD" : textos_.especie;
    E("txtAceite", p).Caption = t_.AceiteDocumento == adSim ? "S" : "N";
    E("txtUsoBanco", p).Caption = textos_.usoBanco;
    // Only the printed text changes: portfolio 101 of bank 033 shows as "RCR", while
    // textos_.carteira keeps "101" for the next part.
    E("txtCarteira", p).Caption = banco_ == "033" && textos_.carteira == "101" ? "RCR" : textos_.carteira;
    E("txtQuantidadeMoeda", p).Caption.clear();
    E("txtValorMoeda", p).Caption.clear();
    E("txtInstrucoes", p).Lines = instrucoes_;
    E("lblInstrucoes", p).Caption = LegendaInstrucoes(p);
    // The write-off cell repeats the Nosso Número text, except for an unregistered title of bank
    // 399, where it stays blank.
    E("txtCodigoBaixa", p).Caption =
        banco_ == "399" && t_.CobrancaRegistrada == 0 ? std::string() : textos_.nossoNumero;
    Valores(p);
    Sacado(p);
    // The registration slip is left out here, so its guarantor elements are not touched by this
    // step.
    if (p != pbFicha)
        Avalista(p);
    QrCode(p);
    if (p == pbRecibo)
        CabecalhoRecibo();
    Proprias(p);
}

void TPreenchimentoBoleto::Endereco(TParteBoleto p)
{
    const std::string& texto = t_.Cedente().EnderecoCedente;
    if (!texto.empty())
        E("txtEnderecoCedente", p).Caption = texto;
    PosicionarEndereco(p, !texto.empty());
}

void TPreenchimentoBoleto::PosicionarEndereco(TParteBoleto p, bool mostra)
{
    struct Lugar {
        int nomeL, nomeT, enderecoT, legendaT, semNomeL, semNomeT, semLegendaT;
    };
    // One row per part in enum order; the delivery receipt's zeros are only a placeholder, as
    // Entrega places no address. On the payer receipt, the name sits at left 48, top 61 above an
    // address at 74, or at left 8, top 71 when there is no address.
    static constexpr Lugar kLugares[] = {{0, 0, 0, 0, 0, 0, 0},
                                         {48, 61, 74, 63, 8, 71, 61},
                                         {48, 59, 72, 61, 8, 68, 59},
                                         {48, 63, 76, 65, 8, 72, 61}};
    const Lugar& l = kLugares[p];
    TReportItem& nome = E("txtNomeCedente", p);
    TReportItem& endereco = E("txtEnderecoCedente", p);
    TReportItem& legenda = E("lblNomeCedente", p);
    endereco.Enabled = mostra;
    if (mostra) {
        endereco.Top = l.enderecoT;
        nome.Left = l.nomeL;
        nome.Top = l.nomeT;
        legenda.Top = l.legendaT;
    } else {
        // Emptying the caption and sending the element to the back keeps the unused address from
        // covering the name, which moves into its space.
        endereco.Caption.clear();
        b_.Banda(p).SendToBack(&endereco);
        nome.Left = l.semNomeL;
        nome.Top = l.semNomeT;
        legenda.Top = l.semLegendaT;
    }
}

void TPreenchimentoBoleto::Valores(TParteBoleto p)
{
    const rtl::Currency zero;
    // Zero and negative amounts both give an empty cell rather than "0.00".
    const auto seMaior = [&](rtl::Currency v) { return v > zero ? Valor(v) : std::string(); };
    // An unregistered title of bank 341 prints these cells blank along with two of their labels,
    // and loses the portfolio text that Cheia has just written.
    if (banco_ == "341" && t_.CobrancaRegistrada == 0) {
        E("txtCarteira", p).Caption.clear();
        E("txtValorDescontoAbatimento", p).Caption.clear();
        E("txtValorMoraMultaB", p).Caption.clear();
        E("txtValorCobrado", p).Caption.clear();
        E("lblOutrasDeducoes", p).Caption.clear();
        E("lblOutrosAcrescimos", p).Caption.clear();
    } else {
        E("txtValorDescontoAbatimento", p).Caption = seMaior(t_.DescontoAbatimento);
        E("txtValorCobrado", p).Caption = seMaior(t_.ValorCobrado);
        E("txtValorMoraMultaB", p).Caption = seMaior(t_.ValorOutrosCreditos);
    }
    // These two cells are blank in either case; the amounts go to their neighbours, such as the
    // "B" cell for interest and fine.
    E("txtValorDescontoAbatimentoB", p).Caption.clear();
    E("txtValorMoraMulta", p).Caption.clear();
}

void TPreenchimentoBoleto::Sacado(TParteBoleto p)
{
    const TbsPessoa& s = t_.Sacado();
    const TbsEndereco& e = s.Endereco();
    E("txtSacadoNome", p).Caption = rtl::AnsiUpperCase(s.Nome);
    E("txtSacadoCPFCGC", p).Caption = Documento(s.TipoInscricao, s.NumeroCPFCGC);
    E("txtSacadoRuaNumeroComplemento", p).Caption = rtl::AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento);
    // The mask splits the eight postal digits after the fifth, so 01001000 reads 01001-000, and
    // four spaces separate the fields.
    E("txtSacadoCEPBairroCidadeEstado", p).Caption = rtl::AnsiUpperCase(
        AplicarMascara("00000-000;0; ", e.CEP()) + "    " + e.Bairro + "    " + e.Cidade + "    " + e.Estado());
}

void TPreenchimentoBoleto::Avalista(TParteBoleto p)
{
    const TbsPessoa& a = t_.SacadoAvalista();
    // The name alone decides whether there is a guarantor. Without one the label is cleared too,
    // so no heading stands over an empty space.
    if (!a.Nome.empty()) {
        E("txtSacadoAvalistaNome", p).Caption = rtl::AnsiUpperCase(a.Nome);
        E("txtSacadoAvalistaCPFCGC", p).Caption =
            "CNPJ: " + AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", a.NumeroCPFCGC);
    } else {
        E("lblSacadoAvalista", p).Caption.clear();
        E("txtSacadoAvalistaNome", p).Caption.clear();
        E("txtSacadoAvalistaCPFCGC", p).Caption.clear();
    }
}

void TPreenchimentoBoleto::QrCode(TParteBoleto p)
{
    TReportItem& img = E("ImgQRCode", p);
    TReportItem& memo = E("txtInstrucoes", p);
    const std::string& qr = t_.QRCodePix().QrCode;
    // Needs both the issue flag and a non-empty code. Each branch sets picture, visibility, memo
    // width and font, so the result does not depend on the layout's earlier state.
    if (t_.EmissaoQrCode().Gerar == 1 && !qr.empty()) {
        // One drawing serves every part: the code is the same.
        if (qrCode_.isNull())
            qrCode_ = ImagemQrCode(qr);
        img.Picture = qrCode_;
        img.Enabled = true;
        // The memo gives up 134 units of width, from 502 to 368, while the code is shown, and its
        // font drops from 7 to 6.
        memo.Width = 368;
        memo.SetFont(report::ReportFont("Arial", 6));
    } else {
        img.Picture = QImage();
        img.Enabled = false;
        memo.Width = 502;
        memo.SetFont(report::ReportFont("Arial", 7));
    }
}

void TPreenchimentoBoleto::CabecalhoRecibo()
{
    report::TReportBand& banda = *b_.QRSubDetail1;
    TReportItem& linha = E("txtLinhaDigitavel");
    TReportItem& pagador = E("lblReciboPagador");
    TReportItem& sacado = E("lblReciboSacado");
    // The typed line and the old payer heading exclude each other: "1" shows the line with "Recibo
    // Pagador", any other value shows lblReciboSacado alone.
    if (t_.Cedente().LinhaDigitavelRecibPagador == "1") {
        // Builds its own bar code object, because the receipt is filled before Executar creates
        // the one for the compensation slip.
        linha.Caption = t_.CodigoBarra()->LinhaDigitavel();
        linha.Enabled = true;
        banda.BringToFront(&linha);
        pagador.Caption = "Recibo Pagador";
        pagador.Enabled = true;
        sacado.Enabled = false;
        banda.SendToBack(&sacado);
    } else {
        linha.Caption.clear();
        linha.Enabled = false;
        banda.SendToBack(&linha);
        pagador.Caption.clear();
        pagador.Enabled = false;
        sacado.Enabled = true;
        banda.BringToFront(&sacado);
    }
}

void PreencherBoleto(TbsTitulo& ATitulo, TBoleto& ABoleto)
{
    // The filler is a temporary that ends with this statement, so each call starts with no
    // instruction lines or cached QR picture from the one before.
    TPreenchimentoBoleto(ATitulo, ABoleto).Executar();
}

QImage ImagemQrCode(const std::string& Texto)
{
    return DesenharZint(BARCODE_QRCODE, Texto, 0, 1);
}
