// Draws the program's icon at one size into a PNG file: a submission sheet with its lines and
// a green tick, the file checked and ready to send. Drawn in vectors at every size, so the
// small icons stay sharp without a picture file for each.
//
//     desenhar-icone TAMANHO ARQUIVO.png
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

void desenharFolha(QPainter &p)
{
    QPainterPath folha;
    folha.moveTo(14, 4);
    folha.lineTo(40, 4);
    folha.lineTo(52, 16);
    folha.lineTo(52, 60);
    folha.lineTo(14, 60);
    folha.closeSubpath();
    p.setPen(QPen(QColor(0x2b, 0x4a, 0x6f), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xfa, 0xfb, 0xfd));
    p.drawPath(folha);

    QPainterPath dobra;
    dobra.moveTo(40, 4);
    dobra.lineTo(40, 16);
    dobra.lineTo(52, 16);
    p.setBrush(QColor(0xd5, 0xde, 0xea));
    p.drawPath(dobra);

    p.setPen(QPen(QColor(0x4f, 0x7c, 0xb3), 3, Qt::SolidLine, Qt::RoundCap));
    for (int y : {24, 32, 40})
        p.drawLine(20, y, 46, y);
    p.drawLine(20, 48, 32, 48);
}

void desenharVisto(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x8b, 0x3e));
    p.drawEllipse(QPointF(46, 48), 14, 14);
    QPainterPath visto;
    visto.moveTo(39, 48);
    visto.lineTo(44.5, 53.5);
    visto.lineTo(53.5, 43);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(visto);
}

} // namespace

int main(int argc, char **argv)
{
    const int tamanho = argc == 3 ? std::atoi(argv[1]) : 0;
    if (tamanho <= 0) {
        std::fprintf(stderr, "Uso: desenhar-icone TAMANHO ARQUIVO.png\n");
        return 2;
    }
    QImage imagem(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(tamanho / 64.0, tamanho / 64.0);  // drawn on a 64-unit square
    desenharFolha(p);
    desenharVisto(p);
    p.end();
    if (!imagem.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", argv[2]);
        return 2;
    }
    return 0;
}
