#pragma once
// The set-up dialog confirmed, unattended, while it lives.
#include "print/component/PrintDialogs.h"

namespace bench {

class ConfirmaSetup : public printgrid::PrintDialogs {
public:
    ConfirmaSetup() { printgrid::PrintDialogs::Substitui(this); }
    ~ConfirmaSetup() override { printgrid::PrintDialogs::Substitui(nullptr); }
    bool Setup(printgrid::EscolhaSetup&) override { return true; }
};

} // namespace bench
