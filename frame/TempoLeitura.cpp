/*
 * Keeps the read time-out that ServicoEm gives each remote-invocation object it creates; a later
 * change leaves existing objects as they are.
 */
#include "frame/TempoLeitura.h"

namespace {
int gTempoLeitura = 12000;
} // namespace

int TempoLeituraServicos() { return gTempoLeitura; }

void DefineTempoLeituraServicos(int milissegundos) { gTempoLeitura = milissegundos; }
