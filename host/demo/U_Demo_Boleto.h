#pragma once
// Demo bank slips: a batch of demo titles of one bank (341, 104, 237 through
// correspondent 320, 399 or 021), the first printing every part of its slip,
// the second with a PIX QR code, whose barcodes, digitable lines and report
// are written out, whose slips are shown or saved as PDFs, or whose
// remittance is saved, or a return read into the batch and reported. Host code, as a host would write it: the module
// itself never makes a title.
#include "frame/Export.h"

// Output: "dump" gives the text to Escrever; "preview" shows each slip;
// "pdf:FOLDER" writes each slip's PDF there and gives the files' names;
// "remessa:PATH" saves the remittance at PATH; "retorno:PATH" reads the
// return at PATH and gives the report of its titles to Escrever. Pix "1":
// every title carries the QR code of a known PIX location, rebuilt without
// the network. 0 when done; failures raise.
QUARION_ENTRY int ex_demo_boleto(const char* Banco, const char* Saida, const char* Pix,
                                 void (*Escrever)(const char* Texto));
