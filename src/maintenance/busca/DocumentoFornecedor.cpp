#include "maintenance/busca/DocumentoFornecedor.h"

#include "data/format/Funcoes.h"

namespace {

// Each separator before the digit at its position; a separator falling at the ends of a short
// text, or not after the previous one, is left out.
QString comSeparadores(const QString &digitos, std::initializer_list<std::pair<int, QChar>> separadores)
{
    QString r;
    int anterior = 0;
    for (const auto &[posicao, separador] : separadores) {
        if (posicao <= anterior || posicao >= digitos.size())
            continue;
        r += digitos.mid(anterior, posicao - anterior) + separador;
        anterior = posicao;
    }
    return r + digitos.mid(anterior);
}

} // namespace

DocumentoConferido conferirDocumentoFornecedor(const QString &texto)
{
    const QString d = peganumero(texto);
    if (d.size() < 14)
        return {comSeparadores(d, {{3, '.'}, {6, '.'}, {int(d.size()) - 2, '-'}}),
                cpf(d) ? QString() : QStringLiteral("CPF Inválido !!!")};
    return {comSeparadores(d, {{2, '.'}, {5, '.'}, {8, '/'}, {int(d.size()) - 2, '-'}}),
            cgc(d) ? QString() : QStringLiteral("CNPJ Inválido !!!")};
}

bool documentoInvalidoNaGrade(const QString &documento)
{
    const QString d = peganumero(documento);
    if (d.size() > 13)
        return !cgc(d);
    if (d.size() == 11 || d.size() == 12)
        return !cpf(d);
    return false;
}
