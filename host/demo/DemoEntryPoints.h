#pragma once
// The entry points of libquarion_demo.so, as zepra-host calls them: the
// same shape as the entity registry's, an unused handle and whether the
// list runs modally.
extern "C" {
using ex_demo_unidade_t = void (*)(void* unused, bool modal);
}

extern "C" {
// The demo slips of one bank, given to the host's writer or saved and read
// as files.
using ex_demo_boleto_t = int (*)(const char* banco, const char* saida, const char* pix,
                                 void (*escrever)(const char* texto));
}
