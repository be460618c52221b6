#pragma once
// The cargo unit's start-up step and its finalisation. The module runs the
// step once while it loads (soap::RunRegistrations, in the order of
// frame/OrdemRegistro.h); a later call finds the count already down and
// registers nothing, and finalisation only counts back up.
namespace freight::cargo {

// The interface and its operations first, then every message type.
void InicializaCargas();
void FinalizaCargas();
// 0 before the first initialisation, one less for each since.
int ContagemInicializacaoCargas();

} // namespace freight::cargo
