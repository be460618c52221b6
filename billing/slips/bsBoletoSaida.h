#pragma once
// A title's slip on screen, on paper, as a PDF file in the user's temporary
// folder, and as images. Each call chooses the layout by bank, creates it,
// fills it, uses it and releases it.
#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

// The layout of the title's bank, filled by its own fill: bank 399's
// unregistered slips, banks 104 and 021 have layouts of their own, every
// other title takes the common one.
std::unique_ptr<TBoleto> BoletoPreenchido(TbsTitulo& ATitulo);

void Visualizar(TbsTitulo& ATitulo);
void Imprimir(TbsTitulo& ATitulo);
// Writes the PDF and gives its full name; Operacao "I..." also prints it,
// "V..." also previews it. OrigemGeracao other than "A" prepares the pages on
// the first installed printer whose name holds "PDF". MensagemInstrucao gets
// the slip's instruction lines. A failure raises and leaves no name.
std::string GerarPDF(TbsTitulo& ATitulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     std::vector<std::string>& MensagemInstrucao);
// Page 1 of the common layout, one bit per pixel; the caller owns it.
std::unique_ptr<QImage> ImagemBoleto(TbsTitulo& ATitulo);
// The compensation slip's fixed rectangle of ImagemBoleto, (35,720)-(762,H).
std::unique_ptr<QImage> ImagemFichaCompensacao(TbsTitulo& ATitulo);

// "Tit", the nosso número, the document number (without characters a file
// name cannot hold), the digits of the date and time, ".pdf", in the
// user's temporary folder.
std::string MontarNomeArquivoPDF(const TbsTitulo& ATitulo);
// The layout's pages in a PDF file that only its owner reads; raises when
// the file cannot be written.
void GravarPDF(TBoleto& ALayout, const std::string& Arquivo, const std::string& Origem);
// The report's printer: the first installed one whose name, upper-cased,
// holds "PDF"; unchanged when there is none.
void SelecionarImpressoraPDF(report::TReport& ARelatorio);

namespace bsBoletoTeste {
// The installed printers as tests see them; nullopt gives the system's list back.
void DefinirImpressoras(std::optional<std::vector<std::string>> Nomes);
} // namespace bsBoletoTeste
