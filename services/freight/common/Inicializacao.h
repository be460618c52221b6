#pragma once
// A service unit's initialisation count, 0 at load. The first
// initialisation counts it down and does the unit's work; a later one only
// counts; finalisation, at unload, only counts back up: what was registered
// stays registered.
namespace freight {

class TContagemInicializacao {
public:
    // True only for the call that is to do the work.
    bool Inicia() { return contagem_-- == 0; }
    void Finaliza() { ++contagem_; }
    int Contagem() const { return contagem_; }

private:
    int contagem_ = 0;
};

// The count of a unit that keeps it to itself: the object's end, at unload,
// is the unit's finalisation.
class TInicializacaoUnidade : public TContagemInicializacao {
public:
    ~TInicializacaoUnidade() { Finaliza(); }
};

} // namespace freight
