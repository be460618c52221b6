#pragma once
#include <string>

// The two check digits of BANESTES' ASBACE key over its first 23 digits.
std::string CalcularDuploDigitoASBACE(const std::string& x);
