/*
 * Builds a batch of demo titles for one bank from two constant tables, then sends it to the output
 * chosen by a text prefix. The batch is filled first whatever the output, so an unknown bank fails
 * before the output is looked at. Text gathers in one string and reaches the caller's writer in a
 * single call at the end; an exception on the way means nothing is written. PIX data is set on
 * titles already in their final object, after their numbers are known.
 */
#include "host/demo/U_Demo_Boleto.h"

#include <string>

#include <filesystem>
#include <memory>

#include "billing/core/bsCobranca.h"
#include "billing/pix/UQrCode.h"
#include "billing/slips/bsBoletoSaida.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Account numbers and codes are kept as text because their leading zeros count, as in agency 0057.
// An empty correspondent means the row names none.
struct ContaDemo {
    const char* banco;
    const char* correspondente;
    const char* agencia;
    const char* conta;
    const char* digito;
    const char* carteira;
    const char* cedente;
};

constexpr ContaDemo kContas[] = {
    {"341", "", "0057", "12345", "6", "109", "12345"},
    {"104", "", "1234", "000012345", "6", "14", "654321"},
    {"237", "320", "3381", "0012345", "1", "09", "1234567"},
    {"399", "", "0123", "12345", "67", "00", "7654321"},
    {"021", "", "0123", "1234567", "8", "11", "1234567"},
};

// Compares text, so the code must match a row exactly: "21" does not find "021". The reference
// stays good after the call because the table is static.
const ContaDemo& Conta(const std::string& banco)
{
    for (const ContaDemo& c : kContas)
        if (banco == c.banco)
            return c;
    throw rtl::Exception("Não há títulos de demonstração do banco " + banco);
}

// The tax number is bare digits, 11 for a person or 14 for a company, and its length decides the
// payer's type. The location must be an empty string, not null, when there is none, since its
// first character is read.
struct TituloDemo {
    const char* nossoNumero;
    const char* seuNumero;
    double valor;
    int dias;
    const char* sacado;
    const char* cpf;
    const char* rua;
    const char* cidade;
    const char* uf;
    const char* cep;
    // The slip's delivery receipt and registration slip.
    bool partesOpcionais;
    // The URL of a PIX location the bank gave before: the slip carries its
    // QR code, made without the network.
    const char* location;
};

constexpr TituloDemo kTitulos[] = {
    {"1001", "NF 30001/1", 1534.87, 30, "Açougue São Jorge Ltda", "11222333000181", "Rua das Palmeiras 210",
     "Goiânia", "GO", "74810100", true, ""},
    {"1002", "NF 30002/1", 289.9, 45, "José Conceição de Araújo", "12345678909", "Avenida Anhanguera 5000",
     "Anápolis", "GO", "75020", false, "qrpix.itau.com.br/documentos/v2/cobv/5f2c8e1a9b7d4c3e8a6f"},
};

// A location the bank gave before, stored with the title: its QR code is
// made again here, with no call to the bank.
void LocationConhecida(TbsTitulo& t, const std::string& location, const std::string& idLocation)
{
    // A reference into the title, so these assignments change the title itself; all of them must
    // precede GerarLocationPix, which is handed only the title.
    TEmissaoQrCode& e = t.EmissaoQrCode();
    e.Gerar = 1;
    e.CodigoBanco = 341;
    e.ChavePIX = "financeiro@frigorifico.com.br";
    e.RecebedorNome = "Frigorífico Três Irmãos Ltda";
    e.RecebedorCidade = "Goiânia";
    e.RecebedorUF = "GO";
    e.RecebedorCEP = "74805-100";
    e.idLocation = idLocation;
    e.Location = location;
    // Needs the title's number to be set already: 1002 gives DEMO1002.
    e.TXID = "DEMO" + std::string(t.NossoNumero);
    GerarLocationPix(t);
}

// Appends one title per row of kTitulos, all on the same account. The account is looked up first,
// so an unknown bank throws with the batch still empty.
void Preencher(TbsCobranca& lote, const std::string& banco)
{
    const ContaDemo& c = Conta(banco);
    const rtl::TDateTime emissao = rtl::EncodeDate(2026, 3, 2);
    for (const TituloDemo& d : kTitulos) {
        // Filled where it stays: the list's copy of a title (Add) leaves out
        // the PIX data, the correspondent and the Julian date.
        auto titulo = std::make_unique<TbsTitulo>();
        TbsTitulo& t = *titulo;
        TbsCedente& ced = t.Cedente();
        ced.TipoInscricao = tiPessoaJuridica;
        ced.NumeroCPFCGC = "12345678000195";
        ced.Nome = "Frigorífico Três Irmãos Ltda";
        ced.CodigoCedente = c.cedente;
        ced.DigitoCodigoCedente = "0";
        TbsContaBancaria& conta = ced.ContaBancaria();
        conta.Banco().SetCodigo(c.banco);
        conta.BancoCorrespondente = c.correspondente;
        conta.CodigoAgenciaCorrespondente = "12";
        conta.CodigoAgencia = c.agencia;
        conta.NumeroConta = c.conta;
        conta.DigitoConta = c.digito;
        t.Carteira = c.carteira;
        t.NossoNumero = d.nossoNumero;
        t.SeuNumero = d.seuNumero;
        t.NumeroDocumento = d.seuNumero;
        t.DataDocumento = emissao;
        t.DataProcessamento = emissao;
        // Dates count in days: 2 March 2026 plus 30 falls due on 1 April, plus 45 on 16 April.
        t.DataVencimento = emissao + d.dias;
        t.ValorDocumento = rtl::Currency(d.valor);
        t.EspecieDocumento = edDuplicataMercantil;
        t.DataJuliana = "0616";
        TbsPessoa& s = t.Sacado();
        // Eleven digits make a person, as 12345678909; another length, as the 14 of
        // 11222333000181, makes a company.
        s.TipoInscricao = rtl::Length(d.cpf) == 11 ? tiPessoaFisica : tiPessoaJuridica;
        s.NumeroCPFCGC = d.cpf;
        s.Nome = d.sacado;
        s.Endereco().Rua = d.rua;
        s.Endereco().Cidade = d.cidade;
        s.Endereco().SetEstado(d.uf);
        s.Endereco().SetCEP(d.cep);
        t.ImprimeComprovanteEntrega = d.partesOpcionais ? aSim : aNao;
        t.ImprimeFichaRegistro = d.partesOpcionais ? tSim : tNao;
        t.SetInstrucoes({"Não receber após 30 dias do vencimento.", "Após o vencimento cobrar multa de 2%."});
        // Comes after NossoNumero is filled, because the PIX transaction id is built from it.
        if (*d.location)
            LocationConhecida(t, d.location, "7700");
        // Inserting at Count() appends, keeping the table's order. The list takes over the title
        // here, so the local pointer is empty afterwards.
        lote.Titulos().Insert(lote.Titulos().Count(), std::move(titulo));
    }
}

// Adds to the text instead of replacing it, so a dump keeps its title blocks ahead of the report.
void Relatorio(const TbsCobranca& lote, std::string& texto)
{
    for (const std::string& linha : lote.GerarRelatorio())
        texto += linha + "\n";
}

} // namespace

// A null output means dump and a null bank means 341 when the batch is filled. Failures leave as
// exceptions, so the only value returned is 0.
int ex_demo_boleto(const char* Banco, const char* Saida, const char* Pix, void (*Escrever)(const char* Texto))
{
    const std::string saida = Saida ? Saida : "dump";
    TbsCobranca lote;
    lote.DataArquivo = rtl::EncodeDate(2026, 3, 10);
    lote.NumeroArquivo = 1;
    lote.LayoutArquivo = laCNAB240;
    Preencher(lote, Banco ? Banco : "341");
    // Runs over titles already filled, so the second title's own location, id 7700, is replaced.
    // Each gets its own id: 7716 for the first, 7717 for the second, also added at the end of the
    // location.
    if (Pix && std::string(Pix) == "1")
        for (int i = 0; i < lote.Titulos().Count(); ++i)
            LocationConhecida(lote.Titulos()[i],
                              "qrpix.itau.com.br/documentos/v2/cobv/9c6a2b1e4f8d4a0b8e2d" + std::to_string(7716 + i),
                              std::to_string(7716 + i));

    std::string texto;
    if (saida == "dump") {
        for (int i = 0; i < lote.Titulos().Count(); ++i) {
            TbsTitulo& t = lote.Titulos()[i];
            const auto barras = t.CodigoBarra();
            texto += "Banco " + t.Cedente().ContaBancaria().Banco().Codigo() + " - " +
                     t.Cedente().ContaBancaria().Banco().Nome() + "\n";
            texto += "Nosso número: " + t.NossoNumero + "-" + t.DigitoNossoNumero() + "\n";
            texto += "Código de barras: " + barras->Codigo + "\n";
            texto += "Linha digitável: " + barras->LinhaDigitavel() + "\n";
            // The PIX line needs both a requested code and a text that came out of it, so a title
            // without one prints no empty line.
            if (t.EmissaoQrCode().Gerar == 1 && !t.QRCodePix().QrCode.empty())
                texto += "PIX: " + t.QRCodePix().QrCode + "\n";
            texto += "\n";
        }
        Relatorio(lote, texto);
    } else if (saida == "preview") {
        for (int i = 0; i < lote.Titulos().Count(); ++i)
            Visualizar(lote.Titulos()[i]);
    } else if (saida.rfind("pdf:", 0) == 0) {
        // Each title's PDF under its own name, in the folder given.
        const std::filesystem::path pasta = saida.substr(4);
        for (int i = 0; i < lote.Titulos().Count(); ++i) {
            TbsTitulo& t = lote.Titulos()[i];
            const auto b = BoletoPreenchido(t);
            // Only the file name is kept: joining a folder with an absolute path would drop the
            // folder. With /out and /tmp/a.pdf the result is /out/a.pdf.
            const std::string arquivo = (pasta / std::filesystem::path(MontarNomeArquivoPDF(t)).filename()).string();
            GravarPDF(*b, arquivo, "A");
            texto += arquivo + "\n";
        }
    } else if (saida.rfind("remessa:", 0) == 0) {
        // The prefix is eight characters long, so remessa:/tmp/r.txt leaves /tmp/r.txt. Name and
        // movement type are set before the file is generated.
        lote.NomeArquivo = saida.substr(8);
        lote.TipoMovimento = tmRemessa;
        if (!lote.GerarRemessa())
            throw rtl::Exception("O banco " + std::string(Banco) + " não gera arquivo remessa");
    } else if (saida.rfind("retorno:", 0) == 0) {
        // The batch already holds the demo titles when the return is read; the report is taken
        // only after a successful read.
        lote.NomeArquivo = saida.substr(8);
        if (!lote.LerRetorno())
            throw rtl::Exception("O retorno " + lote.NomeArquivo + " não foi lido");
        Relatorio(lote, texto);
    } else {
        throw rtl::Exception("Saída desconhecida: " + saida);
    }
    // Preview and remittance leave the text empty, so the writer is not called for them. The
    // pointer handed over lives only during the call: a writer that needs the text later must copy
    // it.
    if (Escrever && !texto.empty())
        Escrever(texto.c_str());
    return 0;
}
