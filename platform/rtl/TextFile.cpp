/*
 * Loads a text file as a list of lines and saves such a list back. Loading reads the bytes up to a
 * limit, decodes them whole and then splits them. Saving builds the complete content in memory,
 * writes it to a temporary file beside the target and renames that over the target last, so a
 * failure on the way leaves the previous file in place. System errors become exceptions that carry
 * the file name and the system's reason.
 */
#include "platform/rtl/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/rtl/Encoding.h"
#include "platform/rtl/Utf8.h"

namespace rtl {

namespace {

std::string Reason(int error)
{
    return std::strerror(error);
}

[[noreturn]] void CannotCreate(const std::string& fileName, int error)
{
    throw EFCreateError("Cannot create file \"" + fileName + "\". " + Reason(error));
}

std::string Folder(const std::string& fileName)
{
    const auto slash = fileName.rfind('/');
    // The slash is kept, so a name can be appended directly; a bare file name gives an empty
    // folder and stays relative to the current directory.
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// A name beside the target that no other file has yet; the descriptor is
// open for writing.
int CreateBeside(const std::string& fileName, std::string& tempName)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = fileName.rfind('/');
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates processes and the atomic counter separates threads within one:
        // "/d/a.txt" may become "/d/.a.txt.812.0.tmp". Staying in the target's folder matters
        // because rename cannot cross file systems.
        tempName = Folder(fileName) + "." + base + "." + std::to_string(::getpid()) + "."
                   + std::to_string(counter++) + ".tmp";
        // O_EXCL makes open fail with EEXIST when the name is taken, instead of overwriting
        // another file.
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Just a taken name is worth another attempt; for other errors the caller reads errno.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may accept fewer bytes than asked, so the next round continues from where it
        // stopped.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

[[noreturn]] void CannotOpen(const std::string& fileName, int error)
{
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + Reason(error));
}

std::string ReadAll(const std::string& fileName, std::size_t maxBytes)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        CannotOpen(fileName, errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        // Tested before appending, so the text never grows past the limit; a file of exactly
        // maxBytes is accepted.
        if (n > 0 && bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            throw EFTooLargeError("File \"" + fileName + "\" is larger than " + std::to_string(maxBytes) + " bytes");
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // close may change errno, so the read's error is kept first.
            const int error = errno;
            ::close(fd);
            CannotOpen(fileName, error);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace

bool FileExists(const std::string& fileName)
{
    struct stat st{};
    return ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::vector<std::string> LoadLinesFromFile(const std::string& fileName, std::size_t maxBytes)
{
    const std::string text = DecodeText(ReadAll(fileName, maxBytes));
    // Room for every line at once (one a line feed, as most files end
    // theirs): the list of a large file is not moved again and again.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    // An empty line between two line ends is kept, but a line end closing the file adds none:
    // "a\r\n\r\nb\r\n" gives "a", "" and "b". A lone "\r" also ends a line.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

void SaveLinesToFile(const std::vector<std::string>& lines, const std::string& fileName)
{
    // The file's bytes in one block of their size: a converted line is no
    // longer than its UTF-8 text.
    std::size_t size = 0;
    // The 2 is for the "\r\n" after each line.
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        // Plain ASCII is the same bytes in Windows-1252.
        if (IsAscii(line))
            bytes += line;
        else
            bytes += Utf8ToWindows1252(line);
        bytes += "\r\n";
    }
    std::string tempName;
    const int fd = CreateBeside(fileName, tempName);
    if (fd < 0)
        CannotCreate(fileName, errno);
    // The data is forced to disk before the rename, so the target's name does not come to point at
    // content still unwritten.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // close can report a late write error; it counts just when no earlier error is held.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempName.c_str(), fileName.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (ok)
        return;
    ::unlink(tempName.c_str());
    // Uses the saved error, since unlink may have replaced errno.
    CannotCreate(fileName, error);
}

} // namespace rtl
