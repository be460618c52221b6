/*
 * Supplies the texts and values that certificates print, taken from the form's edits, the current
 * row of its report query, the plant's own query and today's date. Field values follow the query's
 * cursor, so the caller must have it on the right row first.
 */
#include "print/certificates/ConteudoCertificado.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "contract/U_Empresa_Certificado.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace certificados {

std::string Texto(const QLineEdit& edit)
{
    return edit.text().toStdString();
}

// Keeps the field's own type, so a numeric mask can still be applied; CampoTexto is for plain
// text.
rtl::Variant Campo(Form& form, const char* nome)
{
    return form.Q_Relatorio.FieldByName(nome).AsVariant();
}

std::string CampoTexto(Form& form, const char* nome)
{
    return form.Q_Relatorio.FieldByName(nome).AsString();
}

bool ImprimeDados(Form& form)
{
    return form.Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsFloat() == 1;
}

bool MetodoC()
{
    return LerParametro("calculo_faturamento").AsString() == "METODO_C";
}

std::string Graus(Form& form)
{
    return Texto(*form.edGrau1) + " " + Texto(*form.edGrau2);
}

std::string HoraLacre(Form& form)
{
    return rtl::TimeToStr(HoraDe(*form.AdrockDateTimeEdit3));
}

bool LacreInformado(Form& form)
{
    // Zero is midnight in a TDateTime, so a seal time of 00:00 counts as not given.
    return HoraDe(*form.AdrockDateTimeEdit3) != 0;
}

std::string TransporteRodoviario(Form& form)
{
    return ImprimeDados(form) ? "Rodoviário - " + Texto(*form.edMeioTransporte) : Texto(*form.edMeioTransporte);
}

// For "Truck" and "ABC1234" this gives "RODOVIARIO - Truck - ABC1234" with ImprimeDados and "Truck
// - ABC1234" without. A plate alone gives "RODOVIARIO - ABC1234" either way; with both blank, the
// second case returns an empty text.
std::string TransporteResumo(Form& form)
{
    const std::string meio = Texto(*form.edMeioTransporte);
    const std::string placa = Texto(*form.edPlaca);
    std::string texto;
    if (ImprimeDados(form)) {
        texto = "RODOVIARIO";
        if (!rtl::Trim(meio).empty())
            texto += " - " + meio;
        if (!rtl::Trim(placa).empty())
            texto += " - " + placa;
        return texto;
    }
    if (!rtl::Trim(meio).empty())
        texto = meio;
    if (!rtl::Trim(placa).empty()) {
        if (texto.empty())
            texto = "RODOVIARIO";
        texto += " - " + placa;
    }
    return texto;
}

std::string Origem(Form& form)
{
    return CampoTexto(form, "ESTABELECIMENTO_ORIGEM") + "- S.I.F " + Texto(*form.EdtSif);
}

std::string MarcaSif(Form& form)
{
    return CampoTexto(form, "MARCA") + " - S.I.F " + CampoTexto(form, "SIF");
}

std::string Marca(Form& form, const char* padrao)
{
    const std::string marca = CampoTexto(form, "MARCA");
    // A null padrao means no default: a blank mark is then returned as it is.
    if (padrao && rtl::Trim(marca).empty())
        return padrao;
    return marca;
}

std::string CidadeVirgula(Form& form)
{
    return PreencheEsquerda(CampoTexto(form, "CIDADE"), 24) + ",";
}

std::string CidadePlanta()
{
    // Goes through the global form, which must exist before this is called.
    return F_Empresa_Certificado->Q_Empresa.FieldByName("CIDADE").AsString();
}

std::string NomePlanta()
{
    return F_Empresa_Certificado->Q_Empresa.FieldByName("NOME_EMPRESA").AsString();
}

PartesData Partes(rtl::TDateTime data)
{
    TPartesDataHora p;
    DecompoeDataHora(p, data);
    // 5 March 2007 gives "05", 3, "07" and "2007"; the month stays a number for MesExtenso to
    // name.
    return {rtl::FormatFloat("00", p.Dia), p.Mes, rtl::FormatFloat("00", p.Ano % 100), rtl::IntToStr(p.Ano)};
}

PartesData Hoje()
{
    return Partes(rtl::Date());
}

} // namespace certificados
