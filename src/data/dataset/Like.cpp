#include "data/dataset/Like.h"

// Greedy matching with backtracking to the last "%": linear in practice for the patterns
// filters use ("abc%", "%abc", "%abc%").
bool correspondeLike(QStringView texto, QStringView padrao, Qt::CaseSensitivity caixa)
{
    const auto iguais = [caixa](QChar a, QChar b) {
        return caixa == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
    };
    qsizetype t = 0, p = 0, ultimoCoringa = -1, retomarTexto = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == u'%') {
            ultimoCoringa = p++;
            retomarTexto = t;
        } else if (p < padrao.size() && (padrao[p] == u'_' || iguais(padrao[p], texto[t]))) {
            ++p;
            ++t;
        } else if (ultimoCoringa >= 0) {
            p = ultimoCoringa + 1;
            t = ++retomarTexto;
        } else {
            return false;
        }
    }
    while (p < padrao.size() && padrao[p] == u'%')
        ++p;
    return p == padrao.size();
}
