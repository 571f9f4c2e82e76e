#include "generator/CodigosLayout.h"

#include "data/modulo/TDM.h"

namespace {

// A piece of a code: where it starts (from 1) and how many characters it takes, which is also
// the width of its field.
struct Parte {
    int inicio;
    int tamanho;
};

const std::vector<Parte> partesConta = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2},
                                        {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 2}, {18, 2}};

const std::vector<Parte> partesReceita = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 2}, {9, 2}, {12, 2}, {15, 2}};

const QString indiceLeiAto = QStringLiteral("VORN_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL");

// The piece formatted as its field: a code shorter than the piece gives what is there (zeros
// after Ret "N", nothing after Ret "S").
QString formatarParte(const QString &codigo, const Parte &p, TipoRet tipo = TipoRet::N)
{
    return Ret(tipo, codigo.mid(p.inicio - 1, p.tamanho), p.tamanho);
}

QStringList formatarPartes(const QString &codigo, const std::vector<Parte> &partes)
{
    QStringList r;
    r.reserve(qsizetype(partes.size()));
    for (const Parte &p : partes)
        r << formatarParte(codigo, p);
    return r;
}

// One field per piece, each reading the column; the text is already formatted ("as read").
std::vector<CampoLayout> camposDasPartes(const QString &coluna, const std::vector<Parte> &partes,
                                         TipoRet tipo = TipoRet::N)
{
    std::vector<CampoLayout> campos;
    for (const Parte &p : partes) {
        campos.push_back(comoLido(calculado(
            {coluna}, [p, tipo](const EntradasCampo &e) { return formatarParte(e[0], p, tipo); }, "N", p.tamanho)));
    }
    return campos;
}

} // namespace

QString codigoLeiAto(const QString &vornCodigo, const QString &tabela, const QString &Mexer)
{
    // The registry keys an act by its number in its own table: an empty or non-numeric key
    // ("", "15/2014") names no act.
    bool numero = false;
    vornCodigo.trimmed().toLongLong(&numero);
    if (!numero)
        return QString();
    ConsultaDM &leiAto = DM().CdsLeiAto;
    if (!leiAto.ativo())
        leiAto.reabrir();
    leiAto.definirIndice(indiceLeiAto);
    if (!leiAto.buscarChave({vornCodigo, tabela, QStringLiteral("N"), Mexer}))
        return QString();
    return leiAto.campo(QStringLiteral("CODIGO")).comoTexto();
}

CampoLayout campoCodigoLeiAto(const QString &colunaCodigo, const QString &tabela, const QString &Mexer,
                              QAnyStringView tipo, int tamanho)
{
    return calculado(
        {colunaCodigo}, [tabela, Mexer](const EntradasCampo &e) { return codigoLeiAto(e[0], tabela, Mexer); }, tipo,
        tamanho);
}

CampoLayout campoCodigoLeiAtoDaColuna(const QString &colunaCodigo, const QString &colunaTabela,
                                      const QString &Mexer, QAnyStringView tipo, int tamanho)
{
    return calculado(
        {colunaCodigo, colunaTabela}, [Mexer](const EntradasCampo &e) { return codigoLeiAto(e[0], e[1], Mexer); },
        tipo, tamanho);
}

QStringList camposDaConta(const QString &conta)
{
    return formatarPartes(conta, partesConta);
}

std::vector<CampoLayout> camposConta(const QString &coluna)
{
    return camposDasPartes(coluna, partesConta);
}

std::vector<CampoLayout> camposContaTexto(const QString &coluna)
{
    return camposDasPartes(coluna, partesConta, TipoRet::S);
}

QStringList camposDoCodigoReceita(const QString &codigo)
{
    return formatarPartes(codigo, partesReceita);
}

std::vector<CampoLayout> camposCodigoReceita(const QString &coluna)
{
    return camposDasPartes(coluna, partesReceita);
}
