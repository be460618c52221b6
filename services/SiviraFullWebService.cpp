/*
 * Registers the trip-monitoring service's interfaces and message types with the SOAP registries,
 * and turns each client method into one named remote call through rio_. RegistraSivira ties C++
 * classes and their members to XML names, and it is enrolled while the program's static objects
 * are initialised. A method then hands rio_ the operation's name and its named arguments, and
 * returns the answer as it comes, without reading the status fields in it. The URIs used in the
 * registration are built on the single root behind EnderecoBase. Login and password travel with
 * each call, so no method here depends on Autenticar or any other having run first.
 */
#include "services/SiviraFullWebService.h"

#include "frame/OrdemRegistro.h"
#include "platform/soap/Registrations.h"

#include <utility>

namespace sivira {

// Hands out the one root object of the process by non-const reference, so a change made through it
// is a change to the object that Namespace and the SOAPAction are built on. Being a function-local
// static, it is constructed on first use and can be reached from the initialisers of other files
// whatever order they run in. The language guards only that construction against concurrent
// threads, not later writes through the reference.
soap::TNamespaceRoot& EnderecoBase()
{
    // The text describes the setting and is not an address itself; the real base address has to be
    // put into the object by the program.
    static soap::TNamespaceRoot raiz("trip-monitoring service's base address");
    return raiz;
}

// Gives the URI under which the interfaces and message types below are all registered. It is
// const, unlike the root: the path is fixed in the code, and only the part in front of it is a
// setting.
const soap::TUri& Namespace()
{
    // Calling EnderecoBase inside the initialiser completes the root before this object is
    // constructed, and so the root is also destroyed after it. Keep it a call: a root held as a
    // namespace-scope object in another file would lose that guarantee.
    static const soap::TUri ns(EnderecoBase(), "/sivirafull/Service.asmx");
    return ns;
}

namespace {

// Names of the further interfaces that share the SOAP interface's namespace. The array holds only
// pointers to literals and is initialised at compile time, so it is ready even when the
// registration runs during static initialisation.
const char* const kGemeas[] = {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"};

// The interfaces first, then the types with the item names of their lists.
void RegistraSivira()
{
    // The reference matters: a plain auto would register into a local copy, or not compile, and
    // the registry that calls consult would stay empty. The same holds for tipos further down.
    auto& interfaces = soap::InvRegistry();
    // The interface entry comes before the two lines that attach an action and a style to it,
    // since both refer to it by kInterface.
    interfaces.RegisterInterface(kInterface, Namespace(), "utf-8");
    // The action is a template in which the operation's name takes the place of %operationName%.
    // For Autenticar it becomes the base address followed by
    // "/sivirafull/Service.asmx/Autenticar". Taking the path from Namespace().Rest() keeps it
    // written in one place, so a changed path moves the namespace and the actions together.
    interfaces.RegisterDefaultSOAPAction(kInterface, soap::TUri(EnderecoBase(), Namespace().Rest() + "/%operationName%"));
    // Selects document style for the SOAP interface, as opposed to RPC style. The style belongs to
    // the whole interface, so the methods below do not choose it call by call.
    interfaces.RegisterInvokeOptions(kInterface, soap::ioDocument);
    // The HTTP GET and POST bindings: no action, no style of their own.
    for (const char* gemea : kGemeas)
        interfaces.RegisterInterface(gemea, Namespace(), "utf-8");

    // In the entries below the first name is the C++ side's and the second the one used in the
    // XML; they differ where the C++ class carries a trailing 2. The member pointers are checked
    // by the compiler but the strings beside them are not: renaming a field breaks the build,
    // while a mistyped string compiles and only shows in the messages. Classes are not listed
    // bottom-up either: programacao comes before the DestinatarioProgramacao its list holds.
    auto& tipos = soap::RemClassRegistry();
    // The common answer of the import and cancel-trip operations and of Autenticar. The methods
    // return it unexamined, so it is the caller who must read Id and Mensagem to learn how the
    // request went.
    tipos.RegisterXSClass<Retorno2>(Namespace(), "Retorno2", "Retorno", {
        soap::Member("Id", &Retorno2::Id),
        soap::Member("Mensagem", &Retorno2::Mensagem),
        soap::Member("Identificador", &Retorno2::Identificador)
    });
    // Makes the same C++ class known by its XML name too, without a second member table. The alias
    // comes after the class's own registration, an order kept for each alias in this function.
    tipos.RegisterAlias<Retorno2>("Retorno");
    // Answer shared by RetornarStatusVeiculo and ConsultarPlacaDisponivel. It gets the same
    // treatment as Retorno2: a C++ name with the 2, an XML name without it, and an alias that
    // joins them.
    tipos.RegisterXSClass<StatusVeiculo2>(Namespace(), "StatusVeiculo2", "StatusVeiculo", {
        soap::Member("Placa", &StatusVeiculo2::Placa),
        soap::Member("Status", &StatusVeiculo2::Status),
        soap::Member("CodigoStatus", &StatusVeiculo2::CodigoStatus)
    });
    tipos.RegisterAlias<StatusVeiculo2>("StatusVeiculo");
    // The request body of sgrImportarProgramacao, sgrAdicionarProgramacao and
    // sgrEditarProgramacao, so a change to this table alters all three calls. Only vlPeso is
    // marked nillable, which lets a missing weight be told apart from a weight of 0. The list's
    // elements take the item name DestinatarioProgramacao, which is also the XML name of their
    // class.
    tipos.RegisterXSClass<programacao>(Namespace(), "programacao", "programacao", {
        soap::Member("nrProgramacao", &programacao::nrProgramacao),
        soap::Member("cdProduto", &programacao::cdProduto),
        soap::Member("vlPeso", &programacao::vlPeso, soap::xsNillable),
        soap::Member("cdTipoCarga", &programacao::cdTipoCarga),
        soap::Member("nrCGCCPFLocalCarregamento", &programacao::nrCGCCPFLocalCarregamento),
        soap::Member("dtPrevIniCarreg", &programacao::dtPrevIniCarreg),
        soap::Member("dtPrevFimCarreg", &programacao::dtPrevFimCarreg),
        soap::Member("dtConfirmacao", &programacao::dtConfirmacao),
        soap::Member("destinatarios", &programacao::destinatarios).WithItems("DestinatarioProgramacao")
    });
    // One destination of a programacao. As with vlPeso above, the quantity vlProdutoDestinatario
    // is the only nillable member; the remaining members have no nil form in the message.
    tipos.RegisterXSClass<DestinatarioProgramacao>(Namespace(), "DestinatarioProgramacao", "DestinatarioProgramacao", {
        soap::Member("nrCGCCPFLocalDescarga", &DestinatarioProgramacao::nrCGCCPFLocalDescarga),
        soap::Member("dsCliDestino", &DestinatarioProgramacao::dsCliDestino),
        soap::Member("cdCidDestino", &DestinatarioProgramacao::cdCidDestino),
        soap::Member("dtPrevChegada", &DestinatarioProgramacao::dtPrevChegada),
        soap::Member("cdProdutoDestinatario", &DestinatarioProgramacao::cdProdutoDestinatario),
        soap::Member("vlProdutoDestinatario", &DestinatarioProgramacao::vlProdutoDestinatario, soap::xsNillable),
        soap::Member("nrControleProgramacao1", &DestinatarioProgramacao::nrControleProgramacao1),
        soap::Member("Observacao", &DestinatarioProgramacao::Observacao),
        soap::Member("flTrocaNota", &DestinatarioProgramacao::flTrocaNota)
    });
    // Answers both sgrImportarProgramacao and sgrAdicionarProgramacao; there is no result class of
    // its own for the import. A change made for one operation therefore reaches the other.
    tipos.RegisterXSClass<sgrAdicionarProgramacaoResult>(Namespace(), "sgrAdicionarProgramacaoResult",
                                                         "sgrAdicionarProgramacaoResult", {
        soap::Member("ReturnID", &sgrAdicionarProgramacaoResult::ReturnID),
        soap::Member("ReturnDescription", &sgrAdicionarProgramacaoResult::ReturnDescription),
        soap::Member("ReturnDataset", &sgrAdicionarProgramacaoResult::ReturnDataset)
    });
    // Has the same three member names as sgrAdicionarProgramacaoResult but is a separate C++
    // class, so the two are not interchangeable in code and a new member has to be added to both
    // tables.
    tipos.RegisterXSClass<sgrEditarProgramacaoResult>(Namespace(), "sgrEditarProgramacaoResult",
                                                      "sgrEditarProgramacaoResult", {
        soap::Member("ReturnID", &sgrEditarProgramacaoResult::ReturnID),
        soap::Member("ReturnDescription", &sgrEditarProgramacaoResult::ReturnDescription),
        soap::Member("ReturnDataset", &sgrEditarProgramacaoResult::ReturnDataset)
    });
    // Two C++ classes, this one and ReturnDataset2 below, are registered with the same XML name
    // ReturnDataset. Unlike Retorno2 they cannot be joined by an alias, because the plain name
    // already belongs to a class of its own.
    tipos.RegisterXSClass<ReturnDataset>(Namespace(), "ReturnDataset", "ReturnDataset",
                                         {soap::Member("schema", &ReturnDataset::schema)});
    tipos.RegisterXSClass<ReturnDataset2>(Namespace(), "ReturnDataset2", "ReturnDataset",
                                          {soap::Member("schema", &ReturnDataset2::schema)});
    // The cancellation answers with Codigo and Mensagem, not with the ReturnID and
    // ReturnDescription of the add and edit results. Code that handles the outcome of these
    // operations in common has to map the two shapes.
    tipos.RegisterXSClass<sgrCancelaProgramacaoResult2>(Namespace(), "sgrCancelaProgramacaoResult2",
                                                        "sgrCancelaProgramacaoResult", {
        soap::Member("Codigo", &sgrCancelaProgramacaoResult2::Codigo),
        soap::Member("Mensagem", &sgrCancelaProgramacaoResult2::Mensagem)
    });
    tipos.RegisterAlias<sgrCancelaProgramacaoResult2>("sgrCancelaProgramacaoResult");
    // Outermost of three layers around the reservations: this result holds one
    // sgrRetornaReservasCliente, which holds the list Table, whose elements are Table1 records. A
    // caller has to walk through all of them to reach a row.
    tipos.RegisterXSClass<sgrRetornaReservasClienteResult2>(Namespace(), "sgrRetornaReservasClienteResult2",
                                                            "sgrRetornaReservasClienteResult", {
        soap::Member("sgrRetornaReservasCliente", &sgrRetornaReservasClienteResult2::sgrRetornaReservasCliente)
    });
    tipos.RegisterAlias<sgrRetornaReservasClienteResult2>("sgrRetornaReservasClienteResult");
    // The list member is called Table while its elements are called Table1. A reply with two
    // reservations thus carries two Table1 elements inside one Table, and swapping the two names
    // would leave the rows unmatched.
    tipos.RegisterXSClass<sgrRetornaReservasCliente>(Namespace(), "sgrRetornaReservasCliente",
                                                     "sgrRetornaReservasCliente", {
        soap::Member("Table", &sgrRetornaReservasCliente::Table).WithItems("Table1")
    });
    // One reservation row. The member names are in capitals because XML names are case-sensitive
    // and these are the names matched in the reply. The NRCONTROLEPROGRAMACAO numbers run 1, 2, 3,
    // 4 and then 6, so code that loops over them must not assume a 5.
    tipos.RegisterXSClass<Table1>(Namespace(), "Table1", "Table1", {
        soap::Member("CDMONIT", &Table1::CDMONIT),
        soap::Member("CDPROGRAMACAO", &Table1::CDPROGRAMACAO),
        soap::Member("NRPLACA", &Table1::NRPLACA),
        soap::Member("CARRETA1", &Table1::CARRETA1),
        soap::Member("NRCPFMOT", &Table1::NRCPFMOT),
        soap::Member("DSMOT", &Table1::DSMOT),
        soap::Member("FLSITUACAO", &Table1::FLSITUACAO),
        soap::Member("DSFLSITUACAO", &Table1::DSFLSITUACAO),
        soap::Member("CDCIDORIG", &Table1::CDCIDORIG),
        soap::Member("DSNOMECIDORIG", &Table1::DSNOMECIDORIG),
        soap::Member("CDCIDDEST", &Table1::CDCIDDEST),
        soap::Member("DSNOMECIDDEST", &Table1::DSNOMECIDDEST),
        soap::Member("NRCONTROLEPROGRAMACAO1", &Table1::NRCONTROLEPROGRAMACAO1),
        soap::Member("NRCONTROLEPROGRAMACAO2", &Table1::NRCONTROLEPROGRAMACAO2),
        soap::Member("NRCONTROLEPROGRAMACAO3", &Table1::NRCONTROLEPROGRAMACAO3),
        soap::Member("NRCONTROLEPROGRAMACAO4", &Table1::NRCONTROLEPROGRAMACAO4),
        soap::Member("NRCONTROLEPROGRAMACAO6", &Table1::NRCONTROLEPROGRAMACAO6),
        soap::Member("DTINCL", &Table1::DTINCL),
        soap::Member("CARACTERISTICAVEICULO", &Table1::CARACTERISTICAVEICULO),
        soap::Member("DSNOMEDESTINATARIO", &Table1::DSNOMEDESTINATARIO),
        soap::Member("DTPREVORIG", &Table1::DTPREVORIG),
        soap::Member("DTPREVCHEGADA", &Table1::DTPREVCHEGADA),
        soap::Member("DTULTPOS", &Table1::DTULTPOS),
        soap::Member("PROGRAMADORINCLUSAO", &Table1::PROGRAMADORINCLUSAO)
    });
    // Top of a nested request: Viagem holds Entregas, each Entrega holds NotasFiscais, and each
    // NotaFiscal holds Itens. Peso, Cubagem and Valor occur on the first three levels and nothing
    // here adds them up: with two deliveries of 300 and 200, the trip goes out with whatever
    // Viagem::Peso holds, not with a computed 500. Measures, most ids and the loading times are
    // nillable, while EstimativaInicio and EstimativaFim are not.
    tipos.RegisterXSClass<Viagem>(Namespace(), "Viagem", "Viagem", {
        soap::Member("Identificador", &Viagem::Identificador),
        soap::Member("EstimativaInicio", &Viagem::EstimativaInicio),
        soap::Member("EstimativaFim", &Viagem::EstimativaFim),
        soap::Member("IdCliente", &Viagem::IdCliente, soap::xsNillable),
        soap::Member("IdEmbarcador", &Viagem::IdEmbarcador, soap::xsNillable),
        soap::Member("IdUnidade", &Viagem::IdUnidade, soap::xsNillable),
        soap::Member("CNPJUnidade", &Viagem::CNPJUnidade),
        soap::Member("IdCooperativa", &Viagem::IdCooperativa, soap::xsNillable),
        soap::Member("IdTransportadora", &Viagem::IdTransportadora, soap::xsNillable),
        soap::Member("CodigoOrigem", &Viagem::CodigoOrigem),
        soap::Member("Origem", &Viagem::Origem),
        soap::Member("CodigoDestino", &Viagem::CodigoDestino),
        soap::Member("Destino", &Viagem::Destino),
        soap::Member("TemperaturaMinima", &Viagem::TemperaturaMinima, soap::xsNillable),
        soap::Member("TemperaturaMaxima", &Viagem::TemperaturaMaxima, soap::xsNillable),
        soap::Member("Produto", &Viagem::Produto),
        soap::Member("Observacoes", &Viagem::Observacoes),
        soap::Member("Motorista", &Viagem::Motorista),
        soap::Member("Placa", &Viagem::Placa),
        soap::Member("FoneMotorista", &Viagem::FoneMotorista),
        soap::Member("Tipo", &Viagem::Tipo),
        soap::Member("Peso", &Viagem::Peso, soap::xsNillable),
        soap::Member("Valor", &Viagem::Valor, soap::xsNillable),
        soap::Member("Cubagem", &Viagem::Cubagem, soap::xsNillable),
        soap::Member("ViagemPrioritaria", &Viagem::ViagemPrioritaria),
        soap::Member("Entregas", &Viagem::Entregas),
        soap::Member("NumeroOrdemCarregamento", &Viagem::NumeroOrdemCarregamento),
        soap::Member("QtdCaixas", &Viagem::QtdCaixas),
        soap::Member("PossuiOrdemEspecial", &Viagem::PossuiOrdemEspecial),
        soap::Member("InicioCarregamento", &Viagem::InicioCarregamento, soap::xsNillable),
        soap::Member("FimCarregamento", &Viagem::FimCarregamento, soap::xsNillable),
        soap::Member("InicioPreFrio", &Viagem::InicioPreFrio, soap::xsNillable)
    });
    // One stop of a Viagem. Latitude and Longitude are nillable, so an unknown position can be
    // sent as nil and need not pass for the point 0, 0. Sequencia is sent as the caller filled it;
    // it is not derived from the place in the list.
    tipos.RegisterXSClass<Entrega>(Namespace(), "Entrega", "Entrega", {
        soap::Member("Sequencia", &Entrega::Sequencia),
        soap::Member("Codigo", &Entrega::Codigo),
        soap::Member("Referencia", &Entrega::Referencia),
        soap::Member("Latitude", &Entrega::Latitude, soap::xsNillable),
        soap::Member("Longitude", &Entrega::Longitude, soap::xsNillable),
        soap::Member("EstimativaInicio", &Entrega::EstimativaInicio),
        soap::Member("EstimativaFim", &Entrega::EstimativaFim),
        soap::Member("Peso", &Entrega::Peso, soap::xsNillable),
        soap::Member("Cubagem", &Entrega::Cubagem, soap::xsNillable),
        soap::Member("Valor", &Entrega::Valor, soap::xsNillable),
        soap::Member("Endereco", &Entrega::Endereco),
        soap::Member("Bairro", &Entrega::Bairro),
        soap::Member("Cidade", &Entrega::Cidade),
        soap::Member("TipoCliente", &Entrega::TipoCliente),
        soap::Member("NotasFiscais", &Entrega::NotasFiscais),
        soap::Member("QtdCaixas", &Entrega::QtdCaixas),
        soap::Member("TempoEntrega", &Entrega::TempoEntrega, soap::xsNillable),
        soap::Member("IniRecebManha", &Entrega::IniRecebManha),
        soap::Member("FimRecebManha", &Entrega::FimRecebManha),
        soap::Member("IniRecebTarde", &Entrega::IniRecebTarde),
        soap::Member("FimRecebTarde", &Entrega::FimRecebTarde)
    });
    // The sales staff are spread over flat members instead of nested Pessoa records. Seller,
    // promoter and manager each have a Codigo, Id, Nome, Fone and Email; the supervisor has all of
    // these but the Id, so the four groups cannot be filled by one uniform routine. Serie and
    // NumeroPedido are nillable here, whereas Numero and NumeroOrdem are not.
    tipos.RegisterXSClass<NotaFiscal>(Namespace(), "NotaFiscal", "NotaFiscal", {
        soap::Member("Sequencia", &NotaFiscal::Sequencia),
        soap::Member("Numero", &NotaFiscal::Numero),
        soap::Member("Serie", &NotaFiscal::Serie, soap::xsNillable),
        soap::Member("TipoOperacao", &NotaFiscal::TipoOperacao),
        soap::Member("Referencia", &NotaFiscal::Referencia),
        soap::Member("EstimativaInicio", &NotaFiscal::EstimativaInicio),
        soap::Member("EstimativaFim", &NotaFiscal::EstimativaFim),
        soap::Member("Peso", &NotaFiscal::Peso, soap::xsNillable),
        soap::Member("PesoLiquido", &NotaFiscal::PesoLiquido, soap::xsNillable),
        soap::Member("Cubagem", &NotaFiscal::Cubagem, soap::xsNillable),
        soap::Member("Valor", &NotaFiscal::Valor, soap::xsNillable),
        soap::Member("Observacoes", &NotaFiscal::Observacoes),
        soap::Member("CodigoVendedor", &NotaFiscal::CodigoVendedor),
        soap::Member("CodigoPromotor", &NotaFiscal::CodigoPromotor),
        soap::Member("CodigoSupervisor", &NotaFiscal::CodigoSupervisor),
        soap::Member("CodigoGerente", &NotaFiscal::CodigoGerente),
        soap::Member("IdVendedor", &NotaFiscal::IdVendedor),
        soap::Member("NomeVendedor", &NotaFiscal::NomeVendedor),
        soap::Member("FoneVendedor", &NotaFiscal::FoneVendedor),
        soap::Member("EmailVendedor", &NotaFiscal::EmailVendedor),
        soap::Member("NomeSupervisor", &NotaFiscal::NomeSupervisor),
        soap::Member("FoneSupervisor", &NotaFiscal::FoneSupervisor),
        soap::Member("EmailSupervisor", &NotaFiscal::EmailSupervisor),
        soap::Member("IdPromotor", &NotaFiscal::IdPromotor),
        soap::Member("NomePromotor", &NotaFiscal::NomePromotor),
        soap::Member("FonePromotor", &NotaFiscal::FonePromotor),
        soap::Member("EmailPromotor", &NotaFiscal::EmailPromotor),
        soap::Member("IdGerente", &NotaFiscal::IdGerente),
        soap::Member("NomeGerente", &NotaFiscal::NomeGerente),
        soap::Member("FoneGerente", &NotaFiscal::FoneGerente),
        soap::Member("EmailGerente", &NotaFiscal::EmailGerente),
        soap::Member("Itens", &NotaFiscal::Itens),
        soap::Member("DivisaoEmpresarial", &NotaFiscal::DivisaoEmpresarial, soap::xsNillable),
        soap::Member("NumeroOrdem", &NotaFiscal::NumeroOrdem),
        soap::Member("QtdCaixas", &NotaFiscal::QtdCaixas),
        soap::Member("OrdemEspecial", &NotaFiscal::OrdemEspecial),
        soap::Member("NumeroPedido", &NotaFiscal::NumeroPedido, soap::xsNillable)
    });
    // The innermost level of a trip. Sequencia is bounded to 0 to 255, the range of an unsigned
    // byte, so a note's numbering has to stay within it: 255 fits and 256 does not. Only the two
    // dates are nillable; quantities, prices and weights need a real value, unlike the nillable
    // totals on the note above them.
    tipos.RegisterXSClass<Item>(Namespace(), "Item", "Item", {
        soap::Member("Sequencia", &Item::Sequencia).InRange(0, 255),
        soap::Member("Codigo", &Item::Codigo),
        soap::Member("Descricao", &Item::Descricao),
        soap::Member("Unidade", &Item::Unidade),
        soap::Member("Quantidade", &Item::Quantidade),
        soap::Member("ValorUnitario", &Item::ValorUnitario),
        soap::Member("PesoUnitario", &Item::PesoUnitario),
        soap::Member("PesoTotalBruto", &Item::PesoTotalBruto),
        soap::Member("PesoTotalLiquido", &Item::PesoTotalLiquido),
        soap::Member("PesoLiquidoUnitario", &Item::PesoLiquidoUnitario),
        soap::Member("CubagemUnitaria", &Item::CubagemUnitaria),
        soap::Member("Lote", &Item::Lote),
        soap::Member("ValidoAte", &Item::ValidoAte, soap::xsNillable),
        soap::Member("FabricadoEm", &Item::FabricadoEm, soap::xsNillable),
        soap::Member("DiasValidade", &Item::DiasValidade)
    });
    // The route sent by ImportarRoteiroViagem. Its coordinates form a list whose elements are
    // named after their class, CoordenadaRoteiro.
    tipos.RegisterXSClass<RoteiroViagem>(Namespace(), "RoteiroViagem", "RoteiroViagem", {
        soap::Member("Identificador", &RoteiroViagem::Identificador),
        soap::Member("Placa", &RoteiroViagem::Placa),
        soap::Member("Coordenadas", &RoteiroViagem::Coordenadas).WithItems("CoordenadaRoteiro"),
        soap::Member("Observacoes", &RoteiroViagem::Observacoes)
    });
    // Orderm is spelled this way in the XML name as well as in the C++ member. The string is part
    // of the message, so respelling it changes what is sent even though the code still compiles.
    // No member is nillable: each point needs both coordinates.
    tipos.RegisterXSClass<CoordenadaRoteiro>(Namespace(), "CoordenadaRoteiro", "CoordenadaRoteiro", {
        soap::Member("Latitude", &CoordenadaRoteiro::Latitude),
        soap::Member("Longitude", &CoordenadaRoteiro::Longitude),
        soap::Member("Orderm", &CoordenadaRoteiro::Orderm)
    });
    // The planned trip is a class of its own, not a variant of Viagem: its totals are named
    // PesoTotal, CubagemTotal and ValorTotal and are not nillable, where Viagem has the nillable
    // Peso, Cubagem and Valor. Both have a member Entregas, but here the elements are
    // EntregaPlanejada, so deliveries prepared for one cannot be put into the other.
    tipos.RegisterXSClass<ViagemPlanejada>(Namespace(), "ViagemPlanejada", "ViagemPlanejada", {
        soap::Member("Id", &ViagemPlanejada::Id),
        soap::Member("Identificador", &ViagemPlanejada::Identificador),
        soap::Member("DataCriacao", &ViagemPlanejada::DataCriacao),
        soap::Member("DataEstimada", &ViagemPlanejada::DataEstimada),
        soap::Member("CodigoRota", &ViagemPlanejada::CodigoRota),
        soap::Member("IdVeiculo", &ViagemPlanejada::IdVeiculo),
        soap::Member("PesoTotal", &ViagemPlanejada::PesoTotal),
        soap::Member("PesoLiquidoTotal", &ViagemPlanejada::PesoLiquidoTotal),
        soap::Member("CubagemTotal", &ViagemPlanejada::CubagemTotal),
        soap::Member("ValorTotal", &ViagemPlanejada::ValorTotal),
        soap::Member("QtdCaixas", &ViagemPlanejada::QtdCaixas),
        soap::Member("QtdEntregas", &ViagemPlanejada::QtdEntregas),
        soap::Member("DataConfirmacao", &ViagemPlanejada::DataConfirmacao, soap::xsNillable),
        soap::Member("Observacoes", &ViagemPlanejada::Observacoes),
        soap::Member("IdEmbarcador", &ViagemPlanejada::IdEmbarcador, soap::xsNillable),
        soap::Member("IdUnidade", &ViagemPlanejada::IdUnidade, soap::xsNillable),
        soap::Member("IdCooperativa", &ViagemPlanejada::IdCooperativa, soap::xsNillable),
        soap::Member("IdTransportadora", &ViagemPlanejada::IdTransportadora, soap::xsNillable),
        soap::Member("Status", &ViagemPlanejada::Status),
        soap::Member("Placa", &ViagemPlanejada::Placa),
        soap::Member("CNPJUnidade", &ViagemPlanejada::CNPJUnidade),
        soap::Member("OrdemEmbarque", &ViagemPlanejada::OrdemEmbarque),
        soap::Member("Doca", &ViagemPlanejada::Doca),
        soap::Member("Entregas", &ViagemPlanejada::Entregas).WithItems("EntregaPlanejada")
    });
    // The planned tree ends at this level: unlike Entrega it has no list of notes, only totals.
    // Those totals, like the ones on ViagemPlanejada, are carried as given and not worked out from
    // each other.
    tipos.RegisterXSClass<EntregaPlanejada>(Namespace(), "EntregaPlanejada", "EntregaPlanejada", {
        soap::Member("Id", &EntregaPlanejada::Id),
        soap::Member("DataCriacao", &EntregaPlanejada::DataCriacao),
        soap::Member("CodigoCliente", &EntregaPlanejada::CodigoCliente),
        soap::Member("IdReferencia", &EntregaPlanejada::IdReferencia),
        soap::Member("PesoTotal", &EntregaPlanejada::PesoTotal),
        soap::Member("PesoLiquidoTotal", &EntregaPlanejada::PesoLiquidoTotal),
        soap::Member("CubagemTotal", &EntregaPlanejada::CubagemTotal),
        soap::Member("ValorTotal", &EntregaPlanejada::ValorTotal),
        soap::Member("QtdCaixas", &EntregaPlanejada::QtdCaixas),
        soap::Member("Sequencia", &EntregaPlanejada::Sequencia),
        soap::Member("Observacoes", &EntregaPlanejada::Observacoes),
        soap::Member("Status", &EntregaPlanejada::Status),
        soap::Member("EstimativaInicio", &EntregaPlanejada::EstimativaInicio),
        soap::Member("EstimativaFim", &EntregaPlanejada::EstimativaFim)
    });
    // Shared by sellers, managers, supervisors and promoters. The record has no member that
    // selects among the four import operations; the method called does that, and Cargo is just
    // sent along as text of the record.
    tipos.RegisterXSClass<Pessoa>(Namespace(), "Pessoa", "Pessoa", {
        soap::Member("Cargo", &Pessoa::Cargo),
        soap::Member("Celular", &Pessoa::Celular),
        soap::Member("Codigo", &Pessoa::Codigo),
        soap::Member("Email", &Pessoa::Email),
        soap::Member("Fone", &Pessoa::Fone),
        soap::Member("Nome", &Pessoa::Nome)
    });
    // The postal code is the element Cep here and in Cliente but CEP in Transportadora. XML names
    // are case-sensitive, so these spellings must not be made uniform. The five dates are
    // nillable, which lets a driver be sent without, for instance, a DataDemissao.
    tipos.RegisterXSClass<Motorista>(Namespace(), "Motorista", "Motorista", {
        soap::Member("Apelido", &Motorista::Apelido),
        soap::Member("Nome", &Motorista::Nome),
        soap::Member("Endereco", &Motorista::Endereco),
        soap::Member("Complemento", &Motorista::Complemento),
        soap::Member("Cep", &Motorista::Cep),
        soap::Member("Cidade", &Motorista::Cidade),
        soap::Member("Estado", &Motorista::Estado),
        soap::Member("RG", &Motorista::RG),
        soap::Member("CPF", &Motorista::CPF),
        soap::Member("CNH", &Motorista::CNH),
        soap::Member("Categoria", &Motorista::Categoria),
        soap::Member("TelefoneCasa", &Motorista::TelefoneCasa),
        soap::Member("Celular", &Motorista::Celular),
        soap::Member("Email", &Motorista::Email),
        soap::Member("DataAdmissao", &Motorista::DataAdmissao, soap::xsNillable),
        soap::Member("DataDemissao", &Motorista::DataDemissao, soap::xsNillable),
        soap::Member("Ativo", &Motorista::Ativo),
        soap::Member("LicencaMotoristaVencimento", &Motorista::LicencaMotoristaVencimento, soap::xsNillable),
        soap::Member("DataLicenca", &Motorista::DataLicenca, soap::xsNillable),
        soap::Member("NomePai", &Motorista::NomePai),
        soap::Member("NomeMae", &Motorista::NomeMae),
        soap::Member("TempoServico", &Motorista::TempoServico),
        soap::Member("DataValidadeCNH", &Motorista::DataValidadeCNH, soap::xsNillable),
        soap::Member("TelefoneTrabalho", &Motorista::TelefoneTrabalho)
    });
    // Latitude and Longitude are not nillable, in contrast to the same members of Entrega. There
    // is no nil with which to say that a customer's position is unknown, so whatever the two
    // fields hold is sent as the position.
    tipos.RegisterXSClass<Cliente>(Namespace(), "Cliente", "Cliente", {
        soap::Member("Latitude", &Cliente::Latitude),
        soap::Member("Longitude", &Cliente::Longitude),
        soap::Member("Nome", &Cliente::Nome),
        soap::Member("Cidade", &Cliente::Cidade),
        soap::Member("Codigo", &Cliente::Codigo),
        soap::Member("Endereco", &Cliente::Endereco),
        soap::Member("Email", &Cliente::Email),
        soap::Member("Telefone", &Cliente::Telefone),
        soap::Member("Cep", &Cliente::Cep),
        soap::Member("Bairro", &Cliente::Bairro)
    });
    // No member is nillable, and the phone and mail fields come in separately numbered members
    // (Fone and Fone2, Email and Email2) instead of lists, so there is room for a fixed number of
    // them only.
    tipos.RegisterXSClass<Transportadora>(Namespace(), "Transportadora", "Transportadora", {
        soap::Member("Nome", &Transportadora::Nome),
        soap::Member("NomeFantasia", &Transportadora::NomeFantasia),
        soap::Member("CNPJ", &Transportadora::CNPJ),
        soap::Member("Endereco", &Transportadora::Endereco),
        soap::Member("Complemento", &Transportadora::Complemento),
        soap::Member("CEP", &Transportadora::CEP),
        soap::Member("Cidade", &Transportadora::Cidade),
        soap::Member("Estado", &Transportadora::Estado),
        soap::Member("Fone", &Transportadora::Fone),
        soap::Member("Fax", &Transportadora::Fax),
        soap::Member("Celular", &Transportadora::Celular),
        soap::Member("Fone2", &Transportadora::Fone2),
        soap::Member("Email", &Transportadora::Email),
        soap::Member("Skype", &Transportadora::Skype),
        soap::Member("Email2", &Transportadora::Email2),
        soap::Member("EmailsPanico", &Transportadora::EmailsPanico),
        soap::Member("Observacoes", &Transportadora::Observacoes),
        soap::Member("Website", &Transportadora::Website),
        soap::Member("Unidade", &Transportadora::Unidade),
        soap::Member("Cooperativa", &Transportadora::Cooperativa)
    });
    // Weight, volume and value are nillable, so a product can be sent without them; Status is not
    // and has to be filled.
    tipos.RegisterXSClass<Produto>(Namespace(), "Produto", "Produto", {
        soap::Member("Codigo", &Produto::Codigo),
        soap::Member("Descricao", &Produto::Descricao),
        soap::Member("Peso", &Produto::Peso, soap::xsNillable),
        soap::Member("Cubagem", &Produto::Cubagem, soap::xsNillable),
        soap::Member("Valor", &Produto::Valor, soap::xsNillable),
        soap::Member("Unidade", &Produto::Unidade),
        soap::Member("Status", &Produto::Status)
    });
    // One record in the answer of RetornarAnomalias. The reason, sector and area occur here and
    // again on each ItemAnomalia, so the record as a whole and a single returned item can carry
    // different ones; nothing here copies the one to the other.
    tipos.RegisterXSClass<Anomalia>(Namespace(), "Anomalia", "Anomalia", {
        soap::Member("TipoRetorno", &Anomalia::TipoRetorno),
        soap::Member("SenhaControle", &Anomalia::SenhaControle),
        soap::Member("CodigoMotivo", &Anomalia::CodigoMotivo),
        soap::Member("Motivo", &Anomalia::Motivo),
        soap::Member("IdSetor", &Anomalia::IdSetor),
        soap::Member("Setor", &Anomalia::Setor),
        soap::Member("IdArea", &Anomalia::IdArea),
        soap::Member("Area", &Anomalia::Area),
        soap::Member("Observacao", &Anomalia::Observacao),
        soap::Member("IdUsuario", &Anomalia::IdUsuario),
        soap::Member("IdOperador", &Anomalia::IdOperador),
        soap::Member("LoginUsuario", &Anomalia::LoginUsuario),
        soap::Member("Operador", &Anomalia::Operador),
        soap::Member("NumeroViagem", &Anomalia::NumeroViagem),
        soap::Member("CNPJUnidade", &Anomalia::CNPJUnidade),
        soap::Member("NumeroNF", &Anomalia::NumeroNF),
        soap::Member("SerieNF", &Anomalia::SerieNF),
        soap::Member("Placa", &Anomalia::Placa),
        soap::Member("IdViagem", &Anomalia::IdViagem),
        soap::Member("DevolucaoContabil", &Anomalia::DevolucaoContabil),
        soap::Member("ItensDevolvidos", &Anomalia::ItensDevolvidos).WithItems("ItemAnomalia")
    });
    // Differs from ItemDevolucao although both fill a member called ItensDevolvidos: this one
    // carries reason, sector and area, the other carries value and volume instead. The quantities
    // are nillable, so a reader has to tell nil from a returned quantity of 0.
    tipos.RegisterXSClass<ItemAnomalia>(Namespace(), "ItemAnomalia", "ItemAnomalia", {
        soap::Member("Codigo", &ItemAnomalia::Codigo),
        soap::Member("QtdeDevolvida", &ItemAnomalia::QtdeDevolvida, soap::xsNillable),
        soap::Member("PesoBrutoDevolvido", &ItemAnomalia::PesoBrutoDevolvido, soap::xsNillable),
        soap::Member("PesoLiquidoDevolvido", &ItemAnomalia::PesoLiquidoDevolvido, soap::xsNillable),
        soap::Member("NFDevolucao", &ItemAnomalia::NFDevolucao),
        soap::Member("SerieNFDevolucao", &ItemAnomalia::SerieNFDevolucao),
        soap::Member("CodigoMotivo", &ItemAnomalia::CodigoMotivo),
        soap::Member("Motivo", &ItemAnomalia::Motivo),
        soap::Member("IdSetor", &ItemAnomalia::IdSetor),
        soap::Member("Setor", &ItemAnomalia::Setor),
        soap::Member("IdArea", &ItemAnomalia::IdArea),
        soap::Member("Area", &ItemAnomalia::Area)
    });
    // One record in the answer of RetornarViagemDevolucao. It resembles Anomalia but is narrower:
    // it has no operator or sector members and no SerieNF, so the note is identified by NumeroNF
    // without its series. Its list uses the item name ItemDevolucao, not ItemAnomalia.
    tipos.RegisterXSClass<RetornoDevolucao>(Namespace(), "RetornoDevolucao", "RetornoDevolucao", {
        soap::Member("TipoRetorno", &RetornoDevolucao::TipoRetorno),
        soap::Member("SenhaControle", &RetornoDevolucao::SenhaControle),
        soap::Member("CodigoMotivo", &RetornoDevolucao::CodigoMotivo),
        soap::Member("Motivo", &RetornoDevolucao::Motivo),
        soap::Member("NumeroViagem", &RetornoDevolucao::NumeroViagem),
        soap::Member("CNPJUnidade", &RetornoDevolucao::CNPJUnidade),
        soap::Member("NumeroNF", &RetornoDevolucao::NumeroNF),
        soap::Member("Placa", &RetornoDevolucao::Placa),
        soap::Member("IdViagem", &RetornoDevolucao::IdViagem),
        soap::Member("ItensDevolvidos", &RetornoDevolucao::ItensDevolvidos).WithItems("ItemDevolucao")
    });
    // All five amounts are nillable, and the two members that identify the return note are not.
    // The spelling CubagemDevolida is the element's name and has to stay the same as in the
    // messages.
    tipos.RegisterXSClass<ItemDevolucao>(Namespace(), "ItemDevolucao", "ItemDevolucao", {
        soap::Member("Codigo", &ItemDevolucao::Codigo),
        soap::Member("QtdeDevolvida", &ItemDevolucao::QtdeDevolvida, soap::xsNillable),
        soap::Member("ValorDevolvido", &ItemDevolucao::ValorDevolvido, soap::xsNillable),
        soap::Member("PesoBrutoDevolvido", &ItemDevolucao::PesoBrutoDevolvido, soap::xsNillable),
        soap::Member("PesoLiquidoDevolvido", &ItemDevolucao::PesoLiquidoDevolvido, soap::xsNillable),
        soap::Member("CubagemDevolida", &ItemDevolucao::CubagemDevolida, soap::xsNillable),
        soap::Member("NFDevolucao", &ItemDevolucao::NFDevolucao),
        soap::Member("SerieNFDevolucao", &ItemDevolucao::SerieNFDevolucao)
    });
    // One record in the answer of RetornarNFsEntregues. The member NotaFiscal merely shares its
    // name with the class NotaFiscal; the series stands beside it in Serie, which is not nillable
    // here although it is on the class.
    tipos.RegisterXSClass<NotaEntregue>(Namespace(), "NotaEntregue", "NotaEntregue", {
        soap::Member("Identificador", &NotaEntregue::Identificador),
        soap::Member("IdViagem", &NotaEntregue::IdViagem),
        soap::Member("Placa", &NotaEntregue::Placa),
        soap::Member("NotaFiscal", &NotaEntregue::NotaFiscal),
        soap::Member("Serie", &NotaEntregue::Serie),
        soap::Member("InicioEntrega", &NotaEntregue::InicioEntrega),
        soap::Member("ConclusaoEntrega", &NotaEntregue::ConclusaoEntrega),
        soap::Member("EntregaManual", &NotaEntregue::EntregaManual),
        soap::Member("IdOperador", &NotaEntregue::IdOperador),
        soap::Member("Operador", &NotaEntregue::Operador)
    });
    // One record in the answer of ConsultaIndicadores. The trip is identified by TripId here, not
    // by IdViagem as in Anomalia, RetornoDevolucao and NotaEntregue, which matters when the
    // answers are joined.
    tipos.RegisterXSClass<Indicadores>(Namespace(), "Indicadores", "Indicadores", {
        soap::Member("TripId", &Indicadores::TripId),
        soap::Member("EfetividadeNF", &Indicadores::EfetividadeNF),
        soap::Member("Devolucao", &Indicadores::Devolucao),
        soap::Member("Reentrega", &Indicadores::Reentrega),
        soap::Member("ViagensAprovadasFrio", &Indicadores::ViagensAprovadasFrio),
        soap::Member("Homologacao", &Indicadores::Homologacao),
        soap::Member("Largada", &Indicadores::Largada),
        soap::Member("Motivo", &Indicadores::Motivo)
    });
    // The list types get entries of their own, apart from the classes of their elements. A new
    // list in a message needs such a line in addition to the WithItems on the member that holds
    // it, if its elements are to be named there.
    tipos.RegisterXSList<ArrayOfEntrega>(Namespace(), "ArrayOfEntrega", "ArrayOfEntrega");
    tipos.RegisterXSList<ArrayOfTable1>(Namespace(), "ArrayOfTable1", "ArrayOfTable1");
    tipos.RegisterXSList<ArrayOfDestinatarioProgramacao>(Namespace(), "ArrayOfDestinatarioProgramacao",
                                                         "ArrayOfDestinatarioProgramacao");
    tipos.RegisterXSList<ArrayOfAnomalia>(Namespace(), "ArrayOfAnomalia", "ArrayOfAnomalia");
    // ArrayOfAnomalia2 is the type RetornarAnomalias returns. It is brought in as an alias and has
    // no RegisterXSList line of its own; ArrayOfNotaEntregue2 and ArrayOfRetornoDevolucao2 are
    // handled in the same way for their operations.
    tipos.RegisterAlias<ArrayOfAnomalia2>("ArrayOfAnomalia2");
    tipos.RegisterXSList<ArrayOfItemAnomalia>(Namespace(), "ArrayOfItemAnomalia", "ArrayOfItemAnomalia");
    tipos.RegisterXSList<ArrayOfCoordenadaRoteiro>(Namespace(), "ArrayOfCoordenadaRoteiro", "ArrayOfCoordenadaRoteiro");
    tipos.RegisterXSList<ArrayOfEntregaPlanejada>(Namespace(), "ArrayOfEntregaPlanejada", "ArrayOfEntregaPlanejada");
    tipos.RegisterXSList<ArrayOfNotaEntregue>(Namespace(), "ArrayOfNotaEntregue", "ArrayOfNotaEntregue");
    tipos.RegisterAlias<ArrayOfNotaEntregue2>("ArrayOfNotaEntregue2");
    tipos.RegisterXSList<ArrayOfIndicadores>(Namespace(), "ArrayOfIndicadores", "ArrayOfIndicadores");
    tipos.RegisterXSList<ArrayOfNotaFiscal>(Namespace(), "ArrayOfNotaFiscal", "ArrayOfNotaFiscal");
    tipos.RegisterXSList<ArrayOfItem>(Namespace(), "ArrayOfItem", "ArrayOfItem");
    tipos.RegisterXSList<ArrayOfItemDevolucao>(Namespace(), "ArrayOfItemDevolucao", "ArrayOfItemDevolucao");
    tipos.RegisterXSList<ArrayOfRetornoDevolucao>(Namespace(), "ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao");
    tipos.RegisterAlias<ArrayOfRetornoDevolucao2>("ArrayOfRetornoDevolucao2");
}

// The variable exists so that its initialiser runs at start-up; its value is not read here. The
// function is passed by address with an order value, so its place relative to other registrations
// is set by ordemRegistroSivira and not by the link order of the files. As it sits beside the
// client's methods, a program that links those gets the registration along with them.
const bool inscrito = soap::EnrolRegistration(ordemRegistroSivira, "SiviraFullWebService", &RegistraSivira);

} // namespace

namespace {

// A date parameter travels in a slot of its own: the caller's object stays his.
std::unique_ptr<soap::TXSDateTime> Copia(const soap::TXSDateTime& data)
{
    // Each call makes a fresh heap object owned by the returned pointer, so the copy is released
    // without any clean-up code, even when a later step throws.
    return std::make_unique<soap::TXSDateTime>(data);
}

} // namespace

// Sends the same arguments as sgrAdicionarProgramacao and returns the same type; only the
// operation name sets the two apart. IdUnidade is a plain int and so has no empty state: a caller
// with only a CNPJ still sends some number, and 0 goes out as 0. The result belongs to the caller
// and is not tested for null here.
std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrImportarProgramacao(
    const Texto& Login, const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao)
{
    return rio_.Invoke<std::unique_ptr<sgrAdicionarProgramacaoResult>>(
        "sgrImportarProgramacao", {soap::Arg("Login", Login), soap::Arg("Senha", Senha),
                                   soap::Arg("CNPJUnidade", CNPJUnidade), soap::Arg("IdUnidade", IdUnidade),
                                   soap::Arg("programacao", programacao)});
}

// The strings in the argument list are the parameter names in the message, independent of the C++
// names they happen to match. Inside the body programacao means the parameter, which hides the
// class of that name; hence the qualified type in the signature.
std::unique_ptr<sgrAdicionarProgramacaoResult> SiviraFullWebServiceSoap::sgrAdicionarProgramacao(
    const Texto& Login, const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao)
{
    return rio_.Invoke<std::unique_ptr<sgrAdicionarProgramacaoResult>>(
        "sgrAdicionarProgramacao", {soap::Arg("Login", Login), soap::Arg("Senha", Senha),
                                    soap::Arg("CNPJUnidade", CNPJUnidade), soap::Arg("IdUnidade", IdUnidade),
                                    soap::Arg("programacao", programacao)});
}

// Identifies the schedule by its code alone, cdProgramacao, where adding and editing send the
// whole programacao. The reason code, the detail text and the e-mail are passed on without being
// checked for empty text.
std::unique_ptr<sgrCancelaProgramacaoResult2> SiviraFullWebServiceSoap::sgrCancelaProgramacao(
    const Texto& Login, const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const Texto& cdProgramacao,
    const Texto& cdMotivoCancelaProg, const Texto& dsDetalhamentoCancela, const Texto& dsEmail)
{
    return rio_.Invoke<std::unique_ptr<sgrCancelaProgramacaoResult2>>(
        "sgrCancelaProgramacao",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("CNPJUnidade", CNPJUnidade),
         soap::Arg("IdUnidade", IdUnidade), soap::Arg("cdProgramacao", cdProgramacao),
         soap::Arg("cdMotivoCancelaProg", cdMotivoCancelaProg), soap::Arg("dsDetalhamentoCancela", dsDetalhamentoCancela),
         soap::Arg("dsEmail", dsEmail)});
}

// Takes a complete programacao, with no separate argument for the schedule to be changed. The
// record to edit can therefore only be identified from within the object, so the caller has to
// fill its identifying fields and not just the changed ones.
std::unique_ptr<sgrEditarProgramacaoResult> SiviraFullWebServiceSoap::sgrEditarProgramacao(
    const Texto& Login, const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao)
{
    return rio_.Invoke<std::unique_ptr<sgrEditarProgramacaoResult>>(
        "sgrEditarProgramacao", {soap::Arg("Login", Login), soap::Arg("Senha", Senha),
                                 soap::Arg("CNPJUnidade", CNPJUnidade), soap::Arg("IdUnidade", IdUnidade),
                                 soap::Arg("programacao", programacao)});
}

// Within the class this method's name hides the message class sgrRetornaReservasCliente; the body
// only needs the result class, whose name ends in Result2. The two dates are passed on as they
// are, without a test that dtInicial comes before dtFinal.
std::unique_ptr<sgrRetornaReservasClienteResult2> SiviraFullWebServiceSoap::sgrRetornaReservasCliente(
    const Texto& Login, const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const Data& dtInicial,
    const Data& dtFinal)
{
    // Both copies are named locals because the arguments below refer to these pointers. Locals are
    // destroyed after the return expression has been evaluated, so the dates stay alive for the
    // whole call, and they are released if Invoke throws. The variable ate feeds the parameter
    // dtFinal.
    const auto inicial = Copia(dtInicial), ate = Copia(dtFinal);
    return rio_.Invoke<std::unique_ptr<sgrRetornaReservasClienteResult2>>(
        "sgrRetornaReservasCliente", {soap::Arg("Login", Login), soap::Arg("Senha", Senha),
                                      soap::Arg("CNPJUnidade", CNPJUnidade), soap::Arg("IdUnidade", IdUnidade),
                                      soap::Arg("dtInicial", inicial), soap::Arg("dtFinal", ate)});
}

// Stores nothing from the answer: there is no token or session to carry forward, and the other
// methods send Login and Senha again themselves. It serves to test a pair of credentials, with the
// verdict left in the returned Retorno2.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::Autenticar(const Texto& Login, const Texto& Senha)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>("Autenticar", {soap::Arg("Login", Login), soap::Arg("Senha", Senha)});
}

// Sends the full Viagem tree with its deliveries, notes and items in a single call. The object is
// taken by const reference and not completed here, so totals and sequence numbers have to be right
// before the call.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarViagem(const Texto& Login, const Texto& Senha,
                                                                   const sivira::Viagem& Viagem)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarViagem", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Viagem", Viagem)});
}

// The first of four methods that send the same Pessoa type. The role is expressed twice, by the
// operation name and by the argument name Vendedor, and both strings have to change together when
// the method is used as a pattern for another role.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarVendedor(const Texto& Login, const Texto& Senha,
                                                                     const Pessoa& Vendedor)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarVendedor", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Vendedor", Vendedor)});
}

// The same Pessoa object could be passed to ImportarVendedor without a compiler error, so choosing
// the method is what makes the person a manager in the request.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarGerente(const Texto& Login, const Texto& Senha,
                                                                    const Pessoa& Gerente)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarGerente", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Gerente", Gerente)});
}

// Sends the supervisor as a full Pessoa with its own Codigo; on a NotaFiscal the supervisor is
// referred to by CodigoSupervisor, as there is no Id member for this role.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarSupervisor(const Texto& Login, const Texto& Senha,
                                                                       const Pessoa& Supervisor)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarSupervisor",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Supervisor", Supervisor)});
}

// The argument name Promotor goes with this operation only; sending the person under another
// role's name would not match the operation.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarPromotor(const Texto& Login, const Texto& Senha,
                                                                     const Pessoa& Promotor)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarPromotor", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Promotor", Promotor)});
}

// Uses the Motorista class and not Pessoa, as a driver carries licence and employment data. The
// parameter hides the class name in the body, so the class would have to be written
// sivira::Motorista there.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarMotorista(const Texto& Login, const Texto& Senha,
                                                                      const sivira::Motorista& Motorista)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarMotorista", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Motorista", Motorista)});
}

// The parameter Texto hides the type Texto from its declaration onwards, so Arquivo after it could
// not be declared as const Texto&; both are std::string. The call goes through InvokeVoid and
// yields no Retorno2, so the caller gets no Id or Mensagem to inspect.
void SiviraFullWebServiceSoap::GravarLog(const Texto& Login, const Texto& Senha, const std::string& Texto,
                                         const std::string& Arquivo)
{
    rio_.InvokeVoid("GravarLog", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Texto", Texto),
                                  soap::Arg("Arquivo", Arquivo)});
}

// Sends the whole customer record; its position members have no nil form, so they have to be set
// before the call.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarCliente(const Texto& Login, const Texto& Senha,
                                                                    const sivira::Cliente& Cliente)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarCliente", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Cliente", Cliente)});
}

// Sends the carrier's record whole. There is no separate key argument, so its identity lies in the
// record's own fields, such as CNPJ.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarTransportadora(const Texto& Login, const Texto& Senha,
                                                                           const sivira::Transportadora& Transportadora)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarTransportadora",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Transportadora", Transportadora)});
}

// Sends one product per call; a catalogue of 50 products means 50 calls, each with its own
// Retorno2 to be checked.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarProduto(const Texto& Login, const Texto& Senha,
                                                                    const sivira::Produto& Produto)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarProduto", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Produto", Produto)});
}

// Returns the list by value, not through a unique_ptr as the single-record operations do. The
// argument names viagemFechadas and viagensCanceladas differ in number, singular and plural; they
// are message names and have to stay so. periodoHoras is passed on without a range check.
ArrayOfRetornoDevolucao2 SiviraFullWebServiceSoap::RetornarViagemDevolucao(const Texto& Login, const Texto& Senha,
                                                                           const Texto& CNPJEmissor, bool viagemFechadas,
                                                                           bool viagensCanceladas, int periodoHoras)
{
    return rio_.Invoke<ArrayOfRetornoDevolucao2>(
        "RetornarViagemDevolucao",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("CNPJEmissor", CNPJEmissor),
         soap::Arg("viagemFechadas", viagemFechadas), soap::Arg("viagensCanceladas", viagensCanceladas),
         soap::Arg("periodoHoras", periodoHoras)});
}

// Sends both a numeric IdViagem and a textual Identificador, and does not check that they belong
// to the same trip. The company number goes under the name Cnpj, not CNPJUnidade as in the
// schedule operations. Anomalia is plain text here and hides the message class Anomalia.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::CancelarViagem(const Texto& Login, const Texto& Senha,
                                                                   int IdViagem, const Texto& Identificador,
                                                                   const Texto& Cnpj, const Texto& Anomalia)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "CancelarViagem", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("IdViagem", IdViagem),
                           soap::Arg("Identificador", Identificador), soap::Arg("Cnpj", Cnpj),
                           soap::Arg("Anomalia", Anomalia)});
}

// Narrows the query by unit, carrier and period together; none of these arguments can be left out
// of the call, so the caller must supply a value for each. The order of the two dates is not
// compared here.
ArrayOfIndicadores SiviraFullWebServiceSoap::ConsultaIndicadores(const Texto& Login, const Texto& Senha, int IdUnidade,
                                                                 const Texto& TipoRetorno,
                                                                 const Texto& CNPJTransportadora,
                                                                 const Data& InicioPeriodo, const Data& FimPeriodo)
{
    // As in sgrRetornaReservasCliente, the copies must outlive the call, because the arguments are
    // built from these pointers and not from the caller's references.
    const auto inicio = Copia(InicioPeriodo), fim = Copia(FimPeriodo);
    return rio_.Invoke<ArrayOfIndicadores>(
        "ConsultaIndicadores",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("IdUnidade", IdUnidade),
         soap::Arg("TipoRetorno", TipoRetorno), soap::Arg("CNPJTransportadora", CNPJTransportadora),
         soap::Arg("InicioPeriodo", inicio), soap::Arg("FimPeriodo", fim)});
}

// The argument is named Roteiro although its class is RoteiroViagem. The points keep the Orderm
// values the caller gave them: inserting a point into the list does not renumber the rest.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarRoteiroViagem(const Texto& Login, const Texto& Senha,
                                                                          const RoteiroViagem& Roteiro)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarRoteiroViagem", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Roteiro", Roteiro)});
}

// Takes the same six arguments as RetornarViagemDevolucao but returns the Anomalia records, with
// reasons, sectors and operators. The different return types keep the two answers from being mixed
// up in code.
ArrayOfAnomalia2 SiviraFullWebServiceSoap::RetornarAnomalias(const Texto& Login, const Texto& Senha,
                                                             const Texto& CNPJEmissor, bool viagemFechadas,
                                                             bool viagensCanceladas, int periodoHoras)
{
    return rio_.Invoke<ArrayOfAnomalia2>(
        "RetornarAnomalias",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("CNPJEmissor", CNPJEmissor),
         soap::Arg("viagemFechadas", viagemFechadas), soap::Arg("viagensCanceladas", viagensCanceladas),
         soap::Arg("periodoHoras", periodoHoras)});
}

// Has no viagensCanceladas argument, unlike the two similar queries, so a call copied from one of
// them has to drop it. Within the remaining arguments a bool and an int stand side by side and
// convert silently into each other, so a swapped pair still compiles.
ArrayOfNotaEntregue2 SiviraFullWebServiceSoap::RetornarNFsEntregues(const Texto& Login, const Texto& Senha,
                                                                    const Texto& CNPJEmissor, bool viagemFechadas,
                                                                    int periodoHoras)
{
    return rio_.Invoke<ArrayOfNotaEntregue2>(
        "RetornarNFsEntregues",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("CNPJEmissor", CNPJEmissor),
         soap::Arg("viagemFechadas", viagemFechadas), soap::Arg("periodoHoras", periodoHoras)});
}

// Looks up one vehicle by its plate, which is sent exactly as given: no dashes or blanks are
// removed and the letter case is kept.
std::unique_ptr<StatusVeiculo2> SiviraFullWebServiceSoap::RetornarStatusVeiculo(const Texto& Login, const Texto& Senha,
                                                                                const Texto& Placa)
{
    return rio_.Invoke<std::unique_ptr<StatusVeiculo2>>(
        "RetornarStatusVeiculo", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Placa", Placa)});
}

// Same argument and same answer type as RetornarStatusVeiculo. Since the returned class does not
// tell which question was asked, a caller who keeps the answers has to remember which method
// produced them.
std::unique_ptr<StatusVeiculo2> SiviraFullWebServiceSoap::ConsultarPlacaDisponivel(const Texto& Login,
                                                                                   const Texto& Senha,
                                                                                   const Texto& Placa)
{
    return rio_.Invoke<std::unique_ptr<StatusVeiculo2>>(
        "ConsultarPlacaDisponivel", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Placa", Placa)});
}

// Takes the same Viagem type as ImportarViagem, so the compiler cannot tell the two uses apart;
// only the operation name says that the trip is an invoiced one.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarViagemFaturada(const Texto& Login, const Texto& Senha,
                                                                           const sivira::Viagem& Viagem)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarViagemFaturada", {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("Viagem", Viagem)});
}

// Takes ViagemPlanejada, so a Viagem cannot be passed by mistake. Its totals are not nillable and
// are not computed here, so they have to be filled in along with the deliveries.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::ImportarViagemPlanejada(
    const Texto& Login, const Texto& Senha, const sivira::ViagemPlanejada& ViagemPlanejada)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "ImportarViagemPlanejada",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("ViagemPlanejada", ViagemPlanejada)});
}

// The counterpart of CancelarViagem for planned trips, without the Cnpj argument. Identificador
// and Anomalia are of the same type and adjacent, so exchanging them compiles and would send the
// reason as the trip's identifier.
std::unique_ptr<Retorno2> SiviraFullWebServiceSoap::CancelarViagemPlanejada(const Texto& Login, const Texto& Senha,
                                                                            int IdViagem, const Texto& Identificador,
                                                                            const Texto& Anomalia)
{
    return rio_.Invoke<std::unique_ptr<Retorno2>>(
        "CancelarViagemPlanejada",
        {soap::Arg("Login", Login), soap::Arg("Senha", Senha), soap::Arg("IdViagem", IdViagem),
         soap::Arg("Identificador", Identificador), soap::Arg("Anomalia", Anomalia)});
}

} // namespace sivira
