// The demo screens of libquarion_demo.so: the list opens modally, or is
// shown and the host runs its event loop until the list is closed.
#include "host/Host.h"
#include "host/demo/DemoEntryPoints.h"

#include <QApplication>

namespace {

const bool registered = host::RegisterEntryKind({
    "demo screens",
    [](const std::string& entry) { return entry == "ex_demo_unidade" || entry == "ex_demo_unidade5"; },
    [](host::Call& call) {
        reinterpret_cast<ex_demo_unidade_t>(call.symbol)(nullptr, call.options.modal);
        return call.options.modal ? 0 : QApplication::exec();
    },
});

} // namespace
