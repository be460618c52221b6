#pragma once
// State registration number (inscrição estadual) check of U_ZEPRA.
#include <string>

// Recomputes the check digits of IE with the rule of the state UF.
// 0: valid, exempt ("ISENTO") or no rule for that state; 1: invalid.
// Dots, dashes, slashes and blanks in IE are ignored. Never raises.
int ValidaInscricaoEstadual(const std::string& IE, const std::string& UF);
