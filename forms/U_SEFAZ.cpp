/*
 * Looks up a company's registration by CNPJ and state and turns the reply into a numeric result.
 * ConsultaCNPJ is the core: it calls ConsultaCadastroSefaz, which obtains the reply text and never
 * shows anything but fills a local record, then moves the usable fields into XMLCadastro and the
 * labels. ConsultaNovoCNPJ runs the same lookup as a modal dialog, where B_ProsseguirClick adds
 * the postcode check and B_ConfirmarClick applies the chosen address. XMLCadastro, _Resultado and
 * the Dados of _F_CEP carry the state from one step to the next, so callers read XMLCadastro after
 * the call.
 */
#include "forms/U_SEFAZ.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/NFeComponente.h"
#include "frame/TempoLeitura.h"
#include "frame/Quarion.h"
#include "frame/Rotinas.h"
#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "platform/http/HtmlEntities.h"
#include "platform/http/UrlEncode.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

// The state is chosen from the list; typed characters are ignored.
class TComboUF : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Swallows printable characters, the space included, so neither the base class's search by
    // letter nor its opening of the list on space takes place. Arrows carry no text and Enter's is
    // not printable, so both still reach QComboBox.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
            e->accept();
            return;
        }
        QComboBox::keyPressEvent(e);
    }
};

// The 26 states and the Federal District. The chosen entry's text goes unchanged into the lookup
// as its UF, so an entry must stay the bare two-letter code.
const char* const kUFs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The reply of a single registration is short; longer ones are used but
// never kept.
constexpr int kMaximoCache = 4000;

// Expects eight digits without a dash: the position is counted from 1, so "13010000" becomes
// "13010-000". A dash already present would be doubled. Empty stays empty, which lets
// B_ProsseguirClick recognise a missing postcode.
std::string ComTraco(std::string cep)
{
    if (!cep.empty()) rtl::Insert("-", cep, 6);
    return cep;
}

std::string Decodifica(const std::string& texto) { return http::DecodeHtmlEntities(texto); }

// The city of a municipality code in a state, empty when the table has none.
std::string CidadeDoMunicipio(const std::string& cMun, const std::string& uf)
{
    // The state is part of the condition, so a code combined with another state finds nothing.
    db::TQuery q("Data_Base");
    q.SQL.Add("select descricao from zepra_fin.cidade");
    q.SQL.Add("where codigo_municipio_ibge = :cMun");
    q.SQL.Add("and uf = :UF");
    q.ParamByName("cMun").AsString(cMun);
    q.ParamByName("UF").AsString(uf);
    q.Open();
    return q.IsEmpty() ? std::string() : q.FieldByName("descricao").AsString();
}

// The registration fields of one infCad text. `resposta` is the text the
// city's tags are looked for in; the address only when `enderecos`; the
// postcode as its digits, or as it comes with its dash when `cepComoVem`.
void LeRegistro(const std::string& infCad, const std::string& resposta, bool enderecos, bool cepComoVem,
                TXMLCadastro& r)
{
    auto tag = [&infCad](const char* nome) { return TF_SEFAZ::GetValueTag(nome, infCad); };
    // A missing tag gives an empty text, so each of these fields is overwritten even when the
    // reply leaves it out.
    r.SituacaoCadastro = tag("cSit");
    r.Nome = Decodifica(tag("xNome"));
    r.Fantasia = Decodifica(tag("xFant"));
    r.CNPJ = tag("CNPJ");
    r.IE = tag("IE");
    // Must be read before the city, because CidadeDoMunicipio below searches with r.UF.
    r.UF = tag("UF");
    if (enderecos) {
        r.Endereco = Decodifica(tag("xLgr"));
        const std::string complemento = tag("xCpl");
        // The complement has no field of its own and joins the street: "Rua A" with "Sala 2" gives
        // "Rua A, Sala 2".
        if (!complemento.empty()) r.Endereco += ", " + Decodifica(complemento);
        r.Numero = tag("nro");
        r.Bairro = Decodifica(tag("xBairro"));
        r.Cidade.clear();
        if (TF_SEFAZ::FindString("<xMun>", resposta)) r.Cidade = Decodifica(tag("xMun"));
        // The city's name has precedence; the code is looked up in the database only when the name
        // is missing, empty or a lone dash. This saves a query for replies that already name the
        // city.
        if ((r.Cidade.empty() || r.Cidade == "-") && TF_SEFAZ::FindString("<cMun>", resposta))
            r.Cidade = CidadeDoMunicipio(tag("cMun"), r.UF);
        r.CEP = cepComoVem ? ComTraco(tag("CEP")) : SoNumeros(tag("CEP"));
    }
    r.RegimeApuracao = tag("xRegApur");
    r.CNAE = tag("CNAE");
}

// Copies the registration's own fields only. XML, SituacaoRetorno, MotivoRetorno and
// FalhaComunicacao describe the reply as a whole and are left alone; ConsultaCNPJ has already
// copied the first three.
void CopiaRegistro(const TXMLCadastro& de, TXMLCadastro& para)
{
    para.SituacaoCadastro = de.SituacaoCadastro;
    para.Nome = de.Nome;
    para.Fantasia = de.Fantasia;
    para.CNPJ = de.CNPJ;
    para.IE = de.IE;
    para.Endereco = de.Endereco;
    para.Numero = de.Numero;
    para.Bairro = de.Bairro;
    para.Cidade = de.Cidade;
    para.CEP = de.CEP;
    para.UF = de.UF;
    para.RegimeApuracao = de.RegimeApuracao;
    para.CNAE = de.CNAE;
}

// The customer's registered IE, as digits; empty when there is no customer.
std::string IECliente(const std::string& cnpj)
{
    // Both sides pass through so_numero, so a CNPJ matches whether or not either one is stored or
    // typed with punctuation. The IE comes back in the same form, ready to be compared with the
    // reply's.
    db::TQuery q("Data_Base");
    q.SQL.Add("select zepra.so_numero(c.inscricao_estadual) inscricao_estadual");
    q.SQL.Add("from zepra_fin.cliente c");
    q.SQL.Add("where zepra.so_numero(c.cgc) = zepra.so_numero(:CNPJ)");
    q.ParamByName("CNPJ").AsString(cnpj);
    q.Open();
    return q.IsEmpty() ? std::string() : q.FieldByName("inscricao_estadual").AsString();
}

void GravaCache(const std::string& cnpj, const std::string& uf, const std::string& xml)
{
    db::TBlock b("Data_Base");
    // Housekeeping for all companies. On the 10th at 15:00 it removes rows dated up to the 8th at
    // 00:00, while the lookup accepts rows from the 9th at 15:00, so no row still usable is lost.
    b.Add("delete from ZEPRA.CACHE_CADASTRO where data <= trunc(sysdate()-2)");
    // Removing the pair's earlier row before the insert keeps one row per CNPJ and state, so the
    // lookup cannot meet an older reply beside the new one.
    b.Add("delete from ZEPRA.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF");
    b.Add("insert into ZEPRA.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML)");
    b.ParamByName("pCNPJ").AsString(cnpj);
    b.ParamByName("pUF").AsString(uf);
    b.ParamByName("pXML").AsString(xml);
    b.Execute();
}

} // namespace

TF_SEFAZ::TF_SEFAZ(QObject* owner)
{
    setObjectName("F_SEFAZ");
    setWindowTitle("Consulta Cadastro");
    ui::SetOwner(this, owner);

    auto* topo = new QGridLayout;
    Label_UF = new QLabel("UF", this);
    CB_UF = new TComboUF(this);
    CB_UF->setObjectName("CB_UF");
    for (const char* uf : kUFs)
        CB_UF->addItem(uf);
    CB_UF->setEditable(false);
    L_Documento = new QLabel(this);
    L_Documento->setObjectName("L_Documento");
    E_Documento = new ui::TEdit(this);
    E_Documento->setObjectName("E_Documento");
    E_Documento->setReadOnly(true);
    B_Prosseguir = new QPushButton("&Prosseguir", this);
    B_Prosseguir->setObjectName("B_Prosseguir");
    B_Prosseguir->setAutoDefault(false);
    topo->addWidget(Label_UF, 0, 0);
    topo->addWidget(L_Documento, 0, 1);
    topo->addWidget(CB_UF, 1, 0);
    topo->addWidget(E_Documento, 1, 1);
    topo->addWidget(B_Prosseguir, 1, 2);
    Label_Progresso = new QLabel("Progresso da Consulta:", this);
    L_Progresso = new QLabel(this);
    L_Progresso->setObjectName("L_Progresso");
    L_Progresso->setWordWrap(true);
    topo->addWidget(Label_Progresso, 2, 0, 1, 3);
    topo->addWidget(L_Progresso, 3, 0, 1, 3);

    Panel_Resultado = new ui::TPanel(this);
    Panel_Resultado->setObjectName("Panel_Resultado");
    Panel_Resultado->setFixedHeight(150);
    auto* resultado = new QGridLayout(Panel_Resultado);
    L_nome = new QLabel(Panel_Resultado);
    L_nome->setObjectName("L_nome");
    R_endereco1 = new QRadioButton(Panel_Resultado);
    R_endereco1->setObjectName("R_endereco1");
    // The registration's own address is the initial choice; confirming with it leaves XMLCadastro
    // as the consultation filled it.
    R_endereco1->setChecked(true);
    L_cep = new QLabel(Panel_Resultado);
    L_cep->setObjectName("L_cep");
    R_endereco2 = new QRadioButton(Panel_Resultado);
    R_endereco2->setObjectName("R_endereco2");
    B_Confirmar = new QPushButton("C&onfirmar", Panel_Resultado);
    B_Confirmar->setObjectName("B_Confirmar");
    B_Confirmar->setAutoDefault(false);
    B_Confirmar->setEnabled(false);
    resultado->addWidget(new QLabel("Nome:", Panel_Resultado), 0, 0);
    resultado->addWidget(L_nome, 0, 1);
    resultado->addWidget(new QLabel("Endereço:", Panel_Resultado), 1, 0);
    resultado->addWidget(R_endereco1, 1, 1);
    resultado->addWidget(new QLabel("Endereço referente ao CEP:", Panel_Resultado), 2, 0);
    resultado->addWidget(L_cep, 2, 1);
    resultado->addWidget(R_endereco2, 3, 1);
    resultado->addWidget(B_Confirmar, 4, 1, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(Panel_Resultado);
    layout->addStretch();
    // The form's height follows its panels: hiding the result panel shortens
    // it by the panel's height, showing it gives the full height back.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(560);
    // Measured before FormShow hides the result panel, so it is the full height.
    v_Height = sizeHint().height();

    _F_CEP = new TF_CEP(quarion::Application());

    ui::Connect(B_Prosseguir, &QPushButton::clicked, this, [this] { B_ProsseguirClick(B_Prosseguir); });
    ui::Connect(B_Confirmar, &QPushButton::clicked, this, [this] { B_ConfirmarClick(B_Confirmar); });
}

// The postcode form belongs to the application object, not to this form, so it is deleted here.
// The QPointer reads null if the form has already gone, and deleting null does nothing.
TF_SEFAZ::~TF_SEFAZ() { delete _F_CEP.data(); }

// Returns the text between the first opening and the first closing tag. In "<cStat>111</cStat>"
// the opening tag ends at 7 and the closing one starts at 10, so three characters are taken. An
// opening tag with attributes does not match. A missing tag, an empty element and a closing tag
// that comes first all give an empty text, so callers cannot tell these apart.
std::string TF_SEFAZ::GetValueTag(const std::string& Tag, const std::string& Texto)
{
    const std::string abre = "<" + Tag + ">";
    const std::string fecha = "</" + Tag + ">";
    const std::size_t inicio = Texto.find(abre);
    const std::size_t fim = Texto.find(fecha);
    if (inicio == std::string::npos || fim == std::string::npos) return {};
    const std::size_t de = inicio + abre.size();
    return fim > de ? Texto.substr(de, fim - de) : std::string();
}

bool TF_SEFAZ::FindString(const std::string& Parte, const std::string& Texto)
{
    return Texto.find(Parte) != std::string::npos;
}

// Empties the record before a consultation, so that a reply without a registration leaves no
// fields of the previous company. The communication flag is carried across the reset, and the
// company code is not used.
void TF_SEFAZ::Inicializa(double)
{
    const bool falha = XMLCadastro.FalhaComunicacao;
    XMLCadastro = TXMLCadastro{};
    XMLCadastro.FalhaComunicacao = falha;
    _Resultado = -1;
}

std::string TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case tdIE: return "IE";
    case tdCPF: return "CPF";
    case tdCNPJ: break;
    }
    // Reached for tdCNPJ. The switch has no default, so a compiler can warn when a new document
    // type is left without a case.
    return "CNPJ";
}

void TF_SEFAZ::Progresso(const std::string& texto)
{
    L_Progresso->setText(QString::fromStdString(texto));
    // Painted now: the consultation blocks the screen until it ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Fills Retorno with the reply and its first registration. Failures of the two queries at the
// start are raised to the caller; from the try block on, a standard exception becomes an empty
// SituacaoRetorno with its text in MotivoRetorno.
void TF_SEFAZ::ConsultaCadastroSefaz(const std::string& CNPJ, const std::string& UF, TXMLCadastro& Retorno)
{
    Retorno.FalhaComunicacao = false;

    db::TQuery parametros("Data_Base");
    parametros.SQL.Add("select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, "
                       "p.mensageiro, P.CAMINHO_CERTIFICADO as CaminhoCertificado, "
                       "P.SENHA_CERTIFICADO as SenhaCertificado, E.UF, e.codigo_empresa");
    parametros.SQL.Add("from zepra_fis.empresa e, zepra_nfe.parametros p");
    parametros.SQL.Add("where e.codigo_empresa = p.codigo_empresa");
    parametros.SQL.Add("and e.codigo_empresa = pkg_zepra.get_empresa()");
    parametros.Open();
    // Without settings there is no server to ask. The empty SituacaoRetorno makes ConsultaCNPJ
    // answer -1, and the reason is shown as progress text.
    if (parametros.IsEmpty()) {
        Retorno.SituacaoCadastro.clear();
        Retorno.SituacaoRetorno.clear();
        Retorno.MotivoRetorno = "Parametros NFE não configurado para a empresa";
        return;
    }
    auto campo = [&parametros](const char* nome) { return parametros.FieldByName(nome).AsString(); };
    const std::string cnpjEmpresa = campo("cnpj");
    const std::string host = campo("edoc_host");
    const std::string porta = campo("edoc_porta");
    const std::string grupo = campo("edoc_grupo");
    const std::string mensageiro = campo("mensageiro");

    const std::string base = rtl::Copy(rtl::Trim(host), 1, 4) != "http" ? "http://" + host + ":" + porta
                                                                        : host + ":" + porta;

    db::TQuery cache("Data_Base");
    cache.SQL.Add("select xml from ZEPRA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate() - 1)");
    cache.ParamByName("pCNPJ").AsString(CNPJ);
    cache.ParamByName("pUF").AsString(UF);
    cache.Open();
    std::string emCache = cache.IsEmpty() ? std::string() : cache.FieldByName("xml").AsString();
    // A stored text without cStat could not be evaluated below, so it counts as absent and the
    // service is asked again.
    if (GetValueTag("cStat", emCache).empty()) emCache.clear();

    if (mensageiro == "M") {
        // The client outlives the call, so the previous request's headers are dropped before this
        // company's are set.
        HTTPCliente.ClearRequest();
        HTTPCliente.SetHeader("encode", "true");
        HTTPCliente.SetHeader("cnpj", cnpjEmpresa);
        HTTPCliente.SetHeader("grupo", grupo);
        HTTPCliente.SetBasicAuthentication(campo("edoc_usuario"), campo("edoc_senha"));
        HTTPCliente.SetReadTimeout(TempoLeituraServicos());
    }

    try {
        // A cached reply skips both the request and GravaCache, so using it does not extend its
        // life; it is then parsed exactly like a fresh one.
        if (!emCache.empty()) {
            Retorno.XML = emCache;
        } else {
            // "N" selects the component and every other value the manager's HTTP interface.
            // Headers and credentials are prepared above for "M" alone.
            if (mensageiro != "N") {
                // Every value is encoded: a group or a CNPJ typed with '&' or
                // blanks must not change the query the manager reads.
                const std::string url = base + "/ManagerAPIWeb/nfe/conscad?grupo=" + http::UrlEncode(grupo) +
                                        "&cnpj=" + http::UrlEncode(cnpjEmpresa) +
                                        "&CNPJConsCad=" + http::UrlEncode(CNPJ) + "&UF=" + http::UrlEncode(UF);
                Retorno.XML = HTTPCliente.Get(url).Body;
            } else {
                std::unique_ptr<TNFeComponente> nfe = CriaNFeComponente();
                nfe->ModoDiagnostico = false;
                nfe->AtualizarServidores = false;
                const QString configuracao = QCoreApplication::applicationDirPath() + "/nfeConfig.ini";
                // The company's data and certificate are handed over only after the configuration
                // file has been loaded; without that file both steps are skipped.
                if (QFileInfo::exists(configuracao)) {
                    nfe->CarregarConfiguracao(configuracao.toStdString());
                    nfe->Configurar(cnpjEmpresa, campo("UF"), campo("CaminhoCertificado"),
                                    campo("SenhaCertificado"));
                }
                // Marks the communication failure before raising again. The outer handler turns
                // the exception into MotivoRetorno but leaves the flag, from which ConsultaCNPJ
                // makes result 9.
                try {
                    Retorno.XML = nfe->ConsultarCadastro(CNPJ, "CNPJ", UF);
                } catch (const std::exception& e) {
                    Retorno.FalhaComunicacao = true;
                    throw rtl::Exception("Falha ao Consultar Cliente " + std::string(e.what()));
                }
            }
            // Only a reply that passes the same cStat test as on reading is stored, so error texts
            // are asked for again next time. The code's value does not matter.
            if (rtl::Length(Retorno.XML) <= kMaximoCache && !GetValueTag("cStat", Retorno.XML).empty())
                GravaCache(CNPJ, UF, Retorno.XML);
        }

        // An error arrives as plain text in the reply, not as an exception, so it has to be
        // recognised by its markers before any tag is read.
        if (FindString("EXCEPTION", Retorno.XML) || FindString("EspdManNFeException", Retorno.XML)) {
            Retorno.SituacaoCadastro.clear();
            Retorno.SituacaoRetorno.clear();
            std::string motivo = Retorno.XML;
            // The longer marker must go first. Case is ignored, so removing "EXCEPTION" first
            // would cut the end off "EspdManNFeException" and leave "EspdManNFe" in the message.
            // In this order "EspdManNFeException;Falha" ends as "Falha".
            for (const char* marca : {"EspdManNFeException", "EXCEPTION"})
                motivo = rtl::StringReplace(motivo, marca, "", rtl::rfReplaceAll | rtl::rfIgnoreCase);
            for (const char* sinal : {"|", ";"})
                motivo = rtl::StringReplace(motivo, sinal, "", rtl::rfReplaceAll);
            Retorno.MotivoRetorno = motivo;
        } else {
            Retorno.SituacaoRetorno = GetValueTag("cStat", Retorno.XML);
            Retorno.MotivoRetorno = GetValueTag("xMotivo", Retorno.XML);
            // Reads the first infCad only, with the postcode reduced to digits. When the reply
            // holds several, ConsultaCNPJ goes through them again one by one.
            LeRegistro(GetValueTag("infCad", Retorno.XML), Retorno.XML, true, false, Retorno);
        }
    } catch (const std::exception& e) {
        Retorno.SituacaoCadastro.clear();
        Retorno.SituacaoRetorno.clear();
        Retorno.MotivoRetorno = e.what();
    }
}

void TF_SEFAZ::MostraRegistro()
{
    const TXMLCadastro& x = XMLCadastro;
    L_nome->setText(QString::fromStdString(x.Nome));
    R_endereco1->setText(
        QString::fromStdString(x.Endereco + " " + x.Numero + " " + x.Bairro + " " + x.Cidade + "-" + x.UF));
    L_cep->setText(QString::fromStdString(x.CEP));
}

// Raises nothing from the lookup itself: its failures end as codes. It also works while the dialog
// is not shown, because the labels it writes exist from the constructor on.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF)
{
    Progresso("Incializando variáveis de ambiente");
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    Progresso("Manager eDoc Consultando Sefaz");

    // The reply is collected apart from XMLCadastro. For a code other than 111 or 112 only its
    // text, code and reason are passed on, and the registration fields stay empty.
    TXMLCadastro retorno;
    try {
        ConsultaCadastroSefaz(CNPJ, UF, retorno);
        XMLCadastro.XML = retorno.XML;
        XMLCadastro.SituacaoRetorno = retorno.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = retorno.MotivoRetorno;
        Progresso("Analisando retorno");
        Progresso("Retorno: " + retorno.SituacaoRetorno + " - " + retorno.MotivoRetorno);
    } catch (...) {
        // The emptied code matches neither branch below, so the result stays -1.
        retorno.SituacaoRetorno.clear();
        XMLCadastro.SituacaoRetorno.clear();
        Progresso("Conexão com eDoc falhou");
    }

    int resultado = -1;
    // The lookups answer with a code and raise nothing; a database failure
    // while reading the registrations is no usable answer.
    try {
        // One registration, already parsed. Its postcode is digits only at this point, so the dash
        // can be added. SituacaoCadastro "1" gives 0, anything else, an absent value included,
        // gives 1.
        if (retorno.SituacaoRetorno == "111") {
            CopiaRegistro(retorno, XMLCadastro);
            XMLCadastro.CEP = ComTraco(XMLCadastro.CEP);
            MostraRegistro();
            resultado = XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
        } else if (retorno.SituacaoRetorno == "112") {
            const std::string ieCliente = IECliente(CNPJ);
            const std::string& xml = retorno.XML;
            const std::string abre = "<infCad>", fecha = "</infCad>";
            std::size_t de = 0;
            for (;;) {
                const std::size_t inicio = xml.find(abre, de);
                if (inicio == std::string::npos) break;
                const std::size_t fim = xml.find(fecha, inicio);
                if (fim == std::string::npos) break;
                // Moving past the closing tag makes every pass advance and the search end.
                de = fim + fecha.size();
                // Each registration is cut out before parsing, because GetValueTag takes the first
                // match and would otherwise return the first registration's values every time.
                const std::string elemento = xml.substr(inicio, de - inicio);
                // The element serves as both texts, so the city's tags count only if this
                // registration has them. The postcode gets its dash here, unlike in the single
                // case.
                LeRegistro(elemento, elemento, FindString("<ender>", elemento), true, XMLCadastro);
                MostraRegistro();
                resultado = XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
                if (XMLCadastro.IE == ieCliente || XMLCadastro.SituacaoCadastro == "1") break;
            }
        }
    } catch (...) {
        // Discards a result set by an earlier pass of the loop.
        resultado = -1;
    }
    // Comes last, because a communication failure leaves an empty code and would otherwise be
    // reported as -1.
    if (retorno.FalhaComunicacao) resultado = 9;
    return resultado;
}

// The type and document must be set before the dialog opens, since FormShow displays them. The
// return value is the consultation's code, not the dialog's modal result; closing without
// consulting gives -1.
int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ)
{
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    _Resultado = -1;
    ui::ShowModal(*this);
    return _Resultado;
}

void TF_SEFAZ::FormShow(QObject* Sender)
{
    ui::TForm::FormShow(Sender);
    _Resultado = -1;
    L_Documento->setText(QString::fromStdString(NomeDocumento()));
    E_Documento->setText(QString::fromStdString(_Documento));
    L_Progresso->setText("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".");
    // Adding the entries had selected the first one; clearing it keeps a state from being
    // preselected.
    CB_UF->setCurrentIndex(-1);
    Panel_Resultado->hide();
}

void TF_SEFAZ::B_ProsseguirClick(QObject*)
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, CB_UF->currentText().toStdString());
    // Without a registration there is no postcode to check. Without a postcode the registration's
    // result stands and the service is not called.
    if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.empty()) {
        Progresso("Validando CEP...");
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
        // The registration itself is still usable, so 3 shows the panel, with only its own address
        // on offer.
        case -1:
            Progresso("CEP não encontrado!");
            R_endereco2->setText("CEP não encontrado!");
            R_endereco2->setEnabled(false);
            _Resultado = 3;
            break;
        case 0: {
            const TDadosCEP& d = _F_CEP->Dados;
            Progresso("Escolha o endereço e clique em \"Confirmar\".");
            R_endereco2->setText(QString::fromStdString(d.Endereco + " " + d.Bairro + " " + d.Municipio + "-" + d.UF));
            // A postcode found after an unknown one offers its address again.
            R_endereco2->setEnabled(true);
            _Resultado = 0;
            break;
        }
        // This replaces the registration's result, so the panel is not opened and the user is
        // asked about a new consultation instead.
        case 9:
            Progresso("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                      "consultar novamente.");
            _Resultado = 9;
            break;
        // Any other answer of the postcode form leaves the consultation's result unchanged.
        default:
            break;
        }
    }
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        Panel_Resultado->show();
        B_Confirmar->setEnabled(true);
    } else if (_Resultado == -1 || _Resultado == 9) {
        // Yes keeps the dialog open with the focus on the state list; no closes it, and
        // ConsultaNovoCNPJ returns the -1 or 9.
        if (ui::MessageDlg("Deseja efetuar nova consulta?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes)
            CB_UF->setFocus(Qt::OtherFocusReason);
        else
            SetModalResult(ui::mrCancel);
    }
}

void TF_SEFAZ::B_ConfirmarClick(QObject*)
{
    if (R_endereco2->isChecked()) {
        // Dados still holds the last postcode lookup, the one whose address R_endereco2 shows.
        const TDadosCEP& d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        // The number belonged to the registration's street and must not be attached to the other
        // one. The postcode stays, as it was the key of the lookup.
        XMLCadastro.Numero.clear();
    }
    SetModalResult(ui::mrOk);
}
