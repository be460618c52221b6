// The demo screens of libquarion_demo.so: the list opens modally, or is
// shown and the host runs its event loop until the list is closed.
#include "host/Host.h"
#include "host/demo/DemoEntryPoints.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

const bool registered = host::RegisterEntryKind({
    "demo screens",
    [](const std::string& entry) { return entry == "ex_demo_unidade" || entry == "ex_demo_unidade5"; },
    [](host::Call& call) {
        reinterpret_cast<ex_demo_unidade_t>(call.symbol)(nullptr, call.options.modal);
        return call.options.modal ? 0 : host::RunWhileShown();
    },
});

// The demo slips: "--set banco=341" (104, 237, 399 and 021 too), "--set
// pix=1" (each slip with the QR code of a known PIX location) and the output
// "dump" (standard output), "preview", "pdf:FOLDER", "remessa:PATH" or
// "retorno:PATH"; the PDF folder is made when missing.
const bool registeredSlips = host::RegisterEntryKind({
    "demo slips",
    [](const std::string& entry) { return entry == "ex_demo_boleto"; },
    [](host::Call& call) {
        const std::string& output = call.options.output;
        if (output.rfind("pdf:", 0) == 0 && output.size() > 4) {
            std::error_code error;
            std::filesystem::create_directories(output.substr(4), error);
            if (error)
                host::Fail("cannot create the folder " + output.substr(4) + ": " + error.message());
        }
        const auto& settings = call.options.settings;
        const auto banco = settings.find("banco");
        const auto pix = settings.find("pix");
        return reinterpret_cast<ex_demo_boleto_t>(call.symbol)(
            banco == settings.end() ? "341" : banco->second.c_str(), call.options.output.c_str(),
            pix == settings.end() ? "" : pix->second.c_str(), [](const char* texto) { std::fputs(texto, stdout); });
    },
});

} // namespace
