#pragma once
// TF_EntidadePecuaristaDocumentos: one document of the rancher, edited on
// the rancher form's document list, with its PDF stored at once when it is
// attached.
#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/DocumentosPecuarista.h"

class TF_EntidadePecuaristaDocumentos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_EntidadePecuaristaDocumentos(QWidget* owner, TDocumentosPecuarista& pecuarista);
    ~TF_EntidadePecuaristaDocumentos() override;

    db::TQuery Q_Tipo;
    ui::TDataSource* dtsTipo;
    db::TQuery Q_Resultado;
    ui::TDataSource* dtsResultado;

    ui::TDBEdit* edtCodigo;
    ui::TDBEdit* edtDescricao;
    ui::TDBLookupComboBox* cbTipo;
    ui::TcxDBDateEdit* edtDataValidade;
    ui::TDBLookupComboBox* cbResultado;
    ui::TcxDBDateEdit* edtDataEmissaoCertidao;
    ui::TDBEdit* edtNomeArquivo;
    ui::TSpeedButton* btnArquivo;

    void FormShow(QObject* Sender) override;
    // The chosen PDF stored on the document row, which is saved first.
    void btnArquivoClick(QObject* Sender);

private:
    db::TQuery& Documentos() const;
    TDocumentosPecuarista& pecuarista_;
};

extern TF_EntidadePecuaristaDocumentos* F_EntidadePecuaristaDocumentos;
