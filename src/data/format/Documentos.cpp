// Check digits of the Brazilian tax numbers: CPF (persons) and CNPJ (companies, "cgc").
#include "data/format/Funcoes.h"

#include <initializer_list>

namespace {

int digito(QStringView digitos, qsizetype i)
{
    return digitos[i].unicode() - u'0';
}

// The check digit of the first pesos.size() digits: the weighted sum's remainder by 11
// subtracted from 11, where 10 and 11 become 0.
int digitoVerificador(QStringView digitos, std::initializer_list<int> pesos)
{
    int soma = 0;
    qsizetype i = 0;
    for (int peso : pesos)
        soma += digito(digitos, i++) * peso;
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

// The base number is the first pesos1.size() digits of the text; its first check digit uses
// pesos1, the second one pesos2 over the base and the first check digit. Both must equal the
// two digits that follow the base. Digits beyond those are not looked at.
bool digitosConferem(const QString &texto, std::initializer_list<int> pesos1, std::initializer_list<int> pesos2)
{
    const QString digitos = peganumero(texto);
    const qsizetype base = qsizetype(pesos1.size());
    if (digitos.size() < base + 2)
        return false;
    const int primeiro = digitoVerificador(digitos, pesos1);
    const QString comPrimeiro = digitos.left(base) + QChar(u'0' + primeiro);
    const int segundo = digitoVerificador(comPrimeiro, pesos2);
    return digito(digitos, base) == primeiro && digito(digitos, base + 1) == segundo;
}

} // namespace

bool cpf(const QString &texto)
{
    return digitosConferem(texto, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool cgc(const QString &texto)
{
    return digitosConferem(texto, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}
