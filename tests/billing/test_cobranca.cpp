// The title list and the collection batch: ownership of the titles, copies
// on Add, the remittance written through the first title's rule, and the
// return file checked, handed to the rule of its header's bank and taken
// in only when the rule has read it all.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QObject>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"
#include "tests/billing/PastaTeste.h"
#include "tests/billing/RegrasTeste.h"

namespace {

namespace fs = std::filesystem;

// Number of counted titles alive. Tests that use it set it to zero first and then read it to see
// when the list destroys a title. A plain TbsTitulo doesn't change it.
int gVivos = 0;

struct TituloContado : TbsTitulo {
    TituloContado() { ++gVivos; }
    ~TituloContado() override { --gVivos; }
};

// Adds nothing but a type of its own, so that a search for the exact type can be told from one
// that also accepts derived types.
struct TituloDerivado : TituloContado {};

// Counted like TituloContado, but built with an owner, which the list has to detach when it takes
// the title over.
struct TituloDeDono : TbsTitulo {
    explicit TituloDeDono(QObject* dono) : TbsTitulo(dono) { ++gVivos; }
    ~TituloDeDono() override { --gVivos; }
};

// The bank code picks the test rule: 990 works, 991 answers false, 992 throws and 993 has a rule
// without either operation. 999 has no rule at all.
std::unique_ptr<TbsTitulo> Titulo(const std::string& nossoNumero, const std::string& banco = "990")
{
    auto t = std::make_unique<TituloContado>();
    t->NossoNumero = nossoNumero;
    t->Cedente().ContaBancaria().Banco().SetCodigo(banco);
    return t;
}

TEST(ListaTitulos, AddCopiaIndependente)
{
    TbsTituloList lista;
    TbsTitulo t;
    t.NossoNumero = "1";
    t.Sacado().Nome = "Açougue";
    t.ChaveASBACE = "não copiada";
    // Add returns the index of the new copy. Adding the same title twice gives two separate
    // copies, so later changes to t or to one copy don't show in the other.
    EXPECT_EQ(lista.Add(t), 0);
    EXPECT_EQ(lista.Add(t), 1);
    t.NossoNumero = "2";
    t.Sacado().Nome = "mudou";
    EXPECT_EQ(lista[0].NossoNumero, "1");
    EXPECT_EQ(lista[1].Sacado().Nome, "Açougue");
    EXPECT_NE(&lista[0], &lista[1]);
    EXPECT_NE(&lista[0], &t);
    EXPECT_EQ(lista[0].Owner(), nullptr);
    // The copy keeps what Assign keeps: its own, new values.
    EXPECT_EQ(lista[0].ChaveASBACE, "");
    lista[0].NossoNumero = "10";
    EXPECT_EQ(lista[1].NossoNumero, "1");
}

TEST(ListaTitulos, PossuiEDestroiOsSeus)
{
    gVivos = 0;
    {
        TbsTituloList lista;
        // Inserting b at 0, then a at 0, pushes b to 1. An index equal to the count, here 2, is
        // allowed and appends c.
        lista.Insert(0, Titulo("b"));
        lista.Insert(0, Titulo("a"));
        lista.Insert(2, Titulo("c"));
        EXPECT_EQ(gVivos, 3);
        EXPECT_EQ(lista[0].NossoNumero, "a");
        EXPECT_EQ(lista[2].NossoNumero, "c");

        lista.SetItem(1, Titulo("B"));
        EXPECT_EQ(gVivos, 3) << "the replaced title is destroyed";
        EXPECT_EQ(lista.GetItem(1).NossoNumero, "B");

        // Remove finds the title by address, destroys it and returns the index it had. The pointer
        // dangles from then on and must not be used again.
        TbsTitulo* c = &lista[2];
        EXPECT_EQ(lista.IndexOf(c), 2);
        EXPECT_EQ(lista.Remove(c), 2);
        EXPECT_EQ(gVivos, 2);

        // A local title that the list never owned. From here gVivos is one more than the list's
        // count: 3 with two titles in the list, 2 after Delete and 1 after Clear.
        TituloContado estranho;
        EXPECT_EQ(lista.IndexOf(&estranho), -1);
        EXPECT_EQ(lista.Remove(&estranho), -1);
        EXPECT_EQ(gVivos, 3) << "a stranger is not destroyed";
        EXPECT_EQ(lista.Count(), 2);

        lista.Delete(0);
        EXPECT_EQ(gVivos, 2);
        lista.Clear();
        EXPECT_EQ(gVivos, 1);
        // These two stay in the list on purpose, so that its destructor has something to destroy
        // at the end of the block.
        lista.Insert(0, Titulo("x"));
        lista.Insert(0, Titulo("y"));
    }
    EXPECT_EQ(gVivos, 0);
}

TEST(ListaTitulos, IndicesForaDaListaEItemNulo)
{
    TbsTituloList lista;
    lista.Add(TbsTitulo());
    EXPECT_THROW(lista.GetItem(1), rtl::EListError);
    EXPECT_THROW(lista.GetItem(-1), rtl::EListError);
    // With one title the highest index Insert accepts is 1, while GetItem, SetItem and Delete stop
    // at 0. A null title is refused even at a valid index, and after all these failures the list
    // still holds its one title.
    EXPECT_THROW(lista.Insert(3, Titulo("a")), rtl::EListError);
    EXPECT_THROW(lista.SetItem(1, Titulo("a")), rtl::EListError);
    EXPECT_THROW(lista.Delete(1), rtl::EListError);
    EXPECT_THROW(lista.Insert(0, nullptr), rtl::EInvalidCast);
    EXPECT_THROW(lista.SetItem(0, nullptr), rtl::EInvalidCast);
    EXPECT_EQ(lista.Count(), 1);
}

TEST(ListaTitulos, TituloDeUmDonoPassaParaALista)
{
    gVivos = 0;
    TbsTituloList lista;
    {
        // A QObject deletes its children when it is destroyed. If Insert left the owner in place,
        // the title would be deleted at the end of this block and again by the list.
        QObject dono;
        lista.Insert(0, std::unique_ptr<TbsTitulo>(new TituloDeDono(&dono)));
        EXPECT_EQ(lista[0].Owner(), nullptr);
    }
    // The owner went without taking the list's title along.
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(gVivos, 1);
    lista.Clear();
    EXPECT_EQ(gVivos, 0);
}

TEST(ListaTitulos, SetItemDoMesmoTituloNadaMuda)
{
    TbsTituloList lista;
    lista.Insert(0, Titulo("a"));
    // For a moment both the list and the argument own the same object. SetItem has to see that the
    // pointers match and keep the title, because destroying the old item would destroy the new one
    // too.
    lista.SetItem(0, std::unique_ptr<TbsTitulo>(&lista[0]));
    EXPECT_EQ(lista[0].NossoNumero, "a");
}

TEST(ListaTitulos, FindInstanceOf)
{
    TbsTituloList lista;
    lista.Insert(0, std::make_unique<TbsTitulo>());
    lista.Insert(1, std::make_unique<TituloContado>());
    lista.Insert(2, std::make_unique<TituloDerivado>());
    lista.Insert(3, std::make_unique<TituloContado>());
    struct Caso {
        const char* nome;
        int indice;
        int esperado;
    };
    // The first argument asks for the exact type when true and accepts derived types when false;
    // the second is the index to start from. An exact search for TituloContado from 2 passes over
    // the derived title there and finds 3. A start below zero counts as zero, and a start equal to
    // the count finds nothing.
    const Caso casos[] = {
        {"titulo_exato", lista.FindInstanceOf<TbsTitulo>(true, 0), 0},
        {"titulo_exato_depois_do_primeiro", lista.FindInstanceOf<TbsTitulo>(true, 1), -1},
        {"titulo_ou_derivado", lista.FindInstanceOf<TbsTitulo>(false, 1), 1},
        {"contado_exato", lista.FindInstanceOf<TituloContado>(true, 0), 1},
        {"contado_exato_pula_derivado", lista.FindInstanceOf<TituloContado>(true, 2), 3},
        {"contado_ou_derivado", lista.FindInstanceOf<TituloContado>(false, 2), 2},
        {"derivado_exato", lista.FindInstanceOf<TituloDerivado>(true, 0), 2},
        {"depois_do_ultimo", lista.FindInstanceOf<TbsTitulo>(false, 4), -1},
        {"inicio_negativo", lista.FindInstanceOf<TbsTitulo>(true, -5), 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.indice, c.esperado) << c.nome;
}

// Each test gets the folder of PastaTeste, and at the end no rule object may still be alive,
// whether the batch succeeded, was refused or ended in an exception.
class Lote : public PastaTeste {
protected:
    void SetUp() override
    {
        PastaTeste::SetUp();
        gRegrasVivas = 0;
    }
    void TearDown() override
    {
        PastaTeste::TearDown();
        EXPECT_EQ(gRegrasVivas, 0);
    }
    // A CNAB 400 return header of the bank, and detail lines.
    static std::string Cabecalho400(const std::string& banco)
    {
        // The text takes 19 characters and spaces fill it up to 76, so the bank code lands in
        // columns 77 to 79. The line must be exactly 400 long, as its length tells the layout.
        std::string h = "02RETORNO01COBRANCA";
        h.resize(76, ' ');
        h += banco;
        h.resize(400, ' ');
        return h;
    }
    // The bank code is in columns 1 to 3 and tipo in column 143 of a line of 240. A tipo of 2
    // marks a return file; the refusal test passes 1.
    static std::string Cabecalho240(const std::string& banco, char tipo)
    {
        std::string h = banco;
        h.resize(142, '0');
        h += tipo;
        h.resize(240, ' ');
        return h;
    }
    // The number starts in column 2 and the payer in column 22. For 111 the line begins with 1111
    // and 17 spaces before the name.
    static std::string Detalhe(const std::string& nossoNumero, const std::string& sacado)
    {
        std::string d = "1" + nossoNumero;
        d.resize(21, ' ');
        return d + sacado;
    }
    // A batch that already holds a title and file data of its own.
    static void Ocupar(TbsCobranca& c)
    {
        TbsTitulo t;
        t.NossoNumero = "anterior";
        c.Titulos().Add(t);
        // These values differ both from those of a new batch and from those the test rule sets, so
        // a change to any of them shows.
        c.NumeroArquivo = 3;
        c.DataArquivo = 45000;
        c.LayoutArquivo = laOutro;
        c.TipoMovimento = tmRemessaTeste;
    }
    // Counterpart of Ocupar. The ASSERT leaves only this helper, not the calling test, and guards
    // the access to the first title below it.
    static void EsperarIntacto(const TbsCobranca& c)
    {
        ASSERT_EQ(c.Titulos().Count(), 1);
        EXPECT_EQ(c.Titulos()[0].NossoNumero, "anterior");
        EXPECT_EQ(c.NumeroArquivo, 3);
        EXPECT_EQ(c.DataArquivo, 45000);
        EXPECT_EQ(c.LayoutArquivo, laOutro);
        EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
    }
};

TEST_F(Lote, ValoresAoCriar)
{
    TbsCobranca c;
    EXPECT_EQ(c.NomeArquivo, "");
    EXPECT_EQ(c.NumeroArquivo, 0);
    EXPECT_EQ(c.DataArquivo, 0);
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos().Count(), 0);
    auto outra = std::make_unique<TbsTituloList>();
    outra->Add(TbsTitulo());
    c.SetTitulos(std::move(outra));
    EXPECT_EQ(c.Titulos().Count(), 1);
    // Null doesn't leave the batch without a list: it gets an empty one, so Titulos can still be
    // used.
    c.SetTitulos(nullptr);
    EXPECT_EQ(c.Titulos().Count(), 0);
}

TEST_F(Lote, RemessaGravadaEmWindows1252ComCrLf)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("remessa.rem");
    c.NumeroArquivo = 12;
    auto t = Titulo("123");
    t->Sacado().Nome = "José Conceição";
    c.Titulos().Add(*t);
    c.Titulos().Add(*Titulo("456", "999"));
    // The old file is longer than most of the new lines, and an exact comparison of the bytes then
    // shows that none of it remains.
    Gravar(c.NomeArquivo, "um arquivo antigo e mais longo que o novo\r\n");
    EXPECT_TRUE(c.GerarRemessa());
    // Each accented letter must come out as one byte, such as E9 for é, though the title holds
    // UTF-8. The second title has no payer, so its line ends in the space after the number. Its
    // bank 999 has no rule, yet it is written by the rule of the first title.
    EXPECT_EQ(Bytes(c.NomeArquivo), "0REMESSA 12 A\xC7\xC3O\r\n1123 Jos\xE9 Concei\xE7\xE3o\r\n1456 \r\n9\r\n");
    EXPECT_EQ(c.TipoMovimento, tmRemessa) << "tmRetorno becomes tmRemessa";
}

TEST_F(Lote, RemessaTipoDeMovimento)
{
    // Only tmRemessaTeste survives the call. The other values listed all become tmRemessa, even
    // tmRetornoTeste, which doesn't keep its test state.
    const std::pair<TTipoMovimento, TTipoMovimento> casos[] = {
        {tmRetornoTeste, tmRemessa}, {tmRemessaTeste, tmRemessaTeste}, {tmRemessa, tmRemessa},
        {tmOutro, tmRemessa}, {tmRetorno, tmRemessa},
    };
    for (const auto& [antes, depois] : casos) {
        TbsCobranca c;
        c.NomeArquivo = Arquivo("tipo.rem");
        c.TipoMovimento = antes;
        c.Titulos().Add(*Titulo("1"));
        c.GerarRemessa();
        EXPECT_EQ(c.TipoMovimento, depois) << antes;
    }
}

TEST_F(Lote, RemessaVaziaFalhaSemMudarNada)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("vazia.rem");
    c.TipoMovimento = tmRetornoTeste;
    try {
        c.GerarRemessa();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    }
    // The empty list has to be refused before the movement type is changed and before the file is
    // created.
    EXPECT_EQ(c.TipoMovimento, tmRetornoTeste);
    EXPECT_FALSE(fs::exists(c.NomeArquivo));
}

TEST_F(Lote, RemessaFalseNaoGravaArquivo)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("false.rem");
    c.Titulos().Add(*Titulo("1", "991"));
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(fs::exists(c.NomeArquivo));
    // The second round starts with a file in place: a false answer must neither create a file nor
    // touch one that exists.
    Gravar(c.NomeArquivo, "antigo");
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_EQ(Bytes(c.NomeArquivo), "antigo");
}

TEST_F(Lote, RemessaPelaRegraDoPrimeiroTitulo)
{
    struct Caso {
        const char* nome;
        std::vector<std::string> bancos;
        const char* mensagem;
    };
    // In the first case the second title's bank has a rule, but the batch still fails on the first
    // one. An empty code is reported as 000. Bank 993 has a rule that lacks the operation, hence
    // the different message.
    const Caso casos[] = {
        {"sem_regra", {"999", "990"}, "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"sem_codigo", {"", "990"}, "Processamento de arquivos remessa / retorno para o banco 000 não está disponível"},
        {"banco_229_nao_vira_237", {"229"}, "Processamento de arquivos remessa / retorno para o banco 229 não está disponível"},
        {"sem_operacao", {"993", "990"}, "A geração de arquivo remessa para o banco 993 não está disponível"},
    };
    for (const Caso& caso : casos) {
        TbsCobranca c;
        c.NomeArquivo = Arquivo("banco.rem");
        for (const std::string& b : caso.bancos)
            c.Titulos().Add(*Titulo("1", b));
        try {
            c.GerarRemessa();
            ADD_FAILURE() << caso.nome;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), caso.mensagem) << caso.nome;
        }
        EXPECT_FALSE(fs::exists(c.NomeArquivo)) << caso.nome;
    }
    // The first title's bank serves them all, whatever the others' banks.
    TbsCobranca c;
    c.NomeArquivo = Arquivo("banco.rem");
    c.Titulos().Add(*Titulo("1", "990"));
    c.Titulos().Add(*Titulo("2", "999"));
    EXPECT_TRUE(c.GerarRemessa());
}

TEST_F(Lote, RemessaComExcecaoDaRegraNaoGrava)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("falha.rem");
    c.Titulos().Add(*Titulo("1", "992"));
    // The rule's own exception reaches the caller with its type unchanged, and nothing is written.
    EXPECT_THROW(c.GerarRemessa(), FalhaDaRegra);
    EXPECT_FALSE(fs::exists(c.NomeArquivo));
}

TEST_F(Lote, RemessaQueNaoPodeSerGravada)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("sem/pasta.rem");
    c.Titulos().Add(*Titulo("1"));
    EXPECT_THROW(c.GerarRemessa(), rtl::EFCreateError);
}

TEST_F(Lote, RemessaQueFalhaNoMeioGuardaOArquivoAntigo)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("cheia.rem");
    auto t = Titulo("1");
    // The long name makes the file far larger than the 64 bytes allowed below, so writing must
    // fail part of the way through.
    t->Sacado().Nome = std::string(500, 'x');
    c.Titulos().Add(*t);
    Gravar(c.NomeArquivo, "remessa anterior\r\n");
    // The disk fills up half way through the new file.
    struct rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that GerarRemessa can report.
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit pouco = antes;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without special rights.
    pouco.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pouco), 0);
    // The result is kept in a flag and checked only after the limit and the signal handler are
    // restored, since both apply to the whole process, including the test framework's own output.
    bool falhou = false;
    try {
        c.GerarRemessa();
    } catch (const rtl::EFCreateError&) {
        falhou = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_TRUE(falhou);
    EXPECT_EQ(Bytes(c.NomeArquivo), "remessa anterior\r\n");
    // One entry means the old file is alone in the folder, with no half-written one beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()), 1);
}

TEST_F(Lote, RetornoLidoPelaRegraDoCabecalho)
{
    TbsCobranca c;
    Ocupar(c);
    c.NomeArquivo = Arquivo("retorno.ret");
    // The name is given as single-byte text and must arrive in the title as UTF-8. The closing 9
    // line gives no title, so two details make a count of 2, and the title from Ocupar is gone.
    Gravar(c.NomeArquivo, Cabecalho400("990") + "\r\n" + Detalhe("111", "Jo\xE3o") + "\r\n"
                              + Detalhe("222", "Maria") + "\r\n9\r\n");
    EXPECT_TRUE(c.LerRetorno());
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos()[0].NossoNumero, "111");
    EXPECT_EQ(c.Titulos()[0].Sacado().Nome, "João");
    EXPECT_EQ(c.Titulos()[1].NossoNumero, "222");
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.NumeroArquivo, 77);
    EXPECT_EQ(c.DataArquivo, rtl::EncodeDate(2026, 3, 9));
}

TEST_F(Lote, RetornoCnab240EmUtf8ComMarca)
{
    TbsCobranca c;
    c.NomeArquivo = Arquivo("retorno240.ret");
    // The three bytes of the mark have to go before the header is measured: with them the line
    // would have 243 bytes, not 240, and the bank code would not be at its start. Lines ending in
    // LF alone are accepted too.
    Gravar(c.NomeArquivo, "\xEF\xBB\xBF" + Cabecalho240("990", '2') + "\n" + Detalhe("333", "Conceição") + "\n9\n");
    EXPECT_TRUE(c.LerRetorno());
    ASSERT_EQ(c.Titulos().Count(), 1);
    EXPECT_EQ(c.Titulos()[0].Sacado().Nome, "Conceição");
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
}

TEST_F(Lote, RetornoRecusadoDeixaOLoteComoEstava)
{
    struct Caso {
        const char* nome;
        std::string conteudo;
        const char* mensagem; // after the file's name; null: no message
    };
    const std::string cab = Cabecalho400("990");
    // Each content has at least three lines, because shorter files take another path that empties
    // the batch. The code with a leading space keeps it in the message, which therefore shows two
    // spaces before 99. In the last case the rule has read one detail when the E line makes it
    // throw, and that title must not reach the batch.
    const Caso casos[] = {
        {"cnab240_sem_2_na_143", Cabecalho240("990", '1') + "\r\nx\r\ny\r\n",
         " não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"cnab400_sem_retorno", std::string(400, '0') + "\r\nx\r\ny\r\n",
         " não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"outro_tamanho", "curto\r\nx\r\ny\r\n",
         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {"banco_sem_regra", Cabecalho400("999") + "\r\nx\r\ny\r\n",
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"banco_como_lido", Cabecalho400(" 99") + "\r\nx\r\ny\r\n",
         "Processamento de arquivos remessa / retorno para o banco  99 não está disponível"},
        {"regra_sem_operacao", Cabecalho400("993") + "\r\nx\r\ny\r\n",
         "O processamento de arquivo retorno do banco 993 não está disponível"},
        {"regra_responde_false", Cabecalho400("991") + "\r\nx\r\ny\r\n", nullptr},
        {"regra_levanta_no_meio", cab + "\r\n" + Detalhe("1", "a") + "\r\nE\r\n" + Detalhe("2", "b") + "\r\n", nullptr},
    };
    for (const Caso& caso : casos) {
        TbsCobranca c;
        Ocupar(c);
        c.NomeArquivo = Arquivo(std::string(caso.nome) + ".ret");
        Gravar(c.NomeArquivo, caso.conteudo);
        std::string mensagem;
        // Starts as true, so that only a false actually returned by LerRetorno meets the check for
        // regra_responde_false.
        bool resposta = true;
        try {
            resposta = c.LerRetorno();
        } catch (const FalhaDaRegra& e) {
            mensagem = "regra";
        } catch (const rtl::Exception& e) {
            mensagem = e.Message();
        }
        // The two cases with a null message are picked out by name first, because the next branch
        // reads the message's first character. A leading space there means that the file name goes
        // in front.
        if (std::string(caso.nome) == "regra_responde_false")
            EXPECT_FALSE(resposta) << "the rule's false is the answer";
        else if (std::string(caso.nome) == "regra_levanta_no_meio")
            EXPECT_EQ(mensagem, "regra");
        else if (caso.mensagem[0] == ' ')
            EXPECT_EQ(mensagem, c.NomeArquivo + caso.mensagem) << caso.nome;
        else
            EXPECT_EQ(mensagem, caso.mensagem) << caso.nome;
        EsperarIntacto(c);
        EXPECT_EQ(gRegrasVivas, 0) << caso.nome;
    }
}

TEST_F(Lote, RetornoDeMenosDeTresLinhasEsvaziaEDaFalse)
{
    TbsCobranca c;
    Ocupar(c);
    c.NomeArquivo = Arquivo("curto.ret");
    // Header and trailer alone make two lines. That is not an error: the answer is false and the
    // titles are cleared, while number, layout and movement type keep their earlier values. A
    // refused file, by contrast, leaves the titles too.
    Gravar(c.NomeArquivo, Cabecalho400("990") + "\r\n9\r\n");
    EXPECT_FALSE(c.LerRetorno());
    EXPECT_EQ(c.Titulos().Count(), 0);
    EXPECT_EQ(c.NumeroArquivo, 3);
    EXPECT_EQ(c.LayoutArquivo, laOutro);
    EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
}

TEST_F(Lote, RetornoSemArquivo)
{
    TbsCobranca c;
    Ocupar(c);
    c.NomeArquivo = Arquivo("nenhum.ret");
    try {
        c.LerRetorno();
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "O arquivo " + c.NomeArquivo + " não foi localizado");
    }
    // A missing file is reported before anything in the batch changes, so its title is still
    // there, unlike with a file that is too short.
    EsperarIntacto(c);
}

} // namespace
