#pragma once
// The registry benchmarks' measure: paired rounds of two sizes, the smaller
// first and then the larger, each round giving its time per unit; prints
// the median per unit of each size and their ratio against the goal.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "frame/Quarion.h"
#include "tests/support/TestDatabase.h"

namespace bench {

inline double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The module loaded offscreen on the binary's own database, the rounds run,
// the result printed; rodada(tamanho) gives seconds per unit.
inline int Pareadas(int argc, char** argv, const char* acao, const char* unidade, int menor, int maior,
                    const std::function<double(int)>& rodada, int rodadas = 5)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quarion::CarregaModulo();
    DBSync(nullptr, quarion::test::Connect(), nullptr);
    const int tamanhos[] = {menor, maior};
    std::vector<double> porUnidade[2];
    for (int r = 0; r < rodadas; ++r)
        for (int t = 0; t < 2; ++t) porUnidade[t].push_back(rodada(tamanhos[t]));
    const double a = Mediana(porUnidade[0]), b = Mediana(porUnidade[1]);
    std::printf("%s, %d %ss: %.3f ms per %s\n", acao, menor, unidade, a * 1000, unidade);
    std::printf("%s, %d %ss: %.3f ms per %s\n", acao, maior, unidade, b * 1000, unidade);
    std::printf("ratio per %s %d/%d: %.2f (goal <= 1.3)\n", unidade, maior, menor, b / a);
    LibExit();
    return 0;
}

} // namespace bench
