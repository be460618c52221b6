#pragma once
// The postcode's edit mask: typed as digits, stored with the hyphen.
inline constexpr const char* kMascaraCEP = "00000\\-000;1;_";
