#pragma once
// Routines of the certificate form that the module carries: the "DIVERSOS"
// decision, the line-break cleaner, the footers shared by several plants and
// the re-ordering of the items by product. The footers print on the form's
// PrintGrid1, every column shifted by the form's DeslocamentoColuna.
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "print/certificates/ConteudoCertificado.h"
#include "print/component/Placement.h"

// Keeps CONSIGNATARIO and DESTINO of the current row in ConsignatarioAtual
// and DestinoAtual; the first call after the host cleared DiversosVerificado
// decides Diversos: set only when both differ from the first row's.
void VerificaDiversos(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);

// Carriage returns and line feeds become blanks, up to the length of the
// trimmed text; the text keeps its length.
std::string TrocaQuebraLinhaPorEspaco(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form, const std::string& Texto);

void ImprimeRodapeCertificadoBexlon(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);
void ImprimeRodapeCertificadoMarrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);
void ImprimeRodapeGuiaMarrowin(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);
void ImprimeRodapeGuiaMiltrey(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);
void ImprimeRodapeGuiaRavensk(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form);

// Re-opens the query with its rows in product order; its statement stays so.
void SortItemsByProduct(db::TQuery& Query);

namespace certificados {

// The observation pieces of the layouts that print at most three: pieces of
// largura characters cut from the memo's text as typed (a line break counts);
// a piece prints when the trimmed text is longer than the characters before
// it, so a one-character memo prints, and so does the character that opens a
// piece. Each piece is trimmed, its line breaks turned into blanks.
std::vector<std::string> PecasObservacao(Form& form, int largura);

// The footer tables, for the width check of the tests.
const printgrid::Block<ContextoForm>& RodapeCertificadoBexlon();
const printgrid::Block<ContextoForm>& RodapeGuiaMiltrey();
const printgrid::Block<ContextoForm>& RodapeMarrowin();
const printgrid::Block<ContextoForm>& RodapeGuiaRavensk();

} // namespace certificados
