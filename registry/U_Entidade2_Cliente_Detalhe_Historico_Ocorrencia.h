#pragma once
// TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia: one occurrence of the
// customer, edited on the customer form's Q_Ocorrencia, with the file it
// may carry. Occurrences of the state registry (kind "Z") keep their date,
// kind and text.
#include <optional>
#include <string>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

// The file's bytes as text when they are valid UTF-8 without NUL; none
// otherwise (a binary file has no text copy).
std::optional<std::string> TextoDoArquivo(const std::string& bytes);
// The name of a kind of consultation by its stored letter; none for any other.
const char* NomeTipoConsulta(const std::string& tipo);

class TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(TPaiOcorrencia& cliente);
    ~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() override;

    db::TQuery Qr_MotivoOcorrencia;
    ui::TDataSource* dsMotivoOcorrencia;

    ui::TDBEdit* dedtData;
    ui::TDBMemo* memHistorico;
    ui::TDBRadioGroup* rgTipoOcorrencia;
    ui::TDBLookupComboBox* LkC_MotivoOcorrencia;
    ui::TDBEdit* edtArquivo;
    ui::TSpeedButton* btnArquivo; // "&Anexar Arquivo"

    // Date, kind and text writable or not.
    void Protege(bool protegido);
    // Posts the occurrence and writes it at once; on failure it goes back
    // to edit and the error goes on.
    void GravaOcorrencia();

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    virtual void rgTipoOcorrenciaClick(QObject* Sender);
    virtual void btnArquivoClick(QObject* Sender);

private:
    db::TQuery& Ocorrencia() const;
    TPaiOcorrencia& cliente_;
    // The dialog's file name, kept between its uses as the dialog keeps it.
    std::string arquivo_;
};

// The dialog while one is open.
extern TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia* F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia;
