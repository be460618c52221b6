/*
 * Provides one fixed set of slip data for tests, in which only the bank code varies.
 */
#pragma once
// A title of a bank for the slips, filled in the fields they print, with
// the accents of real names.
#include <string>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"

// Fields not assigned here keep whatever t already held, so start from a fresh title.
inline void PreencherParaBoleto(TbsTitulo& t, const std::string& banco)
{
    // A reference into t: writing through c changes the title itself.
    TbsContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(banco);
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "12345";
    c.DigitoConta = "6";
    c.CIP = "130";
    t.Cedente().Nome = "Frigorífico Três Irmãos Ltda";
    t.Cedente().RazaoSocial = "Frigorífico Três Irmãos Indústria Ltda";
    t.Cedente().NumeroCPFCGC = "12345678000195";
    t.Cedente().CodigoCedente = "7654321";
    t.Cedente().DigitoCodigoCedente = "8";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "4711";
    t.DataDocumento = rtl::EncodeDate(2026, 3, 2);
    // Thirty days after the document date, 2 March to 1 April, so the two dates differ in day and
    // month.
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    t.ValorDocumento = rtl::Currency(1234.56);
    t.EspecieDocumento = edDuplicataMercantil;
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    TbsPessoa& s = t.Sacado();
    s.TipoInscricao = tiPessoaFisica;
    // Digits without punctuation: 11 for a natural person, against 14 for the company above.
    s.NumeroCPFCGC = "12345678909";
    s.Nome = "José da Conceição";
    s.Endereco().Rua = "Rua São Bento";
    s.Endereco().Numero = "12";
    s.Endereco().Complemento = "apto 3";
    s.Endereco().Bairro = "Centro";
    s.Endereco().SetCEP("74805100");
    s.Endereco().Cidade = "Goiânia";
    s.Endereco().SetEstado("GO");
}

