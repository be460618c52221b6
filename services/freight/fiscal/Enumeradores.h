#pragma once
// The enumerations that only the fiscal services (NF-e, CT-e, MDF-e) have,
// and which service registers which of all it uses: the cargo service's
// enumerations and these.
#include "services/freight/common/Enumeracoes.h"

#include <span>

namespace freight::fiscal {

// "Dominio.ObjetosDeValor.Embarcador.Enumeradores"

enum class StatusNfe {
    Autorizado, Cancelado
};

enum class TipoNotaFiscalIntegrada {
    Faturamento, RemessaPallet
};

// "Dominio.Enumeradores"

enum class TipoCompraValePedagio {
    Nenhum, Cartao, Tag, Cupom
};

enum class IntegradoraAverbacao {
    NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig
};

// "Dominio.ObjetosDeValor.Embarcador.Enumeradores"

enum class SeguradoraAverbacao {
    NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig
};

enum class SituacaoAverbacaoFechamento {
    Todas, EmAberto, EmFechamento, Finalizada
};

enum class ResponsavelSeguro {
    Transportador, Embarcador
};

// "Dominio.Enumeradores"

enum class TipoCampoCCe {
    Texto, Inteiro, Decimal, Selecao, Data
};

enum class StatusCCe {
    EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao
};

// "Dominio.ObjetosDeValor.Embarcador.Enumeradores"

enum class SituacaoFatura {
    EmAntamento, Fechado, Cancelado, Liquidado, EmFechamento, EmCancelamento, SemRegraAprovacao, AguardandoAprovacao,
    AprovacaoRejeitada
};

enum class StatusTitulo {
    Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado
};

enum class SituacaoDocumento {
    NaoLocalizado, Aprovado, Rejeitado, Inconsistente
};

enum class TipoDocumentoRetorno {
    Nenhum, PDF, XML, Todos
};

enum class TipoModalMDFe {
    Todos, Rodoviario, Aquaviario
};

std::span<const TEnumeracao> Enumeracoes();

enum class TServicoFiscal { NFe, CTe, MDFe };

// One enumeration a fiscal service registers: by namespace and XML name.
struct TUsoEnumeracao {
    const soap::TUri& Namespace;
    const char* XmlName;
    bool NFe, CTe, MDFe;
};
std::span<const TUsoEnumeracao> UsoDasEnumeracoes();

// The enumerations of one service, as its registration makes them: the CT-e
// service names the enumeration "UnidadeMedida" UnidadeMedida2.
void RegistraEnumeracoes(soap::TServiceTypes& tipos, TServicoFiscal servico);

} // namespace freight::fiscal
