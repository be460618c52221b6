/*
 * Builds the window that shows one supplier occurrence: five bound fields and a memo for its
 * history text. The constructor takes the data source from FornecedorAberto, so a supplier must be
 * open there before this window is created. FormShow settles at each display whether the memo
 * takes input, and the destructor unbinds the controls and clears the global pointer.
 */
#include "registry/U_Entidade2_Fornecedor_Ocorrencia.h"

#include <QGridLayout>

#include "registry/ControlesCadastro.h"
#include "registry/FornecedorAberto.h"

TF_Entidade2_Fornecedor_Ocorrencia* F_Entidade2_Fornecedor_Ocorrencia = nullptr;

using namespace cadastro;

TF_Entidade2_Fornecedor_Ocorrencia::TF_Entidade2_Fornecedor_Ocorrencia(QObject* owner)
{
    setObjectName("F_Entidade2_Fornecedor_Ocorrencia");
    setWindowTitle(QString::fromUtf8("Fornecedor Ocorrência"));
    ui::SetOwner(this, owner);
    F_Entidade2_Fornecedor_Ocorrencia = this;
    ui::TDataSource* ds = FornecedorAberto->DsOcorrenciasFornecedor();
    auto* g = new QGridLayout(Cliente);
    const std::tuple<ui::TDBEdit**, const char*, const char*, int, int> textos[] = {
        {&DBText1, "DBText1", "ID_OCORRENCIA_FORNECEDOR", 0, 0}, {&DBText2, "DBText2", "USUARIO", 1, 0},
        {&DBText3, "DBText3", "DATA_CRIACAO", 1, 2},             {&DBText4, "DBText4", "USUARIO_LEITURA", 2, 0},
        {&DBText5, "DBText5", "DATA_LEITURA", 2, 2}};
    // Read in step with textos through i, so an entry added to one array needs its partner at the
    // same position in the other.
    const char* const rotulos[] = {"Número", "Criação", "Data", "Baixado", "Data"};
    int i = 0;
    for (const auto& [texto, nome, campo, linha, coluna] : textos) {
        g->addWidget(Rotulo(Cliente, rotulos[i++]), linha, coluna);
        *texto = Texto(Cliente, nome, ds, campo);
        g->addWidget(*texto, linha, coluna + 1);
    }
    DBMemo1 = Nomeado(new ui::TDBMemo(Cliente), "DBMemo1");
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField("HISTORICO");
    g->addWidget(DBMemo1, 3, 0, 1, 4);
}

TF_Entidade2_Fornecedor_Ocorrencia::~TF_Entidade2_Fornecedor_Ocorrencia()
{
    if (F_Entidade2_Fornecedor_Ocorrencia == this) F_Entidade2_Fornecedor_Ocorrencia = nullptr;
    for (ui::TDBEdit* e : {DBText1, DBText2, DBText3, DBText4, DBText5}) e->SetDataSource(nullptr);
    DBMemo1->SetDataSource(nullptr);
}

void TF_Entidade2_Fornecedor_Ocorrencia::FormShow(QObject* Sender)
{
    FirstTabField = DBMemo1;
    // An earlier display may have left the memo disabled, so it is enabled again before the test
    // below.
    DBMemo1->setEnabled(true);
    TF_DetailGrid2::FormShow(Sender);
    // A closed occurrence is shown, not changed.
    if (MainTable && !MainTable->FieldByName("USUARIO_LEITURA").IsNull()) DBMemo1->setEnabled(false);
}
