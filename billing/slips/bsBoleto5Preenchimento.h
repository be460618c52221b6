#pragma once
// The fill of the common slip layout, step by step, for the fills of the
// layouts of their own to change only the steps in which they differ.
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

class TPreenchimentoBoleto {
public:
    TPreenchimentoBoleto(TbsTitulo& ATitulo, TBoleto& ABoleto);
    virtual ~TPreenchimentoBoleto() = default;
    TPreenchimentoBoleto(const TPreenchimentoBoleto&) = delete;
    TPreenchimentoBoleto& operator=(const TPreenchimentoBoleto&) = delete;

    void Executar();

protected:
    report::TReportItem& E(const std::string& nome) { return b_.Elemento(nome); }
    report::TReportItem& E(const char* base, TParteBoleto p) { return b_.Elemento(NomeNaParte(base, p)); }

    // The printed nosso número carries its check digit.
    virtual bool ImprimeDigito() const;
    // The lines that correspondent "320" adds to the instructions.
    virtual std::vector<std::string> LinhasCorrespondente320() const;
    virtual std::string Titulo() const;
    // After the report's title, before the first part.
    virtual void AntesDasPartes() {}
    // The part's bank-name text and logo images.
    virtual void Logo(TParteBoleto p);
    virtual std::string LegendaLocalPagamento(TParteBoleto p);
    virtual std::string NomeCedente(TParteBoleto p) const;
    virtual void Endereco(TParteBoleto p);
    virtual void Cip(TParteBoleto p);
    virtual std::string LegendaInstrucoes(TParteBoleto p) const;
    virtual void QrCode(TParteBoleto p);
    virtual void CabecalhoRecibo();
    // The layout's own cells of a full part, after the common ones.
    virtual void Proprias(TParteBoleto /*p*/) {}

    // The beneficiary's address line shown, or emptied and hidden, with the
    // name and its caption placed for it.
    void PosicionarEndereco(TParteBoleto p, bool mostra);
    // Every logo image of the part emptied and hidden but those of the bank,
    // which keep their pictures.
    void SoLogoDoBanco(TParteBoleto p);

    TbsTitulo& t_;
    TBoleto& b_;
    const TbsContaBancaria& conta_;
    const std::string banco_;
    const std::string correspondente_;

private:
    struct Textos {
        std::string agenciaCodigoCedente, nossoNumero, carteira, especie, usoBanco, cip;
    };

    void PrepararTextos();
    void PerguntarARegra();
    void MontarInstrucoes();
    void Cabecalho(TParteBoleto p);
    std::string Codigo(TParteBoleto p) const;
    void Entrega();
    void CelulasD(TParteBoleto p);
    void Cheia(TParteBoleto p);
    void Valores(TParteBoleto p);
    void Sacado(TParteBoleto p);
    void Avalista(TParteBoleto p);

    Textos textos_;
    std::vector<std::string> instrucoes_;
    QImage qrCode_;
};
