#include "core/screens/TituloJanela.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QWidget>

namespace {

// The window icon, the minimise, maximise and close buttons and the margins around them, as
// the common desktops draw them at 96 dpi (the widest, Windows, has buttons 46 points wide).
constexpr int molduraDoTitulo = 190;

} // namespace

int larguraDoTitulo(const QWidget &janela)
{
    QFont fonte = janela.font();
    fonte.setBold(true);
    return QFontMetrics(fonte).horizontalAdvance(janela.windowTitle().trimmed()) + molduraDoTitulo;
}

// A strut in the window's column of widgets keeps the width the layout needs for its contents
// as well; a minimum width set on the window itself would replace that one.
void acomodarTitulo(QWidget &janela)
{
    const int largura = larguraDoTitulo(janela);
    auto *coluna = qobject_cast<QBoxLayout *>(janela.layout());
    if (coluna && (coluna->direction() == QBoxLayout::TopToBottom || coluna->direction() == QBoxLayout::BottomToTop)) {
        const QMargins margens = coluna->contentsMargins();
        coluna->addStrut(largura - margens.left() - margens.right());
        return;
    }
    janela.setMinimumWidth(qMax(janela.minimumSizeHint().width(), largura));
}
