#pragma once
// TCheckCPF and TCheckCGC: the check digits of an individual's (CPF) and a
// company's (CNPJ, the old CGC) tax number, by the modulo-11 rule. Set the
// number, read Valido. Only the digits of the text count, so a masked number
// is checked as well as a bare one; a number of another digit count is not
// valid. Eleven equal digits pass the rule: the registry refuses those itself.
#include <string>

class TCheckCPF {
public:
    void SetCPF(const std::string& ACPF) { FCPF = ACPF; }
    const std::string& CPF() const { return FCPF; }
    bool Valido() const;

private:
    std::string FCPF;
};

class TCheckCGC {
public:
    void SetCGC(const std::string& ACGC) { FCGC = ACGC; }
    const std::string& CGC() const { return FCGC; }
    bool Valido() const;

private:
    std::string FCGC;
};
