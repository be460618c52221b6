/*
 * Sends a job to a file or device path, opening and closing it for each job. A failed open, write
 * or close raises rtl::Exception with the path and the system's reason.
 */
#include "print/component/Connector.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/rtl/SysUtils.h"

namespace printgrid {

FileConnector::FileConnector(std::string caminho, bool truncaPrimeiro)
    : caminho_(std::move(caminho)), truncar_(truncaPrimeiro)
{
}

void FileConnector::Envia(std::string_view bytes)
{
    // O_NOCTTY keeps a terminal device from becoming the process's controlling terminal.
    const int modo = O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC | (truncar_ ? O_TRUNC : O_APPEND);
    const int fd = ::open(caminho_.c_str(), modo, 0644);
    if (fd < 0)
        throw rtl::Exception("Não foi possível abrir a porta de impressão \"" + caminho_ + "\": "
                             + std::strerror(errno));
    // Cleared only once the open has worked, so a failed first attempt still truncates on the next
    // one.
    truncar_ = false;
    std::size_t enviados = 0;
    // write may take fewer bytes than asked: if 4096 of 5000 go out, the next turn sends the other
    // 904.
    while (enviados < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + enviados, bytes.size() - enviados);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes counts as an I/O error, or the loop could spin forever. errno
            // is saved because close may change it.
            const int erro = n < 0 ? errno : EIO;
            ::close(fd);
            throw rtl::Exception("Falha ao gravar na porta de impressão \"" + caminho_ + "\": "
                                 + std::strerror(erro));
        }
        enviados += std::size_t(n);
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw rtl::Exception("Falha ao gravar na porta de impressão \"" + caminho_ + "\": "
                             + std::strerror(errno));
}

} // namespace printgrid
