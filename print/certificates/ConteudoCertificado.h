#pragma once
// What the certificate and guide layouts print besides the item rows: the
// pieces of their footers, read from the certificate form, its item query's
// current row, the plant-company form and the configuration. One place for
// each rule, shared by the form's footer routines and the layouts' own ones.
#include <QLineEdit>

#include <string>

#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/rtl/Variant.h"
#include "print/component/Page.h"

namespace certificados {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Pitches of the layouts (style bits of ImpF).
constexpr int k17cpi = printgrid::Cpi17;
constexpr int k10cpi = printgrid::Cpi10;

// What the footer routines of the form read: the form itself.
struct ContextoForm {
    Form& form;
};

std::string Texto(const QLineEdit& edit);
// A column of the current row of Q_Relatorio (Null on an empty query).
rtl::Variant Campo(Form& form, const char* nome);
std::string CampoTexto(Form& form, const char* nome);

// D: the company prints the plant's own data (IMPRIME_DADOS_CERTIFICADO = 1).
bool ImprimeDados(Form& form);
// M: the configuration's calculo_faturamento is "METODO_C"; read anew at
// every call, a Null is not M.
bool MetodoC();

// edGrau1, a blank and edGrau2.
std::string Graus(Form& form);
// The seal time as time text ("hh:nn:ss"; midnight when none was given).
std::string HoraLacre(Form& form);
bool LacreInformado(Form& form);
// edMeioTransporte, with "Rodoviário - " before it under D.
std::string TransporteRodoviario(Form& form);
// The transport text of the summary layouts: "RODOVIARIO", the means and the
// plate under D; otherwise the means and, when a plate is given, the plate
// after the means (or after "RODOVIARIO" when no means is given).
std::string TransporteResumo(Form& form);
// ESTABELECIMENTO_ORIGEM, "- S.I.F " and the typed inspection number.
std::string Origem(Form& form);
// MARCA, " - S.I.F " and SIF.
std::string MarcaSif(Form& form);
// MARCA when its trimmed text is not empty, else padrao (no padrao: MARCA
// unchanged).
std::string Marca(Form& form, const char* padrao = nullptr);
// CIDADE right-aligned in 24, then ",".
std::string CidadeVirgula(Form& form);
// The plant-company form's CIDADE and NOME_EMPRESA.
std::string CidadePlanta();
std::string NomePlanta();

// The parts of a date as the footers print them.
struct PartesData {
    std::string dia;    // "DD"
    int mes = 0;        // for MesExtenso or NomeMes
    std::string ano2;   // "YY"
    std::string ano4;   // "YYYY"
};
PartesData Partes(rtl::TDateTime data);
PartesData Hoje();

} // namespace certificados
