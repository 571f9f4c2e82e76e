#pragma once
// The values of one field for every row of a dataset, stored by kind so that a row costs a
// few bytes per field: whole numbers, decimals (units at the field's scale), dates (Julian
// day), times (milliseconds) and timestamps (Julian day * 86400000 + milliseconds) share one
// array of 64-bit integers; doubles are kept bit for bit in the same array; texts and bytes
// in arrays of implicitly shared Qt strings, so reading a text copies no characters.
#include "data/firebird/TipoCampo.h"
#include "data/firebird/Valor.h"

#include <QByteArray>
#include <QString>
#include <vector>

class Declaracao;

class Coluna {
public:
    explicit Coluna(DefinicaoCampo definicao);

    const DefinicaoCampo &definicao() const { return m_definicao; }
    DefinicaoCampo &definicao() { return m_definicao; }
    TipoCampo tipo() const { return m_definicao.tipo; }
    size_t quantidadeLinhas() const { return m_nulos.size(); }

    bool nulo(int linha) const { return m_nulos[linha]; }
    qint64 numero(int linha) const { return m_numeros[linha]; }
    double real(int linha) const;
    const QString &texto(int linha) const { return m_textos[linha]; }
    const QByteArray &bytes(int linha) const { return m_bytes[linha]; }

    // The workstation reading of a cell ("" for NULL): see FormatoBrasileiro.h.
    QString comoTexto(int linha) const;
    Valor valor(int linha) const;

    // New rows and new values. `valor` may be of any kind: it is converted to the field's.
    void acrescentar(const Valor &valor);
    void acrescentarDe(const Declaracao &declaracao, int coluna);  // the current fetched row
    void definir(int linha, const Valor &valor);
    void reservar(size_t linhas);
    void limpar();

    // Order of two cells (NULL first; texts by code point, trailing blanks ignored): <0, 0, >0.
    int comparar(int a, int b) const;
    // Order of a cell and a value already converted to this field's kind. With `parcial`, a
    // text cell that begins with the value compares equal.
    int comparar(int linha, const Valor &valor, bool semDiferenciarCaixa = false, bool parcial = false) const;

private:
    void acrescentarNulo();
    int compararTextos(const QString &a, const QString &b, Qt::CaseSensitivity caixa, bool parcial) const;

    DefinicaoCampo m_definicao;
    std::vector<char> m_nulos;
    std::vector<qint64> m_numeros;
    std::vector<QString> m_textos;
    std::vector<QByteArray> m_bytes;
};
