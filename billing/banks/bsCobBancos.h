/*
 * Keeps one list of bank codes and expands it into the declarations of the units' factories.
 */
#pragma once
// The 34 bank-rule units: each gives a new instance of its class.
#include <memory>

#include "billing/core/bsCobranca_Regras.h"

// The order of the codes is the order of registration.
#define BSCOB_BANCOS(X)                                                                                               \
    X(707) X(237) X(001) X(004) X(275) X(356) X(033) X(341) X(453) X(422) X(399) X(479) X(409) X(347) X(653) X(745)  \
    X(748) X(756) X(104) X(246) X(212) X(643) X(224) X(021) X(604) X(329) X(457) X(094) X(274) X(594) X(133) X(336) \
    X(208) X(637)

#define BSCOB_DECLARA(codigo) std::unique_ptr<TbsRegraBanco> NovoTbsBanco##codigo();
// A code whose unit doesn't define its factory fails at link time, because the registration table
// refers to it.
BSCOB_BANCOS(BSCOB_DECLARA)
#undef BSCOB_DECLARA
