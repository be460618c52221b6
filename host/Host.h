#pragma once
// What zepra-host knows of each kind of entry point: how to build the host
// forms it takes from the command line and how to call it. Each kind lives
// in a file of its own under host/ and registers itself at start-up.
#include <libpq-fe.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

struct Options {
    std::string module;
    std::string conninfo;
    std::string language = "1";
    std::string company = "1";
    std::string entry;
    bool modal = true;
    int autoCloseMs = -1;
    // Document keys the host selects (written to ZEPRA.CLAUSULA_IN).
    std::vector<std::string> keys;
    // Where printed pages go: "dump" (standard output), "dump:PATH",
    // "preview", "port:PATH" (raw printer bytes), "spool".
    std::string output = "dump";
    // Values of the host forms, "--set NAME=VALUE" (series, degrees, ...).
    std::map<std::string, std::string> settings;
};

struct Call {
    PGconn* conn;
    const Options& options;
    void* symbol; // the entry point, as dlsym found it
};

struct EntryKind {
    std::string name;
    std::function<bool(const std::string& entry)> matches;
    // Returns the process exit code.
    std::function<int(Call&)> run;
};

// Registration from a static object of each kind's file.
bool RegisterEntryKind(EntryKind kind);

// The text on one line, its line breaks made spaces.
std::string OneLine(const std::string& text);

// The exit status of a run the module refused or stopped before it printed
// anything ("stopped"); a failure is 2 (Fail) or 1 (an exception).
constexpr int kStopped = 3;

// The event loop of a non-modal run, until the last screen it shows is
// closed; 0 at once when none is shown any more: an unattended close can
// come while the entry is still loading, before the loop runs to see it.
int RunWhileShown();

// One clear line on standard error and exit code 2.
[[noreturn]] void Fail(const std::string& line);

// Writes the selected keys into ZEPRA.CLAUSULA_IN with the given CHAVE.
void WriteSelection(PGconn* conn, const std::vector<std::string>& keys, int chave);

} // namespace host
