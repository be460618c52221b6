#pragma once
// TF_PropriedadeRuralDetalhe: one rural property of the customer's entity,
// edited on the customer form's Q_Propriedade list, with its crops,
// plots, partners, tenancy contracts and land registrations, each edited in
// a child form of its own. Made with the customer form and freed with it.
#include <QTabWidget>

#include <vector>

#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

// A tenancy's due date: the day of the server's time plus 12 days for each
// month of validity (as the system counts them, not calendar months).
rtl::TDateTime VencimentoArrendamento(rtl::TDateTime servidor, double validade);

namespace rural {
// An alias as a statement's parameter.
std::string Parametro(const char* alias);
} // namespace rural

// The codes a property's screens look up.
enum class TPesquisaRural { Nenhuma, Estado, Unidade, CEP, PostoColeta, Cultura, Variedade };

// A field of a property's screen: a plain edit (typed in upper case when
// told), a code with its lookup and description, a date, an amount, a 1/0
// box, a memo.
struct TCampoRural {
    enum TTipo { Texto, Codigo, Data, Valor, Caixa, Memo } tipo;
    const char* rotulo;
    const char* campo;
    const char* nome;
    TPesquisaRural pesquisa = TPesquisaRural::Nenhuma;
    const char* descricao = nullptr;
    bool maiusculas = false;
};

// The edits of a screen whose codes are looked up (F3 or the button) and
// described when left.
class TCodigosRurais : public QObject {
public:
    explicit TCodigosRurais(QObject* pai) : QObject(pai) {}
    struct TCodigo {
        ui::TDBEdit* edit;
        ui::TSpeedButton* botao;
        TPesquisaRural pesquisa;
        const char* descricao;
    };
    void Adiciona(const TCodigo& c);
    // The description of the code in the edit; empty when none.
    void Descreve(const TCodigo& c) const;
    void Pesquisa(const TCodigo& c);
    const TCodigo* De(const QObject* edit) const;
    // The postcode left: its check; set by the property form.
    std::function<void(ui::TDBEdit*)> SaiCEP;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<TCodigo> codigos_;
};

// A child form of the property: its fields laid out from a table, bound to
// the property form's query of that child.
class TF_PropriedadeRuralFilho : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_PropriedadeRuralFilho(ui::TDataSource* ds, const char* nome, const char* titulo,
                             std::initializer_list<TCampoRural> campos);
    ~TF_PropriedadeRuralFilho() override;
    // The field's edit, by its name.
    ui::TDBEdit* EditDe(const char* nome) const;
    TCodigosRurais* Codigos;

protected:
    QGridLayout* grade_;
    int linha_ = 0;
};

class TF_PropriedadeRuralCulturaDetalhe : public TF_PropriedadeRuralFilho {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralCulturaDetalhe(ui::TDataSource* ds);
    ui::TDBRadioGroup* RgPlantio;
};
class TF_PropriedadeRuralTalhaoDetalhe : public TF_PropriedadeRuralFilho {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralTalhaoDetalhe(ui::TDataSource* ds);
};
class TF_PropriedadeRuralSocioDetalhe : public TF_PropriedadeRuralFilho {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralSocioDetalhe(ui::TDataSource* ds);
};
class TF_PropriedadeRuralDetalheArrendatario : public TF_PropriedadeRuralFilho {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalheArrendatario(ui::TDataSource* ds);
    // "Validade do Contrato" left: the due date from the server's day.
    virtual void ValidadeExit(QObject* Sender);
};
class TF_PropriedadeRuralDetalheMatricula : public TF_PropriedadeRuralFilho {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalheMatricula(ui::TDataSource* ds);
};

class TF_PropriedadeRuralDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PropriedadeRuralDetalhe(TPaiPropriedade& cliente);
    ~TF_PropriedadeRuralDetalhe() override;

    db::TQuery Q_CulturaSafra, Q_Talhao, Q_Socios, Q_Arrendatario, Q_Matricula;
    db::TUpdateSQL UPD_CulturaSafra, UPD_Talhao, UPD_Socios, UPD_Arrendatario, UPD_Matricula;
    ui::TDataSource *DS_CulturaSafra, *DS_Talhao, *DS_Socios, *DS_Arrendatario, *DS_Matricula;

    QTabWidget* PageControl1;
    QWidget *TabDados, *TabDadosTec, *TabArrend, *TabMatricula, *TabCultura, *TabTalhao, *TabAgronomo, *TabSocios;
    ui::TDBEdit* DBEdit1; // the property's code
    ui::TDBRadioGroup* AdrockDBRadioGroup1; // "Tipo Posse"
    ui::TDBEdit* DBEdit11; // collection point
    ui::TSpeedButton* b_posto_coleta;
    ui::TDBEdit* DBText5;
    QLabel* lblPostoColeta;
    TCodigosRurais* Codigos;
    ui::TDBGrid *GridArrend, *GridMatricula, *GridSafra, *GridTalhao, *GridSocios;
    ui::TSpeedButton *b_AdicionaArrend, *b_modificaArrend, *b_ExcluiArrend;
    ui::TSpeedButton *b_AdicionaMatricula, *b_ModificaMatricula, *b_ExcluiMatricula;
    ui::TSpeedButton *BtAdicionaSafra, *BtModificaSafra, *BtExcluiSafra;
    ui::TSpeedButton *BtAdicionaTalhao, *BtModificaTalhao, *BtExcluiTalhao;
    ui::TSpeedButton *btadionasocio, *btmodificasocio, *btexcluisocio;

    TF_PropriedadeRuralCulturaDetalhe* F_PropriedadeRuralCulturaDetalhe;
    TF_PropriedadeRuralTalhaoDetalhe* F_PropriedadeRuralTalhaoDetalhe;
    TF_PropriedadeRuralSocioDetalhe* F_PropriedadeRuralSocioDetalhe;
    TF_PropriedadeRuralDetalheArrendatario* F_PropriedadeRuralDetalheArrendatario;
    TF_PropriedadeRuralDetalheMatricula* F_PropriedadeRuralDetalheMatricula;

    void FormShow(QObject* Sender) override;
    // The five lists of the property, read again for its key.
    void AbreFilhos();
    // The tenancy tab exactly for a tenant's property.
    void AdrockDBRadioGroup1Click(QObject* Sender);
    // The postcode left: it must be registered; it fills the address.
    void CEPExit(ui::TDBEdit* edit);
    // Before a child is added (or changed): the property saved first when
    // it is being inserted (also when edited, with sempre) and back in edit.
    void GravaAntesDoFilho(bool sempre);

private:
    void CriaQueries();
    TPaiPropriedade& cliente_;
};
