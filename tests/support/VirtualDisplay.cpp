/*
 * Starts one Xvfb child for the process and makes it the display for what runs afterwards. The
 * child reports its display number through a pipe; the parent waits for the full line, then
 * records the pid and sets the environment. A static object stops the child at exit.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace quarion::test {
namespace {

struct Server {
    pid_t pid = -1;
    std::string display;
    ~Server()
    {
        // Without this check kill would get -1, which signals every process it may reach.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

Server& TheServer()
{
    static Server server;
    return server;
}

} // namespace

bool StartVirtualDisplay(std::string& error)
{
    Server& s = TheServer();
    if (s.pid > 0) return true;
    int fds[2];
    if (pipe(fds) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        error = "cannot fork";
        return false;
    }
    if (pid == 0) {
        // The server writes its display number on the pipe once it accepts clients.
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // _exit skips the exit handlers copied from the parent, which must not run in the child.
        _exit(127);
    }
    // With the write end still open here, a dead child would give no end of file and the wait
    // would last the full 30 seconds.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may arrive in pieces; the newline marks it complete, and "99\n" becomes ":99".
    while (number.find('\n') == std::string::npos && poll(&p, 1, 30000) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, std::size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        error = "Xvfb did not start (scripts/setup installs it)";
        return false;
    }
    number.erase(number.find('\n'));
    s.pid = pid;
    s.display = ":" + number;
    setenv("DISPLAY", s.display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    return true;
}

} // namespace quarion::test
