#pragma once
// The postcode lookup: one postcode to an address through the postcode
// service, the search dialog by address parts ("Pesquisa CEP"), and the
// local city and postcode tables completed with what the service returns.
// Results: 0 found, -1 not found, 9 failure, -2 search dialog cancelled.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>

#include <memory>
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

struct TDadosCEP {
    double IDCidade = 0;
    std::string CodigoMunicipio;
    std::string CEP; // 99999-999
    std::string Endereco;
    std::string UF;
    std::string Municipio;
    std::string Bairro;
};

class TF_CEP : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_CEP(QObject* owner);
    ~TF_CEP() override;

    QWidget* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TSpeedButton* B_Localizar;
    ui::TPanel* Panel1;
    ui::TEdit* E_UF;
    ui::TEdit* E_Municipio;
    ui::TEdit* E_Endereco;
    ui::TEdit* E_Bairro;
    QSpinBox* SE_Limite;
    // The search results, in memory: Cep, Endereco, Bairro, Municipio, Uf.
    std::unique_ptr<db::TQuery> CDS;
    ui::TDataSource* DS;
    ui::TDBGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction* Localizar1;
    QAction* OK1;
    QAction* Cancela1;
    std::unique_ptr<db::TQuery> Q_Cidade;
    std::unique_ptr<db::TQuery> Q_CEP;

    TDadosCEP Dados;

    // pCEP as 99999-999; never raises.
    int Consulta(const std::string& pCEP);
    // The search dialog, then Consulta of the chosen row's postcode.
    int Pesquisa();
    void Inicializa();
    // Finds or creates the city and the postcode of Dados, on the shared
    // connection and in its transaction, if any.
    void SincronizaTabelas();

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_LocalizarClick(QObject* Sender);
    virtual void DBGrid1DblClick(QObject* Sender);
};
