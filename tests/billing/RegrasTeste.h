/*
 * Stands in for real banks with small rule classes, each publishing a table that ties operation
 * names to its methods. The objects at the end register the classes by name as the program starts,
 * so a title or batch that carries one of these bank codes can reach its class by name and then
 * the operation by name. What a class leaves out of its table is as much a part of the tests as
 * what it does. A common base keeps the count of living instances, and a common exception marks
 * the failures that the rules raise themselves.
 */
#pragma once
// Bank rules of the tests, under codes that no bank uses:
//   990  every operation and one more: the free field is NossoNumero fitted to 25 digits,
//        the remittance one line per title, the return one title per "1"
//        line (a line "E" raises after the titles before it were added);
//   991  the banks that answer false to both files (its return adds a
//        title first, which must not reach the batch);
//   992  every operation raises FalhaDaRegra;
//   993  only GetNomeBanco;
//   994  no operation at all.
// Every instance is counted while it lives.
#include <stdexcept>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/SysUtils.h"

// One counter for the whole program, because an inline variable is shared by every source file
// that includes the header. It is a plain int, so rules should be created and destroyed on one
// thread while it is being checked.
inline int gRegrasVivas = 0;

// A type of its own lets a test tell a failure raised inside a rule from the component's own
// errors. The inherited constructors take the message, which what() gives back.
struct FalhaDaRegra : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RegraContada : public TbsRegraBanco {
public:
    RegraContada() { ++gRegrasVivas; }
    ~RegraContada() override { --gRegrasVivas; }
};

class TbsBanco990 : public RegraContada {
public:
    const TbsOperacoes& Operacoes() const override
    {
        // Built on the first call and kept until the program ends, so the reference returned stays
        // valid after the rule object is gone, and all instances share it.
        static const TbsOperacoes tabela = TbsTabelaOperacoes<TbsBanco990>()
                                               .Com("GetNomeBanco", &TbsBanco990::GetNomeBanco)
                                               .Com("CalcularDigitoNossoNumero", &TbsBanco990::CalcularDigitoNossoNumero)
                                               .Com("GetCampoLivreCodigoBarra", &TbsBanco990::GetCampoLivreCodigoBarra)
                                               .Com("FormatarBoleto", &TbsBanco990::FormatarBoleto)
                                               .Com("GerarRemessa", &TbsBanco990::GerarRemessa)
                                               .Com("LerRetorno", &TbsBanco990::LerRetorno)
                                               .Com("DataJuliano", &TbsBanco990::DataJuliano)
                                               .Tabela();
        return tabela;
    }
    std::string GetNomeBanco() const { return "Banco de Ensaio São João"; }
    void FormatarBoleto(const TbsTitulo& t, std::string& agenciaCodigo, std::string& nossoNumero, std::string&,
                        std::string& especie, std::string&) const
    {
        // Only three of the output texts are written; the two unnamed ones keep what the caller
        // put there.
        agenciaCodigo = AjustarTexto(t.Cedente().ContaBancaria().CodigoAgencia, 4, false, '0');
        // Appends to the text received instead of replacing it: "12345678" with Carteira "09"
        // leaves as "12345678/09".
        nossoNumero += "/" + t.Carteira;
        especie = "DM";
    }
    // One more operation, which the component never calls.
    std::string DataJuliano(const TbsTitulo& t) const { return "J" + t.DataJuliana; }
    std::string CalcularDigitoNossoNumero(const TbsTitulo& t) const
    {
        return CalcularModulo11(AjustarTexto(t.NossoNumero, 8, false, '0'), 9, false);
    }
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& t) const { return AjustarTexto(t.NossoNumero, 25, false, '0'); }
    bool GerarRemessa(TbsCobranca& c, std::vector<std::string>& linhas) const
    {
        // With file number 42 the first line is "0REMESSA 42 AÇÃO"; its accents make any change of
        // encoding on the way to the file visible.
        linhas.push_back("0REMESSA " + std::to_string(c.NumeroArquivo) + " AÇÃO");
        for (int i = 0; i < c.Titulos().Count(); ++i)
            linhas.push_back("1" + c.Titulos()[i].NossoNumero + " " + c.Titulos()[i].Sacado().Nome);
        linhas.push_back("9");
        return true;
    }
    bool LerRetorno(TbsCobranca& c, const std::vector<std::string>& linhas) const
    {
        // Set before any line is looked at, so the batch received here is already changed when a
        // later "E" line raises.
        c.NumeroArquivo = 77;
        c.DataArquivo = rtl::EncodeDate(2026, 3, 9);
        // Starts at the second line because the first is the header; with no lines or only the
        // header it succeeds and adds no title.
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            // rfind with position 0 tests only the start of the line. The message counts lines
            // from 1, so index 2 is reported as "linha 3".
            if (linhas[i].rfind("E", 0) == 0)
                throw FalhaDaRegra("registro inválido na linha " + std::to_string(i + 1));
            if (linhas[i].rfind("1", 0) != 0)
                continue;
            TbsTitulo t;
            // Columns count from 1: the number is in 2 to 21 and the name in 22 to 61.
            // GerarRemessa separates them with a single blank instead, so its lines can't be fed
            // back here as they are.
            t.NossoNumero = rtl::Trim(rtl::Copy(linhas[i], 2, 20));
            t.Sacado().Nome = rtl::Trim(rtl::Copy(linhas[i], 22, 40));
            t.TipoOcorrencia = toRetornoLiquidado;
            c.Titulos().Add(t);
        }
        return true;
    }
};

class TbsBanco991 : public RegraContada {
public:
    const TbsOperacoes& Operacoes() const override
    {
        static const TbsOperacoes tabela = TbsTabelaOperacoes<TbsBanco991>()
                                               .Com("GetNomeBanco", &TbsBanco991::GetNomeBanco)
                                               .Com("GerarRemessa", &TbsBanco991::GerarRemessa)
                                               .Com("LerRetorno", &TbsBanco991::LerRetorno)
                                               .Tabela();
        return tabela;
    }
    std::string GetNomeBanco() const { return "Banco que recusa"; }
    bool GerarRemessa(TbsCobranca&, std::vector<std::string>& linhas) const
    {
        // The line is added before the refusal, so the caller holds text that must not end up in a
        // file.
        linhas.push_back("nada");
        return false;
    }
    bool LerRetorno(TbsCobranca& c, const std::vector<std::string>&) const
    {
        TbsTitulo t;
        t.NossoNumero = "parcial";
        c.Titulos().Add(t);
        c.NumeroArquivo = 5;
        return false;
    }
};

class TbsBanco992 : public RegraContada {
public:
    const TbsOperacoes& Operacoes() const override
    {
        static const TbsOperacoes tabela = TbsTabelaOperacoes<TbsBanco992>()
                                               .Com("GetNomeBanco", &TbsBanco992::GetNomeBanco)
                                               .Com("CalcularDigitoNossoNumero", &TbsBanco992::Texto)
                                               .Com("GetCampoLivreCodigoBarra", &TbsBanco992::Texto)
                                               .Com("GerarRemessa", &TbsBanco992::GerarRemessa)
                                               .Com("LerRetorno", &TbsBanco992::LerRetorno)
                                               .Tabela();
        return tabela;
    }
    std::string GetNomeBanco() const { throw FalhaDaRegra("nome"); }
    // Serves two entries of the table, since both operations have this signature; either one fails
    // with the same message.
    std::string Texto(const TbsTitulo&) const { throw FalhaDaRegra("título"); }
    bool GerarRemessa(TbsCobranca&, std::vector<std::string>& linhas) const
    {
        // Raises with a line already added, so the failure comes halfway through the output.
        linhas.push_back("meia linha");
        throw FalhaDaRegra("remessa");
    }
    bool LerRetorno(TbsCobranca&, const std::vector<std::string>&) const { throw FalhaDaRegra("retorno"); }
};

class TbsBanco993 : public RegraContada {
public:
    const TbsOperacoes& Operacoes() const override
    {
        static const TbsOperacoes tabela =
            TbsTabelaOperacoes<TbsBanco993>().Com("GetNomeBanco", &TbsBanco993::GetNomeBanco).Tabela();
        return tabela;
    }
    std::string GetNomeBanco() const { return "Só o nome"; }
};

class TbsBanco994 : public RegraContada {
public:
    const TbsOperacoes& Operacoes() const override
    {
        static const TbsOperacoes tabela;
        return tabela;
    }
};

// Being inline, each object exists once in the program however many files include the header, so a
// class is registered once. The text must be the class name made of "TbsBanco" and the bank's
// code.
inline const TbsRegistroRegra<TbsBanco990> gRegistro990("TbsBanco990");
inline const TbsRegistroRegra<TbsBanco991> gRegistro991("TbsBanco991");
inline const TbsRegistroRegra<TbsBanco992> gRegistro992("TbsBanco992");
inline const TbsRegistroRegra<TbsBanco993> gRegistro993("TbsBanco993");
inline const TbsRegistroRegra<TbsBanco994> gRegistro994("TbsBanco994");
