#include "billing/core/bsCobranca.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"

// --- Title list -------------------------------------------------------------------

std::unique_ptr<TbsTitulo> TbsTituloList::Tomar(std::unique_ptr<TbsTitulo> ATitulo)
{
    if (!ATitulo)
        throw rtl::EInvalidCast("Invalid class typecast");
    // No title has two owners.
    ATitulo->RemoverDoDono();
    return ATitulo;
}

int TbsTituloList::Add(const TbsTitulo& ATitulo)
{
    auto copia = std::make_unique<TbsTitulo>();
    copia->Assign(ATitulo);
    itens_.push_back(std::move(copia));
    return Count() - 1;
}

void TbsTituloList::Insert(int Index, std::unique_ptr<TbsTitulo> ATitulo)
{
    rtl::CheckListIndex(Index, Count() + 1);
    itens_.insert(itens_.begin() + Index, Tomar(std::move(ATitulo)));
}

void TbsTituloList::SetItem(int Index, std::unique_ptr<TbsTitulo> ATitulo)
{
    auto& lugar = itens_[static_cast<std::size_t>(rtl::CheckListIndex(Index, Count()))];
    if (ATitulo.get() == lugar.get()) {
        // The title already standing there stays, and stays the list's.
        static_cast<void>(ATitulo.release());
        return;
    }
    lugar = Tomar(std::move(ATitulo));
}

TbsTitulo& TbsTituloList::GetItem(int Index) const
{
    return *itens_[static_cast<std::size_t>(rtl::CheckListIndex(Index, Count()))];
}

int TbsTituloList::IndexOf(const TbsTitulo* ATitulo) const
{
    for (std::size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].get() == ATitulo)
            return static_cast<int>(i);
    return -1;
}

int TbsTituloList::Remove(const TbsTitulo* ATitulo)
{
    const int i = IndexOf(ATitulo);
    if (i >= 0)
        Delete(i);
    return i;
}

void TbsTituloList::Delete(int Index)
{
    itens_.erase(itens_.begin() + rtl::CheckListIndex(Index, Count()));
}

void TbsTituloList::Clear()
{
    itens_.clear();
}

void TbsTituloList::Reservar(int Count)
{
    if (Count > 0)
        itens_.reserve(static_cast<std::size_t>(Count));
}

// --- Batch ----------------------------------------------------------------------------

namespace {

constexpr TbsFalhasRegra kFalhasRemessa{
    "Processamento de arquivos remessa / retorno para o banco %s não está disponível",
    "A geração de arquivo remessa para o banco %s não está disponível"};
// A return file holds one record a line, 400 characters at most. Far more
// records than any plant's day brings stop the reading, so a file without
// end (a device, a broken copy) is refused instead of read until the
// memory runs out.
constexpr std::size_t kMaxRegistrosRetorno = 100000;
constexpr std::size_t kMaxBytesRetorno = kMaxRegistrosRetorno * (400 + 2);

constexpr TbsFalhasRegra kFalhasRetorno{
    "Processamento de arquivos remessa / retorno para o banco %s não está disponível",
    "O processamento de arquivo retorno do banco %s não está disponível"};

} // namespace

TbsCobranca::TbsCobranca(QObject* AOwner) : TbsComponente(AOwner), titulos_(std::make_unique<TbsTituloList>()) {}

TbsCobranca::~TbsCobranca() = default;

void TbsCobranca::SetTitulos(std::unique_ptr<TbsTituloList> Lista)
{
    titulos_ = Lista ? std::move(Lista) : std::make_unique<TbsTituloList>();
}

bool TbsCobranca::GerarRemessa()
{
    if (Titulos().Count() == 0)
        throw rtl::Exception("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;

    std::vector<std::string> linhas;
    const std::string codigo = AjustarTexto(Titulos()[0].Cedente().ContaBancaria().Banco().Codigo(), 3, false, U'0');
    const bool gerar = ChamarRegra<TbsOperacoes::TGerarRemessa>(NomeClasseBanco(codigo), "GerarRemessa",
                                                                kFalhasRemessa, codigo, *this, linhas);
    if (gerar)
        rtl::SaveLinesToFile(linhas, NomeArquivo);
    return gerar;
}

bool TbsCobranca::LerRetorno()
{
    if (!rtl::FileExists(NomeArquivo))
        throw rtl::Exception("O arquivo " + NomeArquivo + " não foi localizado");
    const std::string grandeDemais = "O arquivo " + NomeArquivo +
                                     " é grande demais para um arquivo de retorno de cobrança (mais de " +
                                     std::to_string(kMaxRegistrosRetorno) + " registros)";
    std::vector<std::string> linhas;
    try {
        linhas = rtl::LoadLinesFromFile(NomeArquivo, kMaxBytesRetorno);
    } catch (const rtl::EFTooLargeError&) {
        throw rtl::Exception(grandeDemais);
    }
    if (linhas.size() > kMaxRegistrosRetorno)
        throw rtl::Exception(grandeDemais);
    if (linhas.size() < 3) {
        Titulos().Clear();
        return false;
    }

    // The rule reads into a batch of its own, which replaces this one's
    // titles and file data only once the whole file has been read.
    TbsCobranca lido;
    lido.NomeArquivo = NomeArquivo;
    lido.NumeroArquivo = NumeroArquivo;
    lido.DataArquivo = DataArquivo;
    lido.TipoMovimento = tmRetorno;

    const std::string& cabecalho = linhas[0];
    std::string codigo;
    switch (rtl::Length(cabecalho)) {
    case 240:
        lido.LayoutArquivo = laCNAB240;
        if (rtl::Copy(cabecalho, 143, 1) != "2")
            throw rtl::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
        codigo = rtl::Copy(cabecalho, 1, 3);
        break;
    case 400:
        lido.LayoutArquivo = laCNAB400;
        if (rtl::Copy(cabecalho, 1, 19) != "02RETORNO01COBRANCA")
            throw rtl::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
        codigo = rtl::Copy(cabecalho, 77, 3);
        break;
    default:
        throw rtl::Exception(NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    }

    if (!ChamarRegra<TbsOperacoes::TLerRetorno>("TbsBanco" + codigo, "LerRetorno", kFalhasRetorno, codigo, lido,
                                                linhas))
        return false;
    titulos_ = std::move(lido.titulos_);
    lido.titulos_ = std::make_unique<TbsTituloList>();
    NumeroArquivo = lido.NumeroArquivo;
    DataArquivo = lido.DataArquivo;
    LayoutArquivo = lido.LayoutArquivo;
    TipoMovimento = lido.TipoMovimento;
    return true;
}
