/*
 * Declares the messages and the call interface as plain data classes with public fields, plus one
 * class whose methods each send one request. A caller fills a message, passes it by const
 * reference after Login and Senha, and receives a result object or list that it then owns.
 * Messages own their children through unique_ptr, so a trip, its stops, their invoices and their
 * items form one tree that is destroyed together. Nested types are declared before the types that
 * hold them. Names ending in 2 mostly have an unsuffixed alias, which is the same type and not a
 * copy.
 */
#pragma once
// The client of the trip-monitoring service: its messages (trips with their
// stops, invoices and items, planned trips, routes, loading schedules, the
// registry records, and what the service reports back), its document/literal
// interface SiviraFullWebServiceSoap, and the HTTP GET and POST twins it
// also describes (registered only). The service lives at a base address
// that is a setting of the installation; its namespace is that address
// followed by "/sivirafull/Service.asmx". Every operation takes the caller's
// Login and Senha at the service first.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"
#include "platform/soap/RemClassRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sivira {

// The service's base address ("http://host"); no call can be written before
// it is set.
soap::TNamespaceRoot& EnderecoBase();
// The namespace of the service and of all its messages.
const soap::TUri& Namespace();
// The interface the service is registered and reached under.
inline constexpr const char* kInterface = "SiviraFullWebServiceSoap";

// The outcome of the registry, trip and cancellation operations.
class Retorno2 : public soap::TRemotable {
public:
    // Starts at 0, so a reply that left this field out looks the same as one that carried 0. Read
    // Mensagem as well before deciding what the reply says.
    int Id = 0;
    soap::TOptional<std::string> Mensagem;
    soap::TOptional<std::string> Identificador;
};
using Retorno = Retorno2;

// Answers both RetornarStatusVeiculo and ConsultarPlacaDisponivel, so the object alone does not
// tell which question was asked. Status is text while CodigoStatus is a number, and nothing here
// ties the two together.
class StatusVeiculo2 : public soap::TRemotable {
public:
    soap::TOptional<std::string> Placa;
    soap::TOptional<std::string> Status;
    int CodigoStatus = 0;
};
using StatusVeiculo = StatusVeiculo2;

// One receiver of a loading schedule, owned by programacao::destinatarios. The unique_ptr fields
// make it impossible to copy: to reuse a receiver in another schedule, build a new one or move it.
class DestinatarioProgramacao : public soap::TRemotable {
public:
    soap::TOptional<std::string> nrCGCCPFLocalDescarga;
    soap::TOptional<std::string> dsCliDestino;
    soap::TOptional<std::string> cdCidDestino;
    // A null pointer means no date was given. Test it before dereferencing; the same holds for
    // every date and decimal field kept in a unique_ptr in these messages.
    std::unique_ptr<soap::TXSDateTime> dtPrevChegada;
    soap::TOptional<std::string> cdProdutoDestinatario;
    std::unique_ptr<soap::TXSDecimal> vlProdutoDestinatario;
    soap::TOptional<std::string> nrControleProgramacao1;
    soap::TOptional<std::string> Observacao;
    soap::TOptional<std::string> flTrocaNota;
};
using ArrayOfDestinatarioProgramacao = std::vector<std::unique_ptr<DestinatarioProgramacao>>;

// A loading schedule.
class programacao : public soap::TRemotable {
public:
    soap::TOptional<std::string> nrProgramacao;
    soap::TOptional<std::string> cdProduto;
    // Held as an XML decimal object rather than a double, so the value need not pass through
    // binary floating point, where 0.1 has no exact form. Null is distinct from a weight of zero.
    std::unique_ptr<soap::TXSDecimal> vlPeso;
    soap::TOptional<std::string> cdTipoCarga;
    soap::TOptional<std::string> nrCGCCPFLocalCarregamento;
    std::unique_ptr<soap::TXSDateTime> dtPrevIniCarreg;
    std::unique_ptr<soap::TXSDateTime> dtPrevFimCarreg;
    std::unique_ptr<soap::TXSDateTime> dtConfirmacao;
    // The elements are pointers, so a slot in the list can itself be null. Put a constructed
    // object in each slot and check slots when walking the list.
    soap::TOptional<ArrayOfDestinatarioProgramacao> destinatarios;
};

// The data set a schedule operation answers with: its XML Schema, kept as
// it came (the rows beside it are not read).
class ReturnDataset : public soap::TRemotable {
public:
    // Null until a schema has been stored. The fragment is owned here, so anything that must
    // outlive the result has to be moved out of it first.
    std::unique_ptr<soap::TXmlFragment> schema;
};
// The same content under the same XML name, a class of its own.
class ReturnDataset2 : public soap::TRemotable {
public:
    std::unique_ptr<soap::TXmlFragment> schema;
};

// Shared by sgrImportarProgramacao and sgrAdicionarProgramacao, which also take identical
// parameters. A change made here for one of them reaches the other.
class sgrAdicionarProgramacaoResult : public soap::TRemotable {
public:
    int ReturnID = 0;
    soap::TOptional<std::string> ReturnDescription;
    // The type is written with sivira:: because the field has the same name as its class.
    // Unqualified, the name would change its meaning inside this class, which compilers may
    // reject. There are two layers to check when reading: the optional and the pointer inside it.
    soap::TOptional<std::unique_ptr<sivira::ReturnDataset>> ReturnDataset;
};

// Has the same shape as sgrAdicionarProgramacaoResult but is an unrelated type, since its data set
// is a ReturnDataset2. Code meant to handle both results needs a template or two overloads; one
// cannot be passed for the other.
class sgrEditarProgramacaoResult : public soap::TRemotable {
public:
    int ReturnID = 0;
    soap::TOptional<std::string> ReturnDescription;
    soap::TOptional<std::unique_ptr<sivira::ReturnDataset2>> ReturnDataset;
};

// Names its number and text Codigo and Mensagem, where the add and edit results use ReturnID and
// ReturnDescription, and it carries no data set. Code that reads schedule outcomes therefore
// cannot treat the three alike.
class sgrCancelaProgramacaoResult2 : public soap::TRemotable {
public:
    int Codigo = 0;
    soap::TOptional<std::string> Mensagem;
};
using sgrCancelaProgramacaoResult = sgrCancelaProgramacaoResult2;

// One reservation row, in the service's column names.
class Table1 : public soap::TRemotable {
public:
    soap::TOptional<std::string> CDMONIT;
    soap::TOptional<std::string> CDPROGRAMACAO;
    soap::TOptional<std::string> NRPLACA;
    soap::TOptional<std::string> CARRETA1;
    soap::TOptional<std::string> NRCPFMOT;
    soap::TOptional<std::string> DSMOT;
    soap::TOptional<std::string> FLSITUACAO;
    soap::TOptional<std::string> DSFLSITUACAO;
    soap::TOptional<std::string> CDCIDORIG;
    soap::TOptional<std::string> DSNOMECIDORIG;
    soap::TOptional<std::string> CDCIDDEST;
    soap::TOptional<std::string> DSNOMECIDDEST;
    soap::TOptional<std::string> NRCONTROLEPROGRAMACAO1;
    soap::TOptional<std::string> NRCONTROLEPROGRAMACAO2;
    soap::TOptional<std::string> NRCONTROLEPROGRAMACAO3;
    soap::TOptional<std::string> NRCONTROLEPROGRAMACAO4;
    // The numbered columns run 1, 2, 3, 4 and then 6; there is no field for 5. Keep the number in
    // mind when mapping them, because the fifth field in sequence is number 6.
    soap::TOptional<std::string> NRCONTROLEPROGRAMACAO6;
    std::unique_ptr<soap::TXSDateTime> DTINCL;
    soap::TOptional<std::string> CARACTERISTICAVEICULO;
    soap::TOptional<std::string> DSNOMEDESTINATARIO;
    std::unique_ptr<soap::TXSDateTime> DTPREVORIG;
    std::unique_ptr<soap::TXSDateTime> DTPREVCHEGADA;
    std::unique_ptr<soap::TXSDateTime> DTULTPOS;
    soap::TOptional<std::string> PROGRAMADORINCLUSAO;
};
using ArrayOfTable1 = std::vector<std::unique_ptr<Table1>>;

// The middle layer of the reservation reply: the result holds this object, and this object holds
// the rows. The list field is called Table while its element type is Table1.
class sgrRetornaReservasCliente : public soap::TRemotable {
public:
    soap::TOptional<ArrayOfTable1> Table;
};

// Reaching a row takes several steps: the optional here, the pointer in it, the optional Table,
// then a pointer per row. Each step can come up empty, so test them in that order before using a
// row.
class sgrRetornaReservasClienteResult2 : public soap::TRemotable {
public:
    // Qualified with sivira:: because the field repeats the name of its type. The interface also
    // has a method of that name, so three different things share it.
    soap::TOptional<std::unique_ptr<sivira::sgrRetornaReservasCliente>> sgrRetornaReservasCliente;
};
using sgrRetornaReservasClienteResult = sgrRetornaReservasClienteResult2;

// The innermost level of a trip: NotaFiscal::Itens owns these. Sequencia has to be assigned by
// whoever builds the list, since adding an item to the vector leaves it at 0.
class Item : public soap::TRemotable {
public:
    // An unsignedByte on the wire, kept in an int so that a value past 255
    // is refused by name instead of wrapping when assigned.
    int Sequencia = 0;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Descricao;
    soap::TOptional<std::string> Unidade;
    std::unique_ptr<soap::TXSDecimal> Quantidade;
    std::unique_ptr<soap::TXSDecimal> ValorUnitario;
    // Weight per unit and total weight are separate fields with no arithmetic between them. For a
    // Quantidade of 10 and a PesoUnitario of 2.5, PesoTotalBruto stays null until the caller
    // stores a value.
    std::unique_ptr<soap::TXSDecimal> PesoUnitario;
    std::unique_ptr<soap::TXSDecimal> PesoTotalBruto;
    std::unique_ptr<soap::TXSDecimal> PesoTotalLiquido;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoUnitario;
    std::unique_ptr<soap::TXSDecimal> CubagemUnitaria;
    soap::TOptional<std::string> Lote;
    std::unique_ptr<soap::TXSDateTime> ValidoAte;
    std::unique_ptr<soap::TXSDateTime> FabricadoEm;
    int DiasValidade = 0;
};

using ArrayOfItem = std::vector<std::unique_ptr<Item>>;

// An invoice within a stop, owning its items. Its Peso, Cubagem, Valor and QtdCaixas are stored
// figures and do not follow changes made to Itens.
class NotaFiscal : public soap::TRemotable {
public:
    // Sixteen bits wide, so 32767 is the highest value. Assigning a larger int narrows without an
    // error: 40000 would be stored as -25536. Check the range before assigning, as the field
    // cannot show afterwards that it wrapped.
    std::int16_t Sequencia = 0;
    soap::TOptional<std::string> Numero;
    // A number here and in NotaEntregue, but text in Anomalia::SerieNF. Convert before matching
    // invoices between them, and expect leading zeros to be lost: "001" becomes 1.
    int Serie = 0;
    soap::TOptional<std::string> TipoOperacao;
    soap::TOptional<std::string> Referencia;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> PesoLiquido;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    std::unique_ptr<soap::TXSDecimal> Valor;
    soap::TOptional<std::string> Observacoes;
    soap::TOptional<std::string> CodigoVendedor;
    soap::TOptional<std::string> CodigoPromotor;
    // The supervisor has a code, name, phone and email but no Id field, unlike the seller,
    // promoter and manager. Code that loops over the four roles by Id has to treat this one apart.
    soap::TOptional<std::string> CodigoSupervisor;
    soap::TOptional<std::string> CodigoGerente;
    soap::TOptional<std::string> IdVendedor;
    soap::TOptional<std::string> NomeVendedor;
    soap::TOptional<std::string> FoneVendedor;
    soap::TOptional<std::string> EmailVendedor;
    soap::TOptional<std::string> NomeSupervisor;
    soap::TOptional<std::string> FoneSupervisor;
    soap::TOptional<std::string> EmailSupervisor;
    soap::TOptional<std::string> IdPromotor;
    soap::TOptional<std::string> NomePromotor;
    soap::TOptional<std::string> FonePromotor;
    soap::TOptional<std::string> EmailPromotor;
    soap::TOptional<std::string> IdGerente;
    soap::TOptional<std::string> NomeGerente;
    soap::TOptional<std::string> FoneGerente;
    soap::TOptional<std::string> EmailGerente;
    // Owns the items through pointers, so the invoice cannot be copied. Moving the list out leaves
    // the invoice's own totals untouched.
    soap::TOptional<ArrayOfItem> Itens;
    int DivisaoEmpresarial = 0;
    soap::TOptional<std::string> NumeroOrdem;
    int QtdCaixas = 0;
    bool OrdemEspecial = false;
    int NumeroPedido = 0;
};

using ArrayOfNotaFiscal = std::vector<std::unique_ptr<NotaFiscal>>;

// A stop of a trip, between Viagem and NotaFiscal in the tree. It repeats estimates, weight,
// volume and value at its own level, and nothing in the type compares them with those of its
// invoices.
class Entrega : public soap::TRemotable {
public:
    // The stop's number is independent of its index in Viagem::Entregas. Reordering the vector
    // does not renumber the stops, so update both together. It has the same 16-bit limit as
    // NotaFiscal::Sequencia.
    std::int16_t Sequencia = 0;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Referencia;
    // Latitude and Longitude are separate pointers, so one can be set without the other. Treat a
    // position as present when both are non-null; a zero coordinate is a real value, not an absent
    // one.
    std::unique_ptr<soap::TXSDecimal> Latitude;
    std::unique_ptr<soap::TXSDecimal> Longitude;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    std::unique_ptr<soap::TXSDecimal> Valor;
    soap::TOptional<std::string> Endereco;
    soap::TOptional<std::string> Bairro;
    soap::TOptional<std::string> Cidade;
    soap::TOptional<std::string> TipoCliente;
    soap::TOptional<ArrayOfNotaFiscal> NotasFiscais;
    int QtdCaixas = 0;
    int TempoEntrega = 0;
    // The four receiving-window limits are text, unlike the estimates above, which are date-time
    // objects. Nothing here checks their format or that a start comes before its end.
    soap::TOptional<std::string> IniRecebManha;
    soap::TOptional<std::string> FimRecebManha;
    soap::TOptional<std::string> IniRecebTarde;
    soap::TOptional<std::string> FimRecebTarde;
};

using ArrayOfEntrega = std::vector<std::unique_ptr<Entrega>>;

// The root of the trip tree, sent by both ImportarViagem and ImportarViagemFaturada. Both take it
// by const reference, so one object can serve several calls while the caller keeps ownership.
class Viagem : public soap::TRemotable {
public:
    soap::TOptional<std::string> Identificador;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
    int IdCliente = 0;
    int IdEmbarcador = 0;
    // The unit can be given by number here or by CNPJUnidade below. A number left at 0 cannot be
    // told apart from one deliberately set to 0.
    int IdUnidade = 0;
    soap::TOptional<std::string> CNPJUnidade;
    int IdCooperativa = 0;
    int IdTransportadora = 0;
    soap::TOptional<std::string> CodigoOrigem;
    soap::TOptional<std::string> Origem;
    soap::TOptional<std::string> CodigoDestino;
    soap::TOptional<std::string> Destino;
    // Whole numbers, both starting at 0. Assigning a fractional value cuts it toward zero, so
    // -18.5 is stored as -18, and limits nobody filled in read as the range 0 to 0.
    int TemperaturaMinima = 0;
    int TemperaturaMaxima = 0;
    soap::TOptional<std::string> Produto;
    soap::TOptional<std::string> Observacoes;
    // Plain text, not the Motorista record declared further down. Inside this class the name means
    // this field, so the record type would have to be written sivira::Motorista.
    soap::TOptional<std::string> Motorista;
    soap::TOptional<std::string> Placa;
    soap::TOptional<std::string> FoneMotorista;
    soap::TOptional<std::string> Tipo;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> Valor;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    int ViagemPrioritaria = 0;
    soap::TOptional<ArrayOfEntrega> Entregas;
    soap::TOptional<std::string> NumeroOrdemCarregamento;
    // Box counts exist on the trip, the stop and the invoice, and none is derived from another.
    // Two stops with 3 and 4 boxes leave this at 0 unless the caller also writes 7.
    int QtdCaixas = 0;
    bool PossuiOrdemEspecial = false;
    std::unique_ptr<soap::TXSDateTime> InicioCarregamento;
    std::unique_ptr<soap::TXSDateTime> FimCarregamento;
    std::unique_ptr<soap::TXSDateTime> InicioPreFrio;
};

class CoordenadaRoteiro : public soap::TRemotable {
public:
    std::unique_ptr<soap::TXSDecimal> Latitude;
    std::unique_ptr<soap::TXSDecimal> Longitude;
    // The point's place in the route, separate from its position in the vector. Three points added
    // without setting it all carry 0, so number them when building the list.
    int Orderm = 0; // the service's spelling
};
using ArrayOfCoordenadaRoteiro = std::vector<std::unique_ptr<CoordenadaRoteiro>>;

// Links a list of points to a trip by text identifier and plate; it holds no Viagem object, so the
// two can be built and sent separately.
class RoteiroViagem : public soap::TRemotable {
public:
    soap::TOptional<std::string> Identificador;
    soap::TOptional<std::string> Placa;
    soap::TOptional<ArrayOfCoordenadaRoteiro> Coordenadas;
    soap::TOptional<std::string> Observacoes;
};

// A stop of a planned trip. Unlike Entrega it has no invoices or address, and its Sequencia is an
// int rather than a 16-bit number, so a value valid here may not fit when copied to an Entrega.
class EntregaPlanejada : public soap::TRemotable {
public:
    int Id = 0;
    std::unique_ptr<soap::TXSDateTime> DataCriacao;
    soap::TOptional<std::string> CodigoCliente;
    int IdReferencia = 0;
    std::unique_ptr<soap::TXSDecimal> PesoTotal;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoTotal;
    std::unique_ptr<soap::TXSDecimal> CubagemTotal;
    std::unique_ptr<soap::TXSDecimal> ValorTotal;
    int QtdCaixas = 0;
    int Sequencia = 0;
    soap::TOptional<std::string> Observacoes;
    int Status = 0;
    std::unique_ptr<soap::TXSDateTime> EstimativaInicio;
    std::unique_ptr<soap::TXSDateTime> EstimativaFim;
};
using ArrayOfEntregaPlanejada = std::vector<std::unique_ptr<EntregaPlanejada>>;

// A type separate from Viagem, with its own stop class, so a planned trip cannot be passed to
// ImportarViagem. Converting one means copying field by field, and several names differ, such as
// PesoTotal against Peso.
class ViagemPlanejada : public soap::TRemotable {
public:
    int Id = 0;
    soap::TOptional<std::string> Identificador;
    std::unique_ptr<soap::TXSDateTime> DataCriacao;
    std::unique_ptr<soap::TXSDateTime> DataEstimada;
    soap::TOptional<std::string> CodigoRota;
    int IdVeiculo = 0;
    std::unique_ptr<soap::TXSDecimal> PesoTotal;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoTotal;
    std::unique_ptr<soap::TXSDecimal> CubagemTotal;
    std::unique_ptr<soap::TXSDecimal> ValorTotal;
    int QtdCaixas = 0;
    // Stored apart from the list: adding 5 elements to Entregas leaves this at 0 until it is set
    // to 5. Update it whenever the list changes.
    int QtdEntregas = 0;
    std::unique_ptr<soap::TXSDateTime> DataConfirmacao;
    soap::TOptional<std::string> Observacoes;
    int IdEmbarcador = 0;
    int IdUnidade = 0;
    int IdCooperativa = 0;
    int IdTransportadora = 0;
    int Status = 0;
    soap::TOptional<std::string> Placa;
    soap::TOptional<std::string> CNPJUnidade;
    soap::TOptional<std::string> OrdemEmbarque;
    soap::TOptional<std::string> Doca;
    soap::TOptional<ArrayOfEntregaPlanejada> Entregas;
};

// A person of the sales force.
class Pessoa : public soap::TRemotable {
public:
    // Free text. The same class serves seller, manager, supervisor and promoter, and it is the
    // operation called, such as ImportarGerente, that selects the role, not this field.
    soap::TOptional<std::string> Cargo;
    soap::TOptional<std::string> Celular;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Email;
    soap::TOptional<std::string> Fone;
    soap::TOptional<std::string> Nome;
};

// The full driver record for ImportarMotorista. Dates such as hiring and dismissal are nullable
// pointers, so a driver with no dismissal date is expressed by leaving DataDemissao null.
class Motorista : public soap::TRemotable {
public:
    soap::TOptional<std::string> Apelido;
    soap::TOptional<std::string> Nome;
    soap::TOptional<std::string> Endereco;
    soap::TOptional<std::string> Complemento;
    soap::TOptional<std::string> Cep;
    soap::TOptional<std::string> Cidade;
    soap::TOptional<std::string> Estado;
    soap::TOptional<std::string> RG;
    soap::TOptional<std::string> CPF;
    soap::TOptional<std::string> CNH;
    soap::TOptional<std::string> Categoria;
    soap::TOptional<std::string> TelefoneCasa;
    soap::TOptional<std::string> Celular;
    soap::TOptional<std::string> Email;
    std::unique_ptr<soap::TXSDateTime> DataAdmissao;
    std::unique_ptr<soap::TXSDateTime> DataDemissao;
    // Starts false, so a record whose builder forgets this field describes an inactive driver. Set
    // it explicitly.
    bool Ativo = false;
    std::unique_ptr<soap::TXSDateTime> LicencaMotoristaVencimento;
    std::unique_ptr<soap::TXSDateTime> DataLicenca;
    soap::TOptional<std::string> NomePai;
    soap::TOptional<std::string> NomeMae;
    int TempoServico = 0;
    std::unique_ptr<soap::TXSDateTime> DataValidadeCNH;
    soap::TOptional<std::string> TelefoneTrabalho;
};

// A customer record with the same split coordinates as Entrega; fill both or neither.
class Cliente : public soap::TRemotable {
public:
    std::unique_ptr<soap::TXSDecimal> Latitude;
    std::unique_ptr<soap::TXSDecimal> Longitude;
    soap::TOptional<std::string> Nome;
    soap::TOptional<std::string> Cidade;
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Endereco;
    soap::TOptional<std::string> Email;
    soap::TOptional<std::string> Telefone;
    soap::TOptional<std::string> Cep;
    soap::TOptional<std::string> Bairro;
};

class Transportadora : public soap::TRemotable {
public:
    soap::TOptional<std::string> Nome;
    soap::TOptional<std::string> NomeFantasia;
    soap::TOptional<std::string> CNPJ;
    soap::TOptional<std::string> Endereco;
    soap::TOptional<std::string> Complemento;
    // Spelled CEP here but Cep in Motorista and Cliente. XML names are case-sensitive, so do not
    // unify the spellings without checking how the fields are written to the message.
    soap::TOptional<std::string> CEP;
    soap::TOptional<std::string> Cidade;
    soap::TOptional<std::string> Estado;
    soap::TOptional<std::string> Fone;
    soap::TOptional<std::string> Fax;
    soap::TOptional<std::string> Celular;
    soap::TOptional<std::string> Fone2;
    soap::TOptional<std::string> Email;
    soap::TOptional<std::string> Skype;
    soap::TOptional<std::string> Email2;
    soap::TOptional<std::string> EmailsPanico;
    soap::TOptional<std::string> Observacoes;
    soap::TOptional<std::string> Website;
    // A flag here, whereas Unidade in Produto and Item is text. Both flags start false and are
    // independent, so the type permits both being true.
    bool Unidade = false;
    bool Cooperativa = false;
};

class Produto : public soap::TRemotable {
public:
    soap::TOptional<std::string> Codigo;
    soap::TOptional<std::string> Descricao;
    std::unique_ptr<soap::TXSDecimal> Peso;
    std::unique_ptr<soap::TXSDecimal> Cubagem;
    std::unique_ptr<soap::TXSDecimal> Valor;
    soap::TOptional<std::string> Unidade;
    int Status = 0;
};

// One returned item inside an Anomalia. It carries its own reason, sector and area, which may
// differ from those of the anomaly that owns it.
class ItemAnomalia : public soap::TRemotable {
public:
    soap::TOptional<std::string> Codigo;
    std::unique_ptr<soap::TXSDecimal> QtdeDevolvida;
    std::unique_ptr<soap::TXSDecimal> PesoBrutoDevolvido;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoDevolvido;
    soap::TOptional<std::string> NFDevolucao;
    soap::TOptional<std::string> SerieNFDevolucao;
    soap::TOptional<std::string> CodigoMotivo;
    soap::TOptional<std::string> Motivo;
    int IdSetor = 0;
    soap::TOptional<std::string> Setor;
    int IdArea = 0;
    soap::TOptional<std::string> Area;
};
using ArrayOfItemAnomalia = std::vector<std::unique_ptr<ItemAnomalia>>;

// Reported by RetornarAnomalias. It names its trip and invoice by value (NumeroViagem, IdViagem,
// NumeroNF, SerieNF) and holds no pointer to them, so matching against local records is up to the
// caller.
class Anomalia : public soap::TRemotable {
public:
    int TipoRetorno = 0;
    soap::TOptional<std::string> SenhaControle;
    soap::TOptional<std::string> CodigoMotivo;
    soap::TOptional<std::string> Motivo;
    int IdSetor = 0;
    soap::TOptional<std::string> Setor;
    int IdArea = 0;
    soap::TOptional<std::string> Area;
    soap::TOptional<std::string> Observacao;
    int IdUsuario = 0;
    int IdOperador = 0;
    soap::TOptional<std::string> LoginUsuario;
    soap::TOptional<std::string> Operador;
    soap::TOptional<std::string> NumeroViagem;
    soap::TOptional<std::string> CNPJUnidade;
    soap::TOptional<std::string> NumeroNF;
    soap::TOptional<std::string> SerieNF;
    soap::TOptional<std::string> Placa;
    int IdViagem = 0;
    bool DevolucaoContabil = false;
    soap::TOptional<ArrayOfItemAnomalia> ItensDevolvidos;
};
// The document/literal interface answers ArrayOfAnomalia2, its twins
// ArrayOfAnomalia: one list under one XML name.
using ArrayOfAnomalia2 = std::vector<std::unique_ptr<Anomalia>>;
using ArrayOfAnomalia = ArrayOfAnomalia2;

// Close to ItemAnomalia but a different type: it adds returned value and volume and has no reason,
// sector or area. Items from the two reports need separate handling.
class ItemDevolucao : public soap::TRemotable {
public:
    soap::TOptional<std::string> Codigo;
    std::unique_ptr<soap::TXSDecimal> QtdeDevolvida;
    std::unique_ptr<soap::TXSDecimal> ValorDevolvido;
    std::unique_ptr<soap::TXSDecimal> PesoBrutoDevolvido;
    std::unique_ptr<soap::TXSDecimal> PesoLiquidoDevolvido;
    std::unique_ptr<soap::TXSDecimal> CubagemDevolida; // the service's spelling
    soap::TOptional<std::string> NFDevolucao;
    soap::TOptional<std::string> SerieNFDevolucao;
};
using ArrayOfItemDevolucao = std::vector<std::unique_ptr<ItemDevolucao>>;

// Answers RetornarViagemDevolucao. The reason sits here, once for all returned items, and the
// invoice series is found on the items as SerieNFDevolucao rather than on this record.
class RetornoDevolucao : public soap::TRemotable {
public:
    int TipoRetorno = 0;
    soap::TOptional<std::string> SenhaControle;
    soap::TOptional<std::string> CodigoMotivo;
    soap::TOptional<std::string> Motivo;
    soap::TOptional<std::string> NumeroViagem;
    soap::TOptional<std::string> CNPJUnidade;
    soap::TOptional<std::string> NumeroNF;
    soap::TOptional<std::string> Placa;
    int IdViagem = 0;
    soap::TOptional<ArrayOfItemDevolucao> ItensDevolvidos;
};
using ArrayOfRetornoDevolucao2 = std::vector<std::unique_ptr<RetornoDevolucao>>;
using ArrayOfRetornoDevolucao = ArrayOfRetornoDevolucao2;

// One delivered invoice, reported by RetornarNFsEntregues. The field NotaFiscal is text; inside
// this class that name hides the NotaFiscal message type.
class NotaEntregue : public soap::TRemotable {
public:
    soap::TOptional<std::string> Identificador;
    int IdViagem = 0;
    soap::TOptional<std::string> Placa;
    soap::TOptional<std::string> NotaFiscal;
    int Serie = 0;
    std::unique_ptr<soap::TXSDateTime> InicioEntrega;
    // Nullable on its own, apart from InicioEntrega. Check both before computing how long a
    // delivery took.
    std::unique_ptr<soap::TXSDateTime> ConclusaoEntrega;
    bool EntregaManual = false;
    int IdOperador = 0;
    soap::TOptional<std::string> Operador;
};
using ArrayOfNotaEntregue2 = std::vector<std::unique_ptr<NotaEntregue>>;
using ArrayOfNotaEntregue = ArrayOfNotaEntregue2;

// One row of ConsultaIndicadores. The figures are nullable decimals, so leave null entries out of
// an average: 90 and null average to 90, not 45.
class Indicadores : public soap::TRemotable {
public:
    int TripId = 0;
    std::unique_ptr<soap::TXSDecimal> EfetividadeNF;
    std::unique_ptr<soap::TXSDecimal> Devolucao;
    std::unique_ptr<soap::TXSDecimal> Reentrega;
    std::unique_ptr<soap::TXSDecimal> ViagensAprovadasFrio;
    std::unique_ptr<soap::TXSDecimal> Homologacao;
    std::unique_ptr<soap::TXSDecimal> Largada;
    soap::TOptional<std::string> Motivo;
};
using ArrayOfIndicadores = std::vector<std::unique_ptr<Indicadores>>;

// The service's document/literal interface; each call is one request.
// Message parameters stay the caller's; replies become the caller's.
class SiviraFullWebServiceSoap : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    using Texto = std::string;
    using Data = soap::TXSDateTime;

    // The unit goes in twice, as CNPJUnidade and IdUnidade, and both must be supplied because
    // there are no default arguments. The programacao type is qualified since the parameter bears
    // the same name.
    std::unique_ptr<sgrAdicionarProgramacaoResult> sgrImportarProgramacao(const Texto& Login, const Texto& Senha,
        const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao);
    std::unique_ptr<sgrAdicionarProgramacaoResult> sgrAdicionarProgramacao(const Texto& Login, const Texto& Senha,
        const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao);
    // Four text arguments in a row follow the unit number. Swapping any of them still compiles, so
    // check their order against this declaration.
    std::unique_ptr<sgrCancelaProgramacaoResult2> sgrCancelaProgramacao(const Texto& Login, const Texto& Senha,
        const Texto& CNPJUnidade, int IdUnidade, const Texto& cdProgramacao, const Texto& cdMotivoCancelaProg,
        const Texto& dsDetalhamentoCancela, const Texto& dsEmail);
    std::unique_ptr<sgrEditarProgramacaoResult> sgrEditarProgramacao(const Texto& Login, const Texto& Senha,
        const Texto& CNPJUnidade, int IdUnidade, const sivira::programacao& programacao);
    // The period is passed by reference and so cannot be left out. When the dates come from
    // unique_ptr fields, test them before dereferencing. Their order is not enforced by the types.
    std::unique_ptr<sgrRetornaReservasClienteResult2> sgrRetornaReservasCliente(const Texto& Login,
        const Texto& Senha, const Texto& CNPJUnidade, int IdUnidade, const Data& dtInicial, const Data& dtFinal);
    // Takes just the credentials and returns a Retorno2 rather than a session object. The other
    // operations ask for Login and Senha again, so its result is not an input to them.
    std::unique_ptr<Retorno2> Autenticar(const Texto& Login, const Texto& Senha);
    std::unique_ptr<Retorno2> ImportarViagem(const Texto& Login, const Texto& Senha, const sivira::Viagem& Viagem);
    std::unique_ptr<Retorno2> ImportarVendedor(const Texto& Login, const Texto& Senha, const Pessoa& Vendedor);
    std::unique_ptr<Retorno2> ImportarGerente(const Texto& Login, const Texto& Senha, const Pessoa& Gerente);
    std::unique_ptr<Retorno2> ImportarSupervisor(const Texto& Login, const Texto& Senha, const Pessoa& Supervisor);
    std::unique_ptr<Retorno2> ImportarPromotor(const Texto& Login, const Texto& Senha, const Pessoa& Promotor);
    std::unique_ptr<Retorno2> ImportarMotorista(const Texto& Login, const Texto& Senha,
                                                const sivira::Motorista& Motorista);
    // Spells out std::string for the last two parameters because one is itself named Texto: from
    // that point on the name means the parameter, and the alias can no longer declare Arquivo. It
    // returns void, so there is no reply object to inspect.
    void GravarLog(const Texto& Login, const Texto& Senha, const std::string& Texto, const std::string& Arquivo);
    std::unique_ptr<Retorno2> ImportarCliente(const Texto& Login, const Texto& Senha, const sivira::Cliente& Cliente);
    std::unique_ptr<Retorno2> ImportarTransportadora(const Texto& Login, const Texto& Senha,
                                                     const sivira::Transportadora& Transportadora);
    std::unique_ptr<Retorno2> ImportarProduto(const Texto& Login, const Texto& Senha, const sivira::Produto& Produto);
    // Returns the list by value, so an empty result is an empty vector and not a null pointer. Its
    // elements are still pointers. The two flags sit side by side and can be swapped without a
    // compile error.
    ArrayOfRetornoDevolucao2 RetornarViagemDevolucao(const Texto& Login, const Texto& Senha, const Texto& CNPJEmissor,
        bool viagemFechadas, bool viagensCanceladas, int periodoHoras);
    // Anomalia is text here, not an Anomalia message. The trip is named by number and by
    // Identificador, and both arguments are required.
    std::unique_ptr<Retorno2> CancelarViagem(const Texto& Login, const Texto& Senha, int IdViagem,
                                             const Texto& Identificador, const Texto& Cnpj, const Texto& Anomalia);
    // TipoRetorno is text in this call, while the fields of that name in Anomalia and
    // RetornoDevolucao are ints. The operation is not listed in kOperacoesGemeas, and its list
    // type has a single name.
    ArrayOfIndicadores ConsultaIndicadores(const Texto& Login, const Texto& Senha, int IdUnidade,
        const Texto& TipoRetorno, const Texto& CNPJTransportadora, const Data& InicioPeriodo, const Data& FimPeriodo);
    std::unique_ptr<Retorno2> ImportarRoteiroViagem(const Texto& Login, const Texto& Senha,
                                                    const RoteiroViagem& Roteiro);
    ArrayOfAnomalia2 RetornarAnomalias(const Texto& Login, const Texto& Senha, const Texto& CNPJEmissor,
                                       bool viagemFechadas, bool viagensCanceladas, int periodoHoras);
    // Has one flag where RetornarAnomalias has two. Because bool and int convert to each other,
    // passing 24 and true in the wrong order compiles and asks for closed trips true with a period
    // of 1 hour.
    ArrayOfNotaEntregue2 RetornarNFsEntregues(const Texto& Login, const Texto& Senha, const Texto& CNPJEmissor,
                                              bool viagemFechadas, int periodoHoras);
    std::unique_ptr<StatusVeiculo2> RetornarStatusVeiculo(const Texto& Login, const Texto& Senha, const Texto& Placa);
    std::unique_ptr<StatusVeiculo2> ConsultarPlacaDisponivel(const Texto& Login, const Texto& Senha,
                                                             const Texto& Placa);
    std::unique_ptr<Retorno2> ImportarViagemFaturada(const Texto& Login, const Texto& Senha,
                                                     const sivira::Viagem& Viagem);
    // Takes a ViagemPlanejada, whose stops are EntregaPlanejada objects. The type is qualified
    // because the parameter repeats its name.
    std::unique_ptr<Retorno2> ImportarViagemPlanejada(const Texto& Login, const Texto& Senha,
                                                      const sivira::ViagemPlanejada& ViagemPlanejada);
    // Differs from CancelarViagem in having no Cnpj between Identificador and Anomalia. An
    // argument list copied from there has one value too many and does not compile; drop the
    // fifth-from-start text after Identificador, not the last one.
    std::unique_ptr<Retorno2> CancelarViagemPlanejada(const Texto& Login, const Texto& Senha, int IdViagem,
                                                      const Texto& Identificador, const Texto& Anomalia);
};

// The operations of the twin interfaces, in their order: each with the
// parameters of its namesake, all as text.
inline constexpr const char* kOperacoesGemeas[] = {
    "sgrCancelaProgramacao", "sgrRetornaReservasCliente", "Autenticar", "GravarLog", "RetornarViagemDevolucao",
    "CancelarViagem", "RetornarAnomalias", "RetornarNFsEntregues", "RetornarStatusVeiculo",
    "ConsultarPlacaDisponivel", "CancelarViagemPlanejada"};

} // namespace sivira
