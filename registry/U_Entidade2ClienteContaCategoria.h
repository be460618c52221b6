#pragma once
// TF_Entidade2ClienteContaCategoria: the customer's account for one order
// category, in one company or (none) the current one, edited on the
// customer form's Q_CategoriaSaida. Made with the customer form, freed with
// it.
#include <string>

#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

// The companies that own at least one account.
inline constexpr const char* kEmpresaComPlano =
    "EXISTS (SELECT 1 FROM ZEPRA_FIS.CONTA_CONTABIL PC WHERE PC.CODIGO_EMPRESA = E.CODIGO_EMPRESA)";

namespace contas {
// A number written into a statement: it comes from a double, never from
// what was typed.
std::string Numero(double v);
// The current company's code.
double Empresa();
} // namespace contas

// The number of customer accounts, of one company unless 0; the message
// when there is none.
void AvisaSemContas(double empresa, const char* mensagem);
// The accounts a customer may be given: last level, released for customers
// and active; alias is the chart's alias in the statement.
std::string CondicaoContaCliente(const std::string& alias);
// The companies of a company's group: the head of each of its rows in the
// branch table, as it or as a branch.
std::string GrupoEmpresa(double empresa);
// The accounts of a company's chart: its own and its head companies'.
std::string AlcancePlano(const std::string& alias, double empresa);
// A type letter of the chart's accounts by name; empty for any other letter.
std::string NomeTipoClassificacao(const std::string& tipo);

class TF_Entidade2ClienteContaCategoria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2ClienteContaCategoria(TPaiContaCategoria& cliente);
    ~TF_Entidade2ClienteContaCategoria() override;

    ui::TDBEdit* DBEdit4; // company
    ui::TSpeedButton* b_pesquisaEmpresa;
    ui::TDBEdit* DBText4;
    ui::TDBEdit* DBEdit1; // order category
    ui::TSpeedButton* SpeedButton1;
    ui::TDBEdit* DBText1;
    ui::TDBEdit* DBEdit2; // account
    ui::TSpeedButton* SpeedButton2;
    ui::TDBEdit* DBText2;
    ui::TDBEdit* DBEdit3; // accounting history
    ui::TSpeedButton* SpeedButton3;
    ui::TDBEdit* DBText3;

    // No customer account anywhere (0) or in the company: the message, and
    // the lookup goes on.
    void VerificaContasDisponiveis(double CodigoEmpresa);
    // The company of the row, the current one when it has none.
    double EmpresaDaLinha() const;
    // The rules a row must pass before it is posted; the first that fails
    // shows its message, takes the focus to its field and aborts silently.
    void VerificaLinha();

    void FormShow(QObject* Sender) override;
    virtual void DBEdit4Exit(QObject* Sender);
    virtual void DBEdit1Exit(QObject* Sender);
    virtual void DBEdit2Exit(QObject* Sender);
    virtual void DBEdit3Exit(QObject* Sender);
    virtual void b_pesquisaEmpresaClick(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton3Click(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::TQuery& Linha() const;
    TPaiContaCategoria& cliente_;
};
