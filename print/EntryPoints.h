#pragma once
// The print entry points of the module: every name the host may look up,
// the layout routine behind it (the name without "ex_") and what the host
// passes. An entry point is exported once its layout is built; each layout
// family exports its own beside its units and marks them here.
#include <span>
#include <string_view>

namespace quarion::print {

enum class Familia {
    CertificadoSanitario,
    GuiaTransito,
    NotaSaida,
    NotaSaidaServico,
    Duplicata,
    Boleto,
    NotaAvulsa,
    NotaDevolucao,
};

// What the host passes, in order.
enum class Argumentos {
    // The address of the host's variable holding TF_Rel_Nota_Avulsa_Certificado_Inspecao.
    ReferenciaFormCertificado,
    // The address of the host's variable holding TF_Nota_Faturada.
    ReferenciaNotaFaturada,
    // TF_Nota_Avulsa and TPrintGrid, both objects.
    NotaAvulsaEPrintGrid,
    // The addresses of the host's variables of the titles dataset and of its TPrintGrid.
    ReferenciaTitulosEPrintGrid,
    // An owner component of the host and its TPrintGrid, both objects.
    DonoEPrintGrid,
    // TF_Devolucao_Nota_Saida and TPrintGrid, both objects.
    DevolucaoEPrintGrid,
};

struct EntryPoint {
    std::string_view nome;      // exactly as the host looks it up
    std::string_view rotina;    // the layout routine
    Familia familia;
    Argumentos argumentos;
    bool exportado;             // its layout is built and the module exports it
};

std::span<const EntryPoint> EntryPoints();

} // namespace quarion::print
