// zepra-host: stands in for the host application of the system. It opens the
// database connection, leaves the connection parameters in the session table,
// loads the module, lends it the connection through DBSync and calls one
// entry point.
#include "host/Host.h"
#include "host/HostPrint.h"
#include "contract/EntryPoints.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

std::vector<EntryKind>& Kinds()
{
    static std::vector<EntryKind> kinds;
    return kinds;
}

bool RegisterEntryKind(EntryKind kind)
{
    Kinds().push_back(std::move(kind));
    return true;
}

std::string OneLine(const std::string& text)
{
    // libpq's and the server's texts run over several lines (a lost
    // connection over three): each line break becomes one space.
    std::string one;
    for (char ch : text) {
        if (ch == '\n' || ch == '\r' || ch == '\t') {
            if (!one.empty() && one.back() != ' ') one += ' ';
        } else {
            one += ch;
        }
    }
    while (!one.empty() && one.back() == ' ') one.pop_back();
    return one;
}

int RunWhileShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return QApplication::exec();
    return 0;
}

void Fail(const std::string& line)
{
    std::fprintf(stderr, "zepra-host: %s\n", OneLine(line).c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    // Leave at once: the module's screens are not torn down by a failure.
    _exit(2);
}

void WriteSelection(PGconn* c, const std::vector<std::string>& keys, int chave)
{
    // A key the server would refuse is told here, in the host's words.
    for (const auto& k : keys)
        if (k.empty() || k.find_first_not_of("0123456789") != std::string::npos)
            Fail("document key " + k + " is not a number");
    const std::string ch = std::to_string(chave);
    const char* del[1] = {ch.c_str()};
    PQclear(PQexecParams(c, "delete from zepra.clausula_in where chave = $1::numeric", 1, nullptr, del,
                         nullptr, nullptr, 0));
    for (const auto& k : keys) {
        const char* p[2] = {k.c_str(), ch.c_str()};
        PGresult* r = PQexecParams(c, "insert into zepra.clausula_in (numero, chave) values ($1::numeric, $2::numeric)",
                                   2, nullptr, p, nullptr, nullptr, 0);
        bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        std::string err = ok ? "" : PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) Fail("cannot select document " + k + ": " + err);
    }
}

} // namespace host

namespace {

using host::Fail;
using host::Options;

void usage()
{
    std::fprintf(stderr,
        "usage: zepra-host [--module PATH] [--conninfo STR] [--language N] [--company N]\n"
        "                  [--non-modal] [--auto-close MS] [--key N]... [--output KIND]\n"
        "                  [--set NAME=VALUE]... [ENTRY-POINT]\n"
        "The connection comes from libpq's settings (PG* variables) unless --conninfo is given.\n"
        "Outputs: dump (standard output, the default), dump:PATH, preview (needs a display),\n"
        "         port:PATH (the printer's bytes), spool; the demo slips (ex_demo_boleto) also take\n"
        "         pdf:FOLDER (made when missing), remessa:PATH (writes the remittance file) and\n"
        "         retorno:PATH (reads a return file).\n"
        "Without an entry point the host only runs DBSync and LibExit.\n"
        "Exit status: 0 done; 1 the module raised an error; 2 the command line, the database or the\n"
        "             module could not be used; 3 stopped: the module refused or stopped the run\n"
        "             before anything was printed.\n");
}

Options parse(int argc, char** argv)
{
    Options o;
    o.module = "libquarion.so";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail("option " + a + " needs a value");
            return argv[++i];
        };
        if (a == "--module") o.module = value();
        else if (a == "--conninfo") o.conninfo = value();
        else if (a == "--language") o.language = value();
        else if (a == "--company") o.company = value();
        else if (a == "--non-modal") o.modal = false;
        else if (a == "--auto-close") o.autoCloseMs = std::atoi(value().c_str());
        else if (a == "--key") o.keys.push_back(value());
        else if (a == "--output") o.output = value();
        else if (a == "--set") {
            std::string kv = value();
            auto eq = kv.find('=');
            if (eq == std::string::npos) Fail("--set needs NAME=VALUE");
            o.settings[kv.substr(0, eq)] = kv.substr(eq + 1);
        }
        else if (a == "--help" || a == "-h") { usage(); std::exit(0); }
        else if (!a.empty() && a[0] == '-') { usage(); Fail("unknown option " + a); }
        else if (o.entry.empty()) o.entry = a;
        else Fail("only one entry point per run");
    }
    return o;
}

struct ConnCloser { void operator()(PGconn* c) const { PQfinish(c); } };
using Conn = std::unique_ptr<PGconn, ConnCloser>;

// The host leaves its connection parameters for the module, one row each,
// named "*BDE*" followed by the parameter name. The password is not left
// there: the module works on the lent connection and never needs it.
void writeSession(PGconn* c, const Options& o)
{
    const char* host = PQhost(c);
    const char* db = PQdb(c);
    const char* user = PQuser(c);
    std::vector<std::pair<std::string, std::string>> rows = {
        {"SERVER NAME", host ? host : ""},
        {"DATABASE NAME", db ? db : ""},
        {"USER NAME", user ? user : ""},
        {"LANGUAGE", o.language},
        {"DEFAULT COMPANY", o.company},
    };
    int n = 0;
    for (const auto& [name, value] : rows) {
        std::string fullName = "*BDE*" + name;
        std::string order = std::to_string(++n);
        const char* params[3] = {fullName.c_str(), value.c_str(), order.c_str()};
        PGresult* r = PQexecParams(c,
            "insert into zepra.zepra_session (name, c_value, n_value) values ($1, $2, $3::numeric)",
            3, nullptr, params, nullptr, nullptr, 0);
        bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        std::string err = ok ? "" : PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) Fail("cannot write the session parameters: " + err);
    }
}

// Whether a window can be shown: a platform chosen other than the offscreen
// one, or an X or Wayland display.
bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return std::strncmp(platform, "offscreen", 9) != 0 && std::strncmp(platform, "minimal", 7) != 0;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// A run that shows something to a person needs a display: the preview and
// the module's screens, unless --auto-close closes them unattended.
void chooseDisplay(const Options& o)
{
    if (hasDisplay()) return;
    if (o.autoCloseMs < 0) {
        if (o.output == "preview")
            Fail("--output preview needs a display (DISPLAY is not set); dump, dump:PATH, port:PATH and spool "
                 "need none");
        if (o.entry == "ex_entidade2" || (o.entry.rfind("ex_demo_", 0) == 0 && o.entry != "ex_demo_boleto"))
            Fail(o.entry + " shows screens and needs a display (DISPLAY is not set); --auto-close MS runs it "
                 "unattended");
    }
    // Nothing for a person to see: the pages go to a dump, a port or the spooler.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

template <class F>
F symbol(void* lib, const char* name)
{
    void* s = dlsym(lib, name);
    if (!s) Fail(std::string("the module has no entry point ") + name);
    return reinterpret_cast<F>(s);
}

} // namespace

int main(int argc, char** argv)
{
    Options o = parse(argc, argv);
    chooseDisplay(o);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and complains on every run without one.
        std::string dir = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
    }
    QApplication app(argc, argv);

    Conn conn(PQconnectdb(o.conninfo.c_str()));
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        Fail(std::string("cannot connect to the database: ") + PQerrorMessage(conn.get()));
    }

    void* lib = dlopen(o.module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) Fail(std::string("cannot load the module: ") + dlerror());

    auto dbSync = symbol<DBSync_t>(lib, "DBSync");
    auto libExit = symbol<LibExit_t>(lib, "LibExit");
    void* entry = nullptr;
    if (!o.entry.empty()) {
        entry = dlsym(lib, o.entry.c_str());
        if (!entry) Fail("unknown entry point " + o.entry);
    }

    writeSession(conn.get(), o);

    if (o.autoCloseMs >= 0) {
        // Unattended runs: close whatever the module shows once it is up.
        auto* timer = new QTimer(&app);
        QObject::connect(timer, &QTimer::timeout, [&app] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) w->close();
        });
        timer->start(o.autoCloseMs);
    }

    int rc = 0;
    try {
        dbSync(nullptr, conn.get(), nullptr);
        if (o.entry == "ex_entidade2") {
            // The role forms read the session's company (the carrier's its tax number).
            host::SetCompany(conn.get(), o.company);
            reinterpret_cast<ex_entidade2_t>(entry)(nullptr, o.modal);
            if (!o.modal) rc = host::RunWhileShown();
        } else if (entry) {
            const host::EntryKind* kind = nullptr;
            for (const auto& k : host::Kinds())
                if (k.matches(o.entry)) kind = &k;
            if (!kind) Fail("the host does not know how to call " + o.entry);
            host::Call call{conn.get(), o, entry};
            rc = kind->run(call);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zepra-host: %s: %s\n", o.entry.empty() ? "DBSync" : o.entry.c_str(),
                     host::OneLine(e.what()).c_str());
        rc = 1;
    }
    libExit();
    // Only a run that succeeded is done; a failure has said why on standard
    // error. A page dump on standard output stays the pages alone.
    if (rc == 0 || rc == host::kStopped)
        std::fprintf(o.output == "dump" ? stderr : stdout, "zepra-host: %s %s\n",
                     o.entry.empty() ? "DBSync" : o.entry.c_str(), rc == 0 ? "done" : "stopped");
    return rc;
}
