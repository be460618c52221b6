// Text files of the run time: Windows-1252 out, CR LF after every line, no
// byte-order mark; in, the byte-order mark names the encoding, otherwise
// Windows-1252. A failed write leaves the old file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own process under the system's temporary folder. SetUp and
// TearDown run around each test, so what Entries() lists was put there by the test itself or by
// the code it calls.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("rtl_textfile_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Reads in binary so that CR LF pairs reach the comparison unchanged. A file that cannot be
    // opened gives the same empty string as an empty file, so a check for "" needs Entries()
    // beside it to prove that the file exists.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // it; the bytes are on file before the code under test opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const
    {
        // The iterator's order is unspecified, so comparing the result with a fixed vector is
        // sound while at most one name is expected.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST(Encoding, Windows1252BothWays)
{
    EXPECT_EQ(rtl::Utf8ToWindows1252("Ação é Ü"), "A\xE7\xE3o \xE9 \xDC");
    EXPECT_EQ(rtl::Utf8ToWindows1252("€ – “x” œ Ÿ"), "\x80 \x96 \x93x\x94 \x9C \x9F");
    // The substitute counts characters, not bytes: Ω takes two bytes in UTF-8 and 中 three, yet
    // each becomes one question mark.
    EXPECT_EQ(rtl::Utf8ToWindows1252("Ω 中"), "? ?");
    // A stray byte kept by the UTF-8 reader goes out as itself.
    EXPECT_EQ(rtl::Utf8ToWindows1252("a\xFF"), "a\xFF");
    EXPECT_EQ(rtl::Windows1252ToUtf8("A\xE7\xE3o \x80\x96"), "Ação €–");
    EXPECT_EQ(rtl::Windows1252ToUtf8("\x81\x8D"), "\u0081\u008D");
    // Covers the bytes Windows-1252 leaves undefined too, which pass through the control character
    // of the same number. The string is built from a count and a char so that byte 0 is carried as
    // well.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(rtl::Utf8ToWindows1252(rtl::Windows1252ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Encoding, ByteOrderMarkChoosesTheEncoding)
{
    // The literal is split after the mark because a hex escape swallows every hex digit that
    // follows, and A is one.
    EXPECT_EQ(rtl::DecodeText("\xEF\xBB\xBF" "Ação"), "Ação");
    EXPECT_EQ(rtl::DecodeText("A\xE7\xE3o"), "Ação");
    // The length is given because the zero bytes of UTF-16 would end a plain literal early.
    EXPECT_EQ(rtl::DecodeText(std::string("\xFF\xFE" "A\0\xE7\0", 6)), "Aç");
    EXPECT_EQ(rtl::DecodeText(std::string("\xFE\xFF\0A\0\xE7", 6)), "Aç");
    // A surrogate pair in little-endian order: D83D and DE00 give 10000 + (3D << 10) + 200 =
    // 1F600, all in hex.
    EXPECT_EQ(rtl::DecodeText(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\U0001F600");
    // Without a mark, bytes that happen to be UTF-8 are still Windows-1252.
    EXPECT_EQ(rtl::DecodeText("\xC3\xA7"), "Ã§");
}

TEST_F(TextFileTest, SavesWindows1252WithCrLfAfterEveryLine)
{
    const std::string file = Path("remessa.txt");
    rtl::SaveLinesToFile({"CABEÇALHO", "", "São Paulo"}, file);
    EXPECT_EQ(Bytes(file), "CABE\xC7" "ALHO\r\n\r\nS\xE3o Paulo\r\n");
    // Saving no lines over an existing file leaves it present with zero bytes, not with a lone
    // line break.
    rtl::SaveLinesToFile({}, file);
    EXPECT_EQ(Bytes(file), "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"remessa.txt"});
}

TEST_F(TextFileTest, SavedFileIsReadableByOthersAsUmaskAllows)
{
    const std::string file = Path("perm.txt");
    // The umask belongs to the whole process, so it is put back before the first assertion that
    // could leave the test. With 022 the expected mode is 0666 without the write bits of group and
    // others, 0644.
    const mode_t old = ::umask(022);
    rtl::SaveLinesToFile({"x"}, file);
    ::umask(old);
    struct stat st{};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    const std::string file = Path("remessa.txt");
    Write(file, "old\r\n");
    // A file size limit makes the write fail half way, whatever our rights.
    struct rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the limit the kernel sends SIGXFSZ, which ends the process by default; ignored, the
    // write returns an error instead.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // The content is 100 + 2 + 3 + 2 = 107 bytes, so 16 lets the write begin but not finish. Just
    // the soft limit is lowered, which lets it be raised again without privileges.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The text is kept and checked after limit and signal are restored. If nothing is thrown it
    // stays empty and the prefix check fails.
    std::string message;
    try {
        rtl::SaveLinesToFile({std::string(100, 'x'), "fim"}, file);
    } catch (const rtl::EFCreateError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    // Searching backwards from position 0 can match at the start alone, so this tests a prefix and
    // leaves the system's reason after it open.
    EXPECT_EQ(message.rfind("Cannot create file \"" + file + "\". ", 0), 0u) << message;
    EXPECT_EQ(Bytes(file), "old\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"remessa.txt"});
}

TEST_F(TextFileTest, WriteIntoAFolderNameFails)
{
    fs::create_directories(dir_ / "pasta");
    EXPECT_THROW(rtl::SaveLinesToFile({"x"}, Path("pasta")), rtl::EFCreateError);
    // A missing parent folder is an error and is not created, as the listing below confirms.
    EXPECT_THROW(rtl::SaveLinesToFile({"x"}, Path("missing/file.txt")), rtl::EFCreateError);
    EXPECT_EQ(Entries(), std::vector<std::string>{"pasta"});
}

TEST_F(TextFileTest, LoadsLinesEndingAtCrLfOrEither)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb", {"a", "b"}},
        {"cr", "a\rb\r", {"a", "b"}},
        {"lf_cr_is_two_breaks", "a\n\rb", {"a", "", "b"}},
        {"empty_lines_kept", "\r\n\r\nx", {"", "", "x"}},
        {"empty_file", "", {}},
        {"windows_1252", "S\xE3o\r\n", {"São"}},
        {"utf8_with_mark", "\xEF\xBB\xBFS\xC3\xA3o\r\nfim", {"São", "fim"}},
        {"utf16_with_mark", std::string("\xFF\xFEx\0\r\0\n\0y\0", 10), {"x", "y"}},
    };
    // Decoding comes before splitting: the ten UTF-16 bytes are a mark and four units, x CR LF y,
    // hence two lines. A break ends a line rather than starting one, so "a\r\nb\r\n" gives two
    // lines, not three, and text after the last break still counts as a line.
    for (const Case& c : cases) {
        const std::string file = Path(std::string(c.name) + ".ret");
        Write(file, c.bytes);
        EXPECT_EQ(rtl::LoadLinesFromFile(file), c.lines) << c.name;
    }
}

TEST_F(TextFileTest, MissingFileIsAnOpenError)
{
    EXPECT_FALSE(rtl::FileExists(Path("none")));
    // A directory exists on disk but does not count as a file.
    EXPECT_FALSE(rtl::FileExists(dir_.string()));
    EXPECT_THROW(rtl::LoadLinesFromFile(Path("none")), rtl::EFOpenError);
    Write(Path("some"), "x");
    EXPECT_TRUE(rtl::FileExists(Path("some")));
}

} // namespace
