#include "billing/core/bsCobranca.h"

#include <new>
#include <typeinfo>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"

// --- Title list -------------------------------------------------------------------

namespace {

// The titles this thread's lists let go of, kept whole, with the room of
// their texts, for the thread's next Add (up to 16 MB of titles): a file of
// thousands of titles read or written after another refills them instead
// of asking the heap for every text again, whose free chunks after a large
// file lie scattered outside the caches.
struct TTitulosLivres {
    std::vector<std::unique_ptr<TbsTitulo>> titulos;
    ~TTitulosLivres();
};

constexpr std::size_t kMaxTitulosLivres = (16u << 20) / sizeof(TbsTitulo);

thread_local TTitulosLivres titulosLivres;
// Set once the thread's kept titles are gone: a list destroyed after that
// (at exit) destroys its own.
thread_local bool semTitulosLivres = false;

TTitulosLivres::~TTitulosLivres()
{
    semTitulosLivres = true;
}

// Asks the caches for the next kept title, to be written by the next Add:
// after a large file the kept titles have left them, and the reader's work
// on the record in between hides the wait.
void Anticipar(const TbsTitulo& Titulo)
{
    constexpr std::size_t kLinha = 64;
    const char* bloco = reinterpret_cast<const char*>(&Titulo);
    for (std::size_t i = 0; i < sizeof(TbsTitulo); i += kLinha) {
#if defined(__x86_64__)
        // At -O1 the compiler drops __builtin_prefetch once inlined.
        asm volatile("prefetcht0 (%0)" : : "r"(bloco + i));
#else
        __builtin_prefetch(bloco + i, 1, 3);
#endif
    }
}

} // namespace

TbsTituloList::~TbsTituloList()
{
    Clear();
}

void TbsTituloList::Descartar(std::unique_ptr<TbsTitulo> ATitulo) noexcept
{
    // A class derived from the title may do more when destroyed.
    if (!ATitulo || semTitulosLivres || typeid(*ATitulo) != typeid(TbsTitulo))
        return;
    std::vector<std::unique_ptr<TbsTitulo>>& v = titulosLivres.titulos;
    if (v.capacity() == 0) {
        try {
            v.reserve(kMaxTitulosLivres);
        } catch (const std::bad_alloc&) {
        }
    }
    if (v.size() < v.capacity()) {
        ATitulo->Reiniciar();
        v.push_back(std::move(ATitulo));
    }
}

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
    std::unique_ptr<TbsTitulo> copia;
    std::vector<std::unique_ptr<TbsTitulo>>& livres = titulosLivres.titulos;
    if (!semTitulosLivres && !livres.empty()) {
        copia = std::move(livres.back());
        livres.pop_back();
        if (!livres.empty())
            Anticipar(*livres.back());
    } else {
        copia = std::make_unique<TbsTitulo>();
    }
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
    std::unique_ptr<TbsTitulo> novo = Tomar(std::move(ATitulo));
    std::swap(lugar, novo);
    Descartar(std::move(novo));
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
    const auto lugar = itens_.begin() + rtl::CheckListIndex(Index, Count());
    std::unique_ptr<TbsTitulo> t = std::move(*lugar);
    itens_.erase(lugar);
    Descartar(std::move(t));
}

void TbsTituloList::Clear()
{
    // From the last, so that the next Adds take them back in the list's
    // order, which is mostly the order of their addresses.
    for (auto t = itens_.rbegin(); t != itens_.rend(); ++t)
        Descartar(std::move(*t));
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
