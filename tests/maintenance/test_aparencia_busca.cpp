// What the search windows decide without drawing: the supplier document laid out and checked as
// the user leaves its field, the documents the supplier grid marks, and the commitment rows'
// text styles.
#include "maintenance/busca/AparenciaBusca.h"
#include "maintenance/busca/DocumentoFornecedor.h"
#include "support/ImpressaoQt.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(DocumentoFornecedor, LaidOutEvenWhenTheCheckFails)
{
    const struct {
        const char *digitado, *texto, *mensagem;
    } casos[] = {
        {"52998224725", "529.982.247-25", ""},
        {"529.982.247-26", "529.982.247-26", "CPF Inválido !!!"},
        {"11222333000181", "11.222.333/0001-81", ""},
        {"11222333000182", "11.222.333/0001-82", "CNPJ Inválido !!!"},
        {"1234", "123.4", "CPF Inválido !!!"},  // short: only the separators it reaches
    };
    for (const auto &c : casos) {
        const DocumentoConferido d = conferirDocumentoFornecedor(QString::fromUtf8(c.digitado));
        EXPECT_EQ(d.texto, QString::fromUtf8(c.texto)) << c.digitado;
        EXPECT_EQ(d.mensagem, QString::fromUtf8(c.mensagem)) << c.digitado;
    }
}

TEST(DocumentoFornecedor, GridMarksOnlyWrongDocumentsOfCheckedLengths)
{
    const struct {
        const char *documento;
        bool marcado;
    } casos[] = {
        {"529.982.247-25", false}, {"529.982.247-26", true}, {"11.222.333/0001-81", false},
        {"11.222.333/0001-82", true}, {"1234567890", false},  // ten digits: not checked
        {"", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(documentoInvalidoNaGrade(QString::fromUtf8(c.documento)), c.marcado) << c.documento;
}

TEST(AparenciaBusca, CommitmentRowStyles)
{
    using Linha = QMap<QString, QString>;
    const struct {
        Linha linha;
        EstiloTexto estilo;
    } casos[] = {
        {{{"TPEM", "OR"}}, {}},
        {{{"EXTRA", "S"}, {"BALCO", "3211000000"}}, {cores::vermelho}},
        {{{"EXTRA", "S"}, {"BALCO", "2188000000"}}, {cores::marinho}},
        {{{"TPEM", "AD"}, {"PRESTOU_CONTA", "7"}}, {cores::verde}},
        {{{"TPEM", "AD"}}, {}},  // advance not yet accounted for
        {{{"TPEM", "RD"}, {"EXTRA", "S"}, {"BALCO", "3211"}}, {cores::roxo}},  // decided last
        {{{"TPEM", "OR"}, {"REFORCO", "S"}}, {std::nullopt, true}},
    };
    for (const auto &c : casos) {
        const CampoDaLinha linha = [&c](const QString &campo) { return c.linha.value(campo); };
        EXPECT_EQ(estiloEmpenho(linha, "NEMPG"), c.estilo) << c.linha.keys().join(",").toStdString();
    }
}

} // namespace
