#include "data/firebird/Win1252.h"

namespace {

// Unicode of the bytes 0x80-0x9F. The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control character of the same number, as Windows itself does, so
// every byte survives a round trip.
constexpr char16_t faixa80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (faixa80a9F[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QString decodificarWin1252(const char *bytes, qsizetype tamanho)
{
    QString texto = QString::fromLatin1(bytes, tamanho);
    for (qsizetype i = 0; i < tamanho; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F)
            texto[i] = QChar(faixa80a9F[b - 0x80]);
    }
    return texto;
}

void acrescentarWin1252(QByteArray &destino, QStringView texto)
{
    const qsizetype inicio = destino.size();
    destino.resize(inicio + texto.size());
    char *saida = destino.data() + inicio;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A character outside the basic plane is two UTF-16 units but one "?".
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        *saida++ = byteDe(texto[i].unicode());
    }
    destino.resize(saida - destino.constData());
}

QByteArray codificarWin1252(QStringView texto)
{
    QByteArray r;
    acrescentarWin1252(r, texto);
    return r;
}
