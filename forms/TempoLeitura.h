#pragma once
// How long an outside service (the postcode service, the taxpayer registry's
// manager) may stay silent before a read gives up: a setting of the module,
// 12000 ms unless changed, so a test of a silent service need not wait it out.

int TempoLeituraServicos();
void DefineTempoLeituraServicos(int milissegundos);
