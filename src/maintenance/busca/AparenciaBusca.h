#pragma once
// How a search result is drawn, as part of its description: the background of odd and even rows
// and of the selected cell, and the text style of a cell decided from the values of its row.
// Colours are 0xRRGGBB; the window turns them into its own colour type.
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

struct CoresBusca {
    quint32 impar = 0xEFEFE6;    // RGB 239,239,230
    quint32 par = 0xF7F7EF;      // RGB 247,247,239
    quint32 selecao = 0xF7DE9C;  // RGB 247,222,156
};

struct EstiloTexto {
    std::optional<quint32> cor;  // none: the grid's own text colour
    bool negrito = false;
    bool sublinhado = false;

    bool operator==(const EstiloTexto &) const = default;
};

// A column of the row being drawn, as text ("" when the result has no such column).
using CampoDaLinha = std::function<QString(const QString &campo)>;
// The style of the cell of column `campo` of the row whose columns `linha` reads.
using RegraEstilo = std::function<EstiloTexto(const CampoDaLinha &linha, const QString &campo)>;

namespace cores {
constexpr quint32 vermelho = 0xFF0000, marinho = 0x000080, verde = 0x008000, roxo = 0x800080;
}

// The commitment search: extra-budgetary rows red when their plan account begins with "3211"
// and navy otherwise; advances already accounted for green; "RD" commitments purple (decided
// last, over the others); commitments with a reinforcement in bold.
EstiloTexto estiloEmpenho(const CampoDaLinha &linha, const QString &campo);
// The supplier search: in the document column, a document that fails its check (more than 13
// digits as a CNPJ, 11 or 12 as a CPF) red and underlined.
EstiloTexto estiloFornecedor(const CampoDaLinha &linha, const QString &campo);
