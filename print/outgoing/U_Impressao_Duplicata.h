#pragma once
// The trade bills (duplicatas) of the host's invoice list.
//
// Written as a text file (units U_Impressao_Duplicata_Pimaro, _Bexlon and
// _Galdrin): every bill is 36 lines of a continuous form, fields placed by
// counts of blanks, in Windows-1252 with CR LF, condensed printing switched
// on at each bill (27 15) and off after the last (27 18). The file "Dup.txt"
// is the run's own, in a private folder; its bytes go to the host's
// trade-bill port (PortaDuplicata, else PrintGridDup's port) through a
// connector, never through a command. Pimaro and Bexlon mark their titles
// printed ('G' to 'I') once the bytes are out; a failed send marks nothing.
//
// On the print component (units U_Impressao_Duplicata_Fennick and _Pelwick):
// one job a bill on PrintGridDup. Fennick prints the titles the host chose
// (CHAVE 2), asks the special conditions once per host form and marks a
// bill when its set-up is confirmed and its page is out; Pelwick prints the
// titles of the host's trade-bill query, valued in index units, and skips a
// bill whose set-up is cancelled.
#include "contract/U_Nota_Faturada.h"

namespace duplicata {

void impressao_duplicata_pimaro(TF_Nota_Faturada*& Form);
void impressao_duplicata_bexlon(TF_Nota_Faturada*& Form);
void impressao_duplicata_galdrin(TF_Nota_Faturada*& Form);
void impressao_duplicata_fennick(TF_Nota_Faturada*& Form);
void impressao_duplicata_pelwick(TF_Nota_Faturada*& Form);

// The bill's tax number: in the company mask for "J", else the person's;
// one without digits as stored (an empty one prints nothing).
std::string DocumentoDuplicata(const std::string& tipoPessoa, const std::string& cgc);

} // namespace duplicata
