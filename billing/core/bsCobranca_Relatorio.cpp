// The titles report of a batch: the file's header, then one block per title.
// Every label ends with its colon in column 18.
#include "billing/core/bsCobranca.h"

#include <string_view>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One row of the table that Ocorrencia searches from the top. The first match wins, so a type
// belongs here once, and the place of a row carries no meaning.
struct LinhaOcorrencia {
    TTipoOcorrencia tipo;
    const char* texto;
};

// The values left out print "Outra ocorrência não identificada".
constexpr LinhaOcorrencia kOcorrencias[] = {
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

constexpr const char* kMascaraCPF = "!###\\.###\\.###\\.###\\-##;0; ";
// The leading "!" makes AplicarMascara place the text from its last digit backwards, ";0" makes it
// insert the punctuation, and the blank after the last ";" stands for a missing digit.
// "12345678000195" prints as "12.345.678/0001-95".
constexpr const char* kMascaraCNPJ = "!##\\.###\\.###\\/####\\-##;0; ";
// "01310100" prints as "01310-100". Seven digits, "1310100", print as " 1310-100": the gap falls
// in front and the hyphen stays three digits from the end.
constexpr const char* kMascaraCEP = "!00000\\-000;0; ";

// Returns the whole line, label included, so a type without a row still gets its line in the
// title's block.
std::string Ocorrencia(TTipoOcorrencia tipo)
{
    for (const LinhaOcorrencia& o : kOcorrencias)
        if (o.tipo == tipo)
            return std::string("Tipo ocorrência  : ") + o.texto;
    return "Tipo ocorrência  : Outra ocorrência não identificada";
}

// Text made only of blanks counts as not filled in. Some callers pass several fields joined
// together, which asks whether at least one of them has content.
bool Preenchido(const std::string& s)
{
    return !rtl::Trim(s).empty();
}

// The "0" before the decimal mark keeps a figure there when the amount is below one, and the two
// after it fix the decimals at two.
std::string Valor(rtl::Currency v)
{
    return rtl::FormatCurr("#,##0.00", v);
}

// Collects the report in memory, one entry per call of Linha and in the order of the calls.
// Cabecalho has to run before the first Titulo, and Titulo runs Pessoa once for each party.
// GerarRelatorio takes linhas out at the end.
class Escritor {
public:
    std::vector<std::string> linhas;

    // Taken by value and moved in, so the temporaries the callers build are not copied a second
    // time.
    void Linha(std::string s) { linhas.push_back(std::move(s)); }
    // A date of zero stands for "not set" and leaves out the whole line, label included.
    void Data(const char* rotulo, rtl::TDateTime d)
    {
        if (d != 0)
            Linha(rotulo + rtl::DateToStr(d));
    }
    // Zero and negative amounts leave no line. An amount that has to show even at zero goes
    // straight to Linha, as the document value does in Titulo.
    void Positivo(const char* rotulo, rtl::Currency v)
    {
        if (v > rtl::Currency())
            Linha(rotulo + Valor(v));
    }

    void Cabecalho(const TbsCobranca& c)
    {
        const std::string regra(80, '=');
        Linha(regra);
        Linha("");
        Linha("Nome do arquivo  : " + c.NomeArquivo);
        Linha("Número do arquivo: " + std::to_string(c.NumeroArquivo));
        // Written through Linha and not through Data, so the time is shown too and the line
        // appears even for a date of zero.
        Linha("Data do arquivo  : " + rtl::DateTimeToStr(c.DataArquivo));
        switch (c.LayoutArquivo) {
        case laCNAB240: Linha("Layout do arquivo: CNAB240"); break;
        case laCNAB400: Linha("Layout do arquivo: CNAB400"); break;
        // Any other layout still gets its line, as does any other movement type below, so the
        // header has nine entries for every batch.
        default: Linha("Layout do arquivo: Outro"); break;
        }
        switch (c.TipoMovimento) {
        case tmRemessa: Linha("Tipo de movimento: Remessa"); break;
        case tmRetorno: Linha("Tipo de movimento: Retorno"); break;
        case tmRemessaTeste: Linha("Tipo de movimento: Remessa - Teste"); break;
        case tmRetornoTeste: Linha("Tipo de movimento: Retorno - Teste"); break;
        default: Linha("Tipo de movimento: Outro"); break;
        }
        Linha("");
        Linha(regra);
    }

    // Writes one to three lines: the name always, the address and the bank account when they have
    // content. The labels start with a blank, which sets them under the CEDENTE or SACADO heading.
    void Pessoa(const TbsPessoa& p)
    {
        switch (p.TipoInscricao) {
        case tiPessoaFisica:
            Linha(" Nome / CPF      : " + p.Nome + " / " + AplicarMascara(kMascaraCPF, p.NumeroCPFCGC));
            break;
        case tiPessoaJuridica:
            Linha(" Nome / CNPJ     : " + p.Nome + " / " + AplicarMascara(kMascaraCNPJ, p.NumeroCPFCGC));
            break;
        // Without a known kind of registration there is no mask to choose, so the number prints as
        // it is stored.
        default:
            Linha(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC);
            break;
        }
        const TbsEndereco& e = p.Endereco();
        // One filled field is enough to print the line, and the fixed separators then stay around
        // the empty ones. An empty CEP still goes through its mask and prints as a hyphen among
        // blanks.
        if (Preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado() + e.CEP()))
            Linha(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro + " - "
                  + e.Cidade + " - " + e.Estado() + " - " + AplicarMascara(kMascaraCEP, e.CEP()));
        const TbsContaBancaria& conta = p.ContaBancaria();
        const TbsBanco& banco = conta.Banco();
        // The bank code alone decides on this line: an agency and account number without it are
        // not printed.
        if (Preenchido(banco.Codigo()))
            Linha(" Banco/Ag./Conta : " + banco.Codigo() + "-" + banco.Digito() + " - " + banco.Nome() + " / "
                  + rtl::Trim(conta.CodigoAgencia) + " / " + rtl::Trim(conta.NumeroConta) + "-"
                  + rtl::Trim(conta.DigitoConta));
    }

    // Writes one block, from a blank line to a rule of 80 dashes. Optional lines drop out without
    // a trace, so a reader of the report has to go by the labels and not by line positions.
    void Titulo(const TbsTitulo& t)
    {
        Linha("");
        Linha(Ocorrencia(t.TipoOcorrencia));
        if (Preenchido(t.MotivoRejeicaoComando))
            Linha("Motivo rejeição  : " + t.MotivoRejeicaoComando);
        if (Preenchido(t.SeuNumero))
            Linha("Seu número       : " + t.SeuNumero);
        if (Preenchido(t.NossoNumero)) {
            std::string linha = "Nosso número     : " + t.NossoNumero;
            // The check digit is asked of the title only when the cedente's account has this
            // setting at 1; otherwise the number prints alone.
            if (t.Cedente().ContaBancaria().ImprimirDigitoBoleto == 1)
                linha += "-" + t.DigitoNossoNumero();
            Linha(std::move(linha));
        }
        if (Preenchido(t.Carteira))
            Linha("Carteira         : " + t.Carteira);
        if (Preenchido(t.NumeroDocumento))
            Linha("Número documento : " + t.NumeroDocumento);
        Data("Data documento   : ", t.DataDocumento);
        Data("Data vencimento  : ", t.DataVencimento);
        Data("Data ocorrência  : ", t.DataOcorrencia);
        Data("Data crédito     : ", t.DataCredito);
        Linha("Valor documento  : " + Valor(t.ValorDocumento));
        Positivo("Despesa cobrança : ", t.ValorDespesaCobranca);
        Data("Abatimento até   : ", t.DataAbatimento);
        Positivo("Valor abatimento : ", t.ValorAbatimento);
        // The amount opens this part and the date picks the wording. 5.00 with a date gives two
        // lines, the last day and an amount per day; 5.00 without one gives a single "Valor
        // desconto" line. A date without an amount prints nothing.
        if (t.ValorDesconto > rtl::Currency()) {
            if (t.DataDesconto != 0) {
                Data("Desconto até     : ", t.DataDesconto);
                Linha("Vr. desconto/dia : " + Valor(t.ValorDesconto));
            } else {
                Linha("Valor desconto   : " + Valor(t.ValorDesconto));
            }
        }
        // The same scheme as the discount, except that the date here is the first day of interest
        // and not the last day of a benefit.
        if (t.ValorMoraJuros > rtl::Currency()) {
            if (t.DataMoraJuros != 0) {
                Data("Juros a partir de: ", t.DataMoraJuros);
                Linha("Valor juros/dia  : " + Valor(t.ValorMoraJuros));
            } else {
                Linha("Valor mora/juros : " + Valor(t.ValorMoraJuros));
            }
        }
        Positivo("Outros acréscimos: ", t.ValorOutrosCreditos);
        Positivo("Valor IOF        : ", t.ValorIOF);
        // The net credit is worked out here, not read from the title. 1000.00 less 2.50 of
        // collection expense and 10.00 of discount, plus 5.00 of interest, less 1.00 of other
        // expenses prints as 991.50. ValorOutrasDespesas enters the sum without a line of its own,
        // so the printed lines alone may not add up to the result.
        if (t.DataCredito != 0)
            Linha("Valor do crédito : "
                  + Valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto
                          + t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas));
        Data("Protestar em     : ", t.DataProtesto);
        Data("Baixar em        : ", t.DataBaixa);

        Linha("CEDENTE");
        Pessoa(t.Cedente());
        // Either part is enough for the line, and the hyphen is written even when the other part
        // is empty.
        if (Preenchido(t.Cedente().CodigoCedente + t.Cedente().DigitoCodigoCedente))
            Linha(" Código cedente  : " + rtl::Trim(t.Cedente().CodigoCedente) + "-"
                  + rtl::Trim(t.Cedente().DigitoCodigoCedente));
        Linha("SACADO");
        Pessoa(t.Sacado());

        // The instructions are joined into one entry, each followed by a line feed. An entry of
        // linhas can therefore span several printed lines, which matters to code that counts
        // entries.
        std::string instrucoes;
        for (const std::string& l : t.Instrucoes())
            instrucoes += l + "\n";
        if (Preenchido(instrucoes)) {
            Linha("<INSTRUÇÕES>     :");
            Linha(std::move(instrucoes));
        }
        Linha("");
        Linha(std::string(80, '-'));
    }
};

} // namespace

std::vector<std::string> TbsCobranca::GerarRelatorio() const
{
    Escritor r;
    r.Cabecalho(*this);
    // A batch without titles yields the header alone.
    for (int i = 0; i < Titulos().Count(); ++i)
        r.Titulo(Titulos()[i]);
    // linhas is a member of r and not a local variable itself, so a plain return would copy the
    // vector. The move hands it over, and r is not read afterwards.
    return std::move(r.linhas);
}
