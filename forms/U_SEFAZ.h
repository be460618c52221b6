#pragma once
// The taxpayer registry consultation ("Consulta Cadastro"): a company's
// registration in a state, from a one-day cache, the NF-e manager's HTTP
// interface or the NF-e component, read into XMLCadastro; as a dialog it
// checks the registration's postcode and lets the user pick the address.
// Results: 0 active, 1 not active, -1 no usable answer, 9 communication
// failure, 3 (dialog) postcode unknown to the postcode service.
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "forms/U_CEP.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

struct TXMLCadastro {
    std::string XML;
    std::string SituacaoRetorno;
    std::string MotivoRetorno;
    std::string SituacaoCadastro;
    std::string Nome;
    std::string Fantasia;
    std::string CNPJ;
    std::string IE;
    std::string Endereco;
    std::string Numero;
    std::string Bairro;
    std::string Cidade;
    std::string CEP;
    std::string UF;
    std::string RegimeApuracao;
    std::string CNAE;
    bool FalhaComunicacao = false;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

class TF_SEFAZ : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QObject* owner);
    ~TF_SEFAZ() override;

    QLabel* Label_UF;
    QComboBox* CB_UF;
    QLabel* L_Documento;
    ui::TEdit* E_Documento;
    QPushButton* B_Prosseguir;
    QLabel* Label_Progresso;
    QLabel* L_Progresso;
    ui::TPanel* Panel_Resultado;
    QLabel* L_nome;
    QRadioButton* R_endereco1;
    QLabel* L_cep;
    QRadioButton* R_endereco2;
    QPushButton* B_Confirmar;

    TXMLCadastro XMLCadastro;
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    std::string _Documento;
    int _Resultado = -1;
    QPointer<TF_CEP> _F_CEP;
    int v_Height = 0;
    // The manager's client; keeps its headers and credentials between
    // consultations.
    http::THttpClient HTTPCliente;

    int ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF);
    int ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ);
    void ConsultaCadastroSefaz(const std::string& CNPJ, const std::string& UF, TXMLCadastro& Retorno);
    static std::string GetValueTag(const std::string& Tag, const std::string& Texto);
    static bool FindString(const std::string& Parte, const std::string& Texto);
    void Inicializa(double CodigoEmpresa);
    std::string NomeDocumento() const;

    void FormShow(QObject* Sender) override;
    virtual void B_ProsseguirClick(QObject* Sender);
    virtual void B_ConfirmarClick(QObject* Sender);

private:
    void Progresso(const std::string& texto);
    void MostraRegistro();
};
