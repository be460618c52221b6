/*
 * Gives tests one table to loop over, so that a single test body can print a layout and check its
 * placement widths. A macro builds each row from one identifier, tying name, routine and width
 * check together; Completos.h reuses the row type for its own table.
 */
#pragma once
// Every summary certificate and transit guide layout, by its routine's name.
#include <vector>

#include "Certificados.h"
#include "print/certificates/ImpressaoGuiaTransitoTolvec.h"
#include "print/certificates/impressaoGuiaTransitoMiltrey.h"
#include "print/certificates/impressao_certificado_sanitario_ardwen.h"
#include "print/certificates/impressao_certificado_sanitario_avulso_stalvin.h"
#include "print/certificates/impressao_certificado_sanitario_bexlon.h"
#include "print/certificates/impressao_certificado_sanitario_corbyn.h"
#include "print/certificates/impressao_certificado_sanitario_marrowin.h"
#include "print/certificates/impressao_certificado_sanitario_tolvec.h"
#include "print/certificates/impressao_guia_transito_ardwen.h"
#include "print/certificates/impressao_guia_transito_avulso_stalvin.h"
#include "print/certificates/impressao_guia_transito_corbyn.h"
#include "print/certificates/impressao_guia_transito_marrowin.h"
#include "print/certificates/impressao_guia_transito_miltrey_orbeck.h"
#include "print/certificates/impressao_guia_transito_ravensk.h"

namespace certtest {

struct Layout {
    // Spelling and case matter: the host test puts "ex_" before it to get the exported entry
    // point.
    const char* nome;
    Rotina rotina;
    // Returns the placements that run past a page of colunas columns, empty when they all fit; the
    // full-page tests pass 94 for Viranda and 142 otherwise.
    std::vector<printgrid::Overrun> (*larguras)(int colunas);
};

// A routine needs a function of the same name in certificados::larguras, or its row does not
// compile.
#define CERTTEST_LAYOUT(rotina) Layout{#rotina, &::rotina, &certificados::larguras::rotina}

inline const std::vector<Layout>& Layouts()
{
    // Built on the first call, so it is ready even for test parameters generated during static
    // initialization.
    static const std::vector<Layout> layouts = {
        CERTTEST_LAYOUT(impressao_certificado_sanitario_tolvec),
        CERTTEST_LAYOUT(impressao_certificado_sanitario_ardwen),
        CERTTEST_LAYOUT(impressao_certificado_sanitario_avulso_stalvin),
        CERTTEST_LAYOUT(impressao_certificado_sanitario_corbyn),
        CERTTEST_LAYOUT(impressao_certificado_sanitario_marrowin),
        CERTTEST_LAYOUT(impressao_certificado_sanitario_bexlon),
        CERTTEST_LAYOUT(ImpressaoGuiaTransitoTolvec),
        CERTTEST_LAYOUT(impressao_guia_transito_ardwen),
        CERTTEST_LAYOUT(impressao_guia_transito_avulso_stalvin),
        CERTTEST_LAYOUT(impressao_guia_transito_corbyn),
        CERTTEST_LAYOUT(impressao_guia_transito_marrowin),
        CERTTEST_LAYOUT(impressao_guia_transito_ravensk),
        CERTTEST_LAYOUT(impressaoGuiaTransitoMiltrey),
        CERTTEST_LAYOUT(impressao_guia_transito_miltrey_orbeck),
    };
    return layouts;
}

#undef CERTTEST_LAYOUT

} // namespace certtest
