// zepra-host's sanitary certificates and transit guides: the host builds its
// stand-alone invoice form, its plant-company form and the certificate form
// from the command line, and for each invoice key opens the job on the
// certificate form's PrintGrid1, calls the entry point with the address of
// its form variable and closes the job to the chosen output.
//
//   zepra-host --key 20001 --set edMeioTransporte=CAMINHÃO --set edPlaca=ABC1D23
//              --output dump ex_impressao_certificado_sanitario_tolvec
//
// Form values (--set NAME=VALUE), named after the form's components and
// fields: edSerie, edGrau1, edGrau2, edVias, AdrockDateTimeEdit3 (HH:MM),
// edNumeroLacre, edtEstabelecimentoOrigem, edMeioTransporte, edPlaca, Memo1,
// EdtSif, DeslocamentoColuna, TipoLayoutGuia, PrimeiroConsignatario,
// PrimeiroDestino. Unset edits keep the company's certificate defaults.
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/EntryKinds.h"
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/U_Empresa_Certificado.h"
#include "contract/U_Nota_Avulsa.h"
#include "contract/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using host::Fail;

bool IsGuide(const std::string& entry)
{
    return rtl::LowerCase(entry).find("guia") != std::string::npos;
}

int Integer(const std::string& name, const std::string& value)
{
    int n = 0;
    if (!rtl::TryStrToInt(value, n))
        Fail("--set " + name + " needs a whole number, not \"" + value + "\"");
    return n;
}

void SetText(ui::TEdit* edit, const std::string& value)
{
    edit->setText(QString::fromStdString(value));
}

using Setter = std::function<void(Form&, const std::string& name, const std::string& value)>;

const std::map<std::string, Setter>& Setters()
{
    static const std::map<std::string, Setter> setters = {
        {"edSerie", [](Form& f, auto&, auto& v) { SetText(f.edSerie, v); }},
        {"edGrau1", [](Form& f, auto&, auto& v) { SetText(f.edGrau1, v); }},
        {"edGrau2", [](Form& f, auto&, auto& v) { SetText(f.edGrau2, v); }},
        {"edVias", [](Form& f, auto& n, auto& v) { f.edVias->setValue(Integer(n, v)); }},
        {"AdrockDateTimeEdit3",
         [](Form& f, auto& n, auto& v) {
             const QTime t = QTime::fromString(QString::fromStdString(v), "HH:mm");
             if (!t.isValid())
                 Fail("--set " + n + " needs a time as HH:MM, not \"" + v + "\"");
             f.AdrockDateTimeEdit3->setTime(t);
         }},
        {"edNumeroLacre", [](Form& f, auto&, auto& v) { SetText(f.edNumeroLacre, v); }},
        {"edtEstabelecimentoOrigem", [](Form& f, auto&, auto& v) { SetText(f.edtEstabelecimentoOrigem, v); }},
        {"edMeioTransporte", [](Form& f, auto&, auto& v) { SetText(f.edMeioTransporte, v); }},
        {"edPlaca", [](Form& f, auto&, auto& v) { SetText(f.edPlaca, v); }},
        {"Memo1", [](Form& f, auto&, auto& v) { f.Memo1->SetText(v); }},
        {"EdtSif", [](Form& f, auto&, auto& v) { SetText(f.EdtSif, v); }},
        {"DeslocamentoColuna", [](Form& f, auto& n, auto& v) { f.DeslocamentoColuna = Integer(n, v); }},
        {"TipoLayoutGuia", [](Form& f, auto& n, auto& v) { f.TipoLayoutGuia = Integer(n, v); }},
        {"PrimeiroConsignatario", [](Form& f, auto&, auto& v) { f.PrimeiroConsignatario = v; }},
        {"PrimeiroDestino", [](Form& f, auto&, auto& v) { f.PrimeiroDestino = v; }},
    };
    return setters;
}

// The company's defaults of series, degrees and copies, when it has them.
void ApplyDefaults(Form& f, double empresa)
{
    db::TQuery& q = f.Q_Parametro_Impressao;
    q.Close();
    q.ParamByName("CODIGO_EMPRESA").AsFloat(empresa);
    q.Open();
    if (q.IsEmpty())
        return;
    SetText(f.edSerie, q.FieldByName("SERIE").AsString());
    SetText(f.edGrau1, q.FieldByName("GRAUS").AsString());
    f.edVias->setValue(int(q.FieldByName("VIAS").AsInteger()));
}

void ApplySettings(Form& f, const host::Options& o)
{
    for (const auto& [name, value] : o.settings) {
        auto setter = Setters().find(name);
        if (setter == Setters().end())
            Fail("the certificate form has no value " + name);
        setter->second(f, name, value);
    }
}

void Reopen(db::TQuery& q, const char* param, double value)
{
    q.Close();
    q.ParamByName(param).AsFloat(value);
    q.Open();
}

void Locate(db::TQuery& q, const char* field, double value, const std::string& what)
{
    if (!q.Locate(field, {rtl::Variant(value)}))
        Fail(what);
}

// Positions the host's forms on one invoice, as the host's list does before
// it opens the certificate form.
void Prepare(TF_Nota_Avulsa& notas, TF_Empresa_Certificado& empresas, Form& f, const host::Options& o,
             const std::string& key)
{
    double sequencial = 0;
    if (!rtl::TryStrToFloat(key, sequencial))
        Fail("invoice key " + key + " is not a number");

    db::TQuery nota("Data_Base");
    nota.SQL.Add("SELECT CODIGO_EMPRESA, DATA_EMISSAO FROM ZEPRA_MAT.NOTA_SAIDA");
    nota.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND ORIGEM = 'M' AND SITUACAO = 'I'");
    nota.ParamByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(sequencial);
    nota.Open();
    if (nota.IsEmpty())
        Fail("invoice " + key + " is no printed stand-alone invoice");
    const double empresa = nota.FieldByName("CODIGO_EMPRESA").AsFloat();
    const rtl::TDateTime dia = double(std::int64_t(nota.FieldByName("DATA_EMISSAO").AsDateTime()));

    db::TQuery& lista = notas.Q_Nota_Saida;
    lista.Close();
    lista.ParamByName("CODIGO_EMPRESA").AsFloat(empresa);
    lista.ParamByName("DATA_INICIAL").AsDateTime(dia);
    lista.ParamByName("DATA_FINAL").AsDateTime(dia);
    lista.Open();
    Locate(lista, "SEQUENCIAL_NOTA_SAIDA", sequencial, "invoice " + key + " is not in the stand-alone invoice list");

    for (db::TQuery* q : {&notas.Q_Empresa, &empresas.Q_Empresa}) {
        if (!q->Active())
            q->Open();
        Locate(*q, "CODIGO_EMPRESA", empresa, "the invoice's company is not registered");
    }

    ApplyDefaults(f, empresa);
    ApplySettings(f, o);
    f.rgTipoDocumento->SetItemIndex(IsGuide(o.entry) ? 0 : 1);
    f.Diversos = false;
    f.DiversosVerificado = false;
    // The Zanthe guide reads the items of the alternative statement (product
    // code and SIF); a statement re-ordered by the last print starts afresh.
    f.Q_Relatorio.Close();
    f.Q_Relatorio.SQL.SetText(Form::SqlItens(o.entry == "ex_impressao_guia_transito_zanthe"));
    Reopen(f.Q_Relatorio, "NOTA_SAIDA", sequencial);
    Reopen(f.Q_Verifica_Imprime_Dados, "CODIGO_EMPRESA", empresa);
}

int RunCertificate(host::Call& call)
{
    const host::Options& o = call.options;
    if (o.keys.empty())
        Fail(o.entry + " needs the key of the invoice (--key N)");
    host::WriteSelection(call.conn, o.keys, 0);

    // The forms go before the module is released; their globals go with them.
    auto notas = std::make_unique<TF_Nota_Avulsa>();
    auto empresas = std::make_unique<TF_Empresa_Certificado>();
    auto form = std::make_unique<Form>();
    F_Nota_Avulsa = notas.get();
    F_Empresa_Certificado = empresas.get();
    F_Rel_Nota_Avulsa_Certificado_Inspecao = form.get();
    host::ConfigurePrintOutput(form->PrintGrid1, o);

    const auto entry = reinterpret_cast<TImpressaoCertificado>(call.symbol);
    for (const std::string& key : o.keys) {
        Prepare(*notas, *empresas, *form, o, key);
        if (!form->PrintGrid1.Abrir())
            Fail("cannot open the print job");
        // A layout that gives up ends in a silent abort: the job it leaves
        // open goes with the form, unprinted.
        entry(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
        form->PrintGrid1.Fechar();
    }
    return 0;
}

const bool registered = host::RegisterEntryKind({"certificate", host::IsCertificateOrGuide, RunCertificate});

} // namespace
