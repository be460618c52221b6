/*
 * Writes one fixed, richly filled title into an object the caller owns, going from the title's own
 * fields to the beneficiary with its bank account, then the payer and the guarantor. Dates and
 * amounts are constants, so output made from it doesn't change from one run to the next. Several
 * texts carry blanks at their ends on purpose of the data, and a change to a value here shows up
 * wherever the title is printed, copied or compared.
 */
#pragma once
// A title filled in every field, with the accents of real names: the report's
// full title, the source of the copies, the benchmark's model.
#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"

// Assigns in place and clears nothing first: a title already in use keeps what isn't set here,
// such as the guarantor's document number.
inline void PreencherTitulo(TbsTitulo& t)
{
    t.TipoOcorrencia = toRetornoLiquidado;
    t.OcorrenciaOriginal = "06";
    t.MotivoRejeicaoComando = "  Sem motivo ";
    t.LocalPagamento = "Pagável em qualquer agência até o vencimento";
    t.SeuNumero = "NF 4711/1";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "4711";
    t.Carteira = "09";
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataProcessamento = rtl::EncodeDate(2026, 3, 1);
    t.DataDocumento = rtl::EncodeDate(2026, 3, 2);
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    t.DataOcorrencia = rtl::EncodeDate(2026, 4, 2);
    t.DataCredito = rtl::EncodeDate(2026, 4, 3);
    t.DataAbatimento = rtl::EncodeDate(2026, 3, 20);
    t.DataDesconto = rtl::EncodeDate(2026, 3, 25);
    t.DataMoraJuros = rtl::EncodeDate(2026, 4, 2);
    t.DataProtesto = rtl::EncodeDate(2026, 4, 10);
    t.DataBaixa = rtl::EncodeDate(2026, 5, 1);
    t.ValorDocumento = rtl::Currency(12345.67);
    // The amounts agree with each other: 10.00 of rebate and 1.25 of discount make 11.25, and
    // 12345.67 less 11.25 is the 12334.42 charged. Change them together.
    t.DescontoAbatimento = rtl::Currency(11.25);
    t.ValorCobrado = rtl::Currency(12334.42);
    t.ValorDespesaCobranca = rtl::Currency(3.5);
    t.ValorAbatimento = rtl::Currency(10);
    t.ValorDesconto = rtl::Currency(1.25);
    // Four decimals, where the instruction text below shows the same interest as 0,41.
    t.ValorMoraJuros = rtl::Currency(0.4115);
    t.ValorIOF = rtl::Currency(0.05);
    t.ValorOutrasDespesas = rtl::Currency(1000);
    t.ValorOutrosCreditos = rtl::Currency(2);
    t.SetInstrucoes({"Não receber após 30 dias do vencimento.", "Cobrar juros de mora de R$ 0,41 ao dia."});
    t.EmissaoBoleto = ebBancoEmite;
    t.Parcela = "2/3";
    // Year 26 and day 91: the due date, 1 April 2026, is day 31 + 28 + 31 + 1 of the year. It has
    // to follow DataVencimento if that changes.
    t.DataJuliana = "26091";
    // Has 25 digits, the same length as the free field that the rule of bank 990 returns.
    t.ChaveASBACE = "0123456789012345678901234";
    t.TipoIdentificadorBoleto = 2;
    t.CobrancaRegistrada = 0;
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.TipoImpressaoBoleto = 2;
    t.EmissaoQrCode().Gerar = 1;
    t.EmissaoQrCode().ChavePIX = "financeiro@frigorifico.com.br";
    t.QRCodePix().QrCode = "00020101021226";

    // A reference, so what is set through it lands in the title itself; a copy would be lost.
    TbsCedente& c = t.Cedente();
    c.TipoInscricao = tiPessoaJuridica;
    c.Nome = "Frigorífico Três Irmãos Ltda";
    c.RazaoSocial = "Frigorífico Três Irmãos Indústria e Comércio Ltda";
    c.NumeroCPFCGC = "12345678000195";
    c.EnderecoCedente = "Avenida São João, 1500";
    c.CodigoConvenio = "1234567";
    c.IdentificacaoEmpresa = "00000000000012345678";
    c.CodigoEmpresaBanco = "4455";
    c.CodigoCedente = " 778899";
    c.DigitoCodigoCedente = "0 ";
    c.LinhaDigitavelRecibPagador = "99090.00009 00000.000000 00000.000000 1 00000000000000";
    c.Cedente7posicoes = true;
    c.Endereco().Rua = "Avenida São João";
    c.Endereco().Numero = "1500";
    c.Endereco().Complemento = "Galpão 3";
    c.Endereco().Bairro = "Jardim Goiás";
    c.Endereco().Cidade = "Goiânia";
    c.Endereco().EMail = "cobranca@frigorifico.com.br";
    c.Endereco().SetEstado("GO");
    c.Endereco().SetCEP("74805100");
    TbsContaBancaria& conta = c.ContaBancaria();
    // Code 990 belongs to the test rule TbsBanco990, so this title can only be worked on by bank
    // operations where that class is registered.
    conta.Banco().SetCodigo("990");
    // The blanks around the agency, account and digits are part of the data: code that prints or
    // compares them has to cope with untrimmed text.
    conta.CodigoAgencia = " 0123 ";
    conta.DigitoAgencia = "4";
    conta.PostoAgencia = "07";
    conta.NumeroConta = "45678 ";
    conta.DigitoConta = " 9";
    conta.NomeCliente = "FRIGORIFICO TRES IRMAOS";
    conta.TipoConta = "CC";
    conta.UsoBanco = "CIP130";
    conta.TipoContrato = "1";
    conta.NumeroContrato = "998877";
    conta.DigitoContrato = "6";
    conta.BancoCorrespondente = "422";
    conta.CodigoAgenciaCorrespondente = "0321";
    conta.DigitoAgenciaCorrespondente = "5";
    conta.NumeroContaCorrespondente = "112233";
    conta.DigitoContaCorrespondente = "4";
    conta.CIP = "130";
    conta.BoletoResponsabilidade = "S";
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;

    TbsPessoa& s = t.Sacado();
    s.TipoInscricao = tiPessoaFisica;
    s.Nome = "José da Conceição Araújo";
    s.NumeroCPFCGC = "12345678901";
    s.Endereco().Rua = "Rua Ipê Amarelo";
    s.Endereco().Numero = "7";
    s.Endereco().Bairro = "Setor Sul";
    s.Endereco().Cidade = "Anápolis";
    s.Endereco().SetEstado("GO");
    s.Endereco().SetCEP("75020");

    t.SacadoAvalista().TipoInscricao = tiOutro;
    t.SacadoAvalista().Nome = "Cooperativa Agropecuária do Vale";
}
