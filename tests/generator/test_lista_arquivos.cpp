// The file list of a run as the screen sees it: rows and their texts through the model, the
// notifications a view repaints on, the row bars, and the six state pictures.
#include "generator/ListaArquivos.h"
#include "generator/screens/FigurasEstado.h"
#include "support/ImpressaoQt.h"

#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Appending one row and then setting its type text and its picture must give one rowsInserted and
// two dataChanged, so a view on the model repaints each change once; the header texts are then
// read column by column.
TEST(ListaArquivos, LinhasEColunasComoAVisaoAsLe)
{
    ListaArquivos lista;
    // The spies are attached before the append so that the insertion itself is counted.
    QSignalSpy inseridas(&lista, &QAbstractItemModel::rowsInserted);
    QSignalSpy alteradas(&lista, &QAbstractItemModel::dataChanged);
    // acrescentar returns the new row's index, which every later call on that row takes.
    const int i = lista.acrescentar("Orgao.txt", FiguraArquivo::Preenchendo);
    lista.definirTexto(i, ListaArquivos::ColTipoArquivo, "Planejamento");
    lista.definirFigura(i, FiguraArquivo::Sucesso);
    EXPECT_EQ(inseridas.count(), 1);
    EXPECT_EQ(alteradas.count(), 2);
    QStringList cabecalho;
    for (int c = 0; c < lista.columnCount(); ++c)
        cabecalho << lista.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabecalho, QStringList({"Arquivo", "Status", "Tipo de Arquivo", "Linhas", "Data", "Tamanho"}));
    EXPECT_EQ(lista.data(lista.index(i, ListaArquivos::ColArquivo)).toString(), "Orgao.txt");
    EXPECT_EQ(lista.data(lista.index(i, ListaArquivos::ColTipoArquivo)).toString(), "Planejamento");
    // The picture is read through the model's own role PapelFigura at column 0 and comes back as
    // the enum's integer value.
    EXPECT_EQ(lista.data(lista.index(i, 0), ListaArquivos::PapelFigura).toInt(), int(FiguraArquivo::Sucesso));
}

TEST(ListaArquivos, BarraDaLinhaAvisaSoPassosVisiveisENaoPassaDoFim)
{
    ListaArquivos lista;
    const int i = lista.acrescentar("DiarioContabilidade.txt", FiguraArquivo::Preenchendo);
    // Spied only after the append, so the count holds progress notifications alone.
    QSignalSpy alteradas(&lista, &QAbstractItemModel::dataChanged);
    lista.mostrarProgresso(i, 100000);
    // Five more advances are made than the total of 100000, and the done count must stop at the
    // total.
    for (int k = 0; k < 100005; ++k)
        lista.avancarProgresso(i);
    EXPECT_EQ(lista.linha(i).feitas, 100000);
    EXPECT_LE(alteradas.count(), 202);  // a bar has a couple of hundred visible steps at most
    // With 100000 advances giving between 100 and 202 notifications, most advances change no
    // visible step and emit nothing.
    EXPECT_GE(alteradas.count(), 100);
    lista.esconderProgresso(i);
    // Hiding the bar is read back through PapelProgressoVisivel on the progress column.
    EXPECT_FALSE(lista.data(lista.index(i, ListaArquivos::colunaProgresso), ListaArquivos::PapelProgressoVisivel).toBool());

    // With an overall total of 2 and three advances, the done count stops at 2 while the signal
    // count is still 3: each advance emits, the one past the end included.
    QSignalSpy geral(&lista, &ListaArquivos::progressoGeralAlterado);
    lista.definirProgressoGeral(2);
    for (int k = 0; k < 3; ++k)
        lista.avancarProgressoGeral();
    EXPECT_EQ(lista.feitasGerais(), 2);
    EXPECT_EQ(geral.count(), 3);
}

TEST(FigurasEstado, SeisFigurasDistintasNaLista)
{
    std::vector<QImage> imagens;
    // The six values of FiguraArquivo are taken as the integers 0 to 5.
    for (int f = 0; f < 6; ++f) {
        const QIcon figura = figuraEstado(FiguraArquivo(f));
        ASSERT_FALSE(figura.isNull()) << f;
        imagens.push_back(figura.pixmap(16, 16).toImage());
    }
    // Each of the 15 pairs of 16×16 images must differ.
    for (size_t a = 0; a < imagens.size(); ++a)
        for (size_t b = a + 1; b < imagens.size(); ++b)
            EXPECT_NE(imagens[a], imagens[b]) << a << " " << b;

    // The list draws the picture of each row and the bar of the file being written.
    ListaArquivos lista;
    lista.acrescentar("Orgao.txt", FiguraArquivo::ComErros);
    const int escrevendo = lista.acrescentar("Unidade.txt", FiguraArquivo::Preenchendo);
    // A total of 4 with one step done leaves this row's bar part filled when the view paints it.
    lista.mostrarProgresso(escrevendo, 4);
    lista.avancarProgresso(escrevendo);
    QTreeView visao;
    // configurarListaArquivos gives the view its model and the list's delegate, which is checked
    // below; grab paints the view once.
    configurarListaArquivos(&visao, &lista);
    visao.resize(600, 120);
    EXPECT_FALSE(visao.grab().isNull());
    EXPECT_NE(qobject_cast<DelegadoListaArquivos *>(visao.itemDelegate()), nullptr);
}

} // namespace
