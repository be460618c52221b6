/*
 * Fills address fields from a postcode search, warns about a postcode the city tables don't match,
 * and builds a map address from two coordinates. PesquisaNoServico interprets the search result
 * and passes a found address to PreencheDoServico, which also decides which edits stay open for
 * typing.
 */
#include "registry/EnderecoCliente.h"

#include <cmath>

#include "forms/U_CEP.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

void PreencheDoServico(db::TQuery& q, const TDadosCEP& d, const TCamposEndereco& c, bool comCEP)
{
    if (comCEP) q.FieldByName(c.cep).AsString(d.CEP);
    q.FieldByName(c.endereco).AsString(d.Endereco);
    q.FieldByName(c.bairro).AsString(d.Bairro);
    q.FieldByName(c.cidade).AsString(d.Municipio);
    q.FieldByName(c.uf).AsString(d.UF);
    // What the service gave stays as given; what it left out is typed.
    c.editEndereco->setEnabled(d.Endereco.empty());
    Cor(c.editEndereco, d.Endereco.empty());
    c.editBairro->setEnabled(d.Bairro.empty());
    Cor(c.editBairro, d.Bairro.empty());
    c.editNumero->setFocus();
}

void PesquisaNoServico(TF_CEP& servico, db::TQuery& q, const TCamposEndereco& c, bool exterior)
{
    const int r = servico.Pesquisa();
    if (r == -2) return;
    // The row enters edit for a failed search as well as a found address, so the postcode can then
    // be typed by hand. Only the cancelled search above leaves its state alone.
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) q.Edit();
    auto falha = [&c](const char* mensagem, ui::TMsgDlgType icone) {
        ui::MessageDlg(mensagem, icone, {ui::mbOK});
        if (c.editCEP->isEnabled() && c.editCEP->isVisible()) c.editCEP->setFocus();
    };
    if (r == -1) {
        if (!exterior) falha("CEP não encontrado!", ui::mtWarning);
        return;
    }
    if (r != 0) return falha("Falha na Comunicação!", ui::mtError);
    PreencheDoServico(q, servico.Dados, c, true);
}

void AvisaCEPInvalido(const std::string& cep)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP");
    q.SQL.Add(" WHERE C.CODIGO = CEP.CODIGO_CIDADE AND CEP.CEP = :CEP");
    q.ParamByName("CEP").AsString(cep);
    q.Open();
    if (q.IsEmpty()) ui::MessageDlg("CEP Inválido!!", ui::mtWarning, {ui::mbOK});
}

std::optional<QUrl> EnderecoMapa(const std::string& base, const std::string& latitude, const std::string& longitude)
{
    // Only two numbers reach the address, written from their values: pasted
    // text never does.
    auto numero = [](const std::string& t) -> std::optional<double> {
        bool ok = false;
        const double v = QString::fromStdString(rtl::Trim(t)).toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        return v;
    };
    const std::optional<double> lat = numero(latitude), lon = numero(longitude);
    if (!lat || !lon) return std::nullopt;
    // Both conversions use the point as decimal sign whatever the locale: " -23.50 " and "-46.6"
    // give "api=1&query=-23.5,-46.6", while "-23,5" yields no address.
    const QString consulta =
        "api=1&query=" + QString::number(*lat, 'g', 15) + "," + QString::number(*lon, 'g', 15);
    return QUrl(QString::fromStdString(base) + consulta);
}
