/*
 * Builds a side bar of collapsible button groups. BarraGrupos is a scroll area whose content
 * column keeps a stretch at the bottom, and adicionarGrupo inserts each new GrupoBotoes above it
 * so the groups stack from the top. Each group is a checkable header over a body holding its
 * buttons, and toggling the header shows or hides the body.
 */
#include "core/screens/BarraGrupos.h"

#include <QVBoxLayout>

QString quebrasDeLinha(const QString &texto)
{
    // "\r\n" is replaced first so that the pair becomes one break, not two.
    QString r = texto;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

GrupoBotoes::GrupoBotoes(const QString &nome, const QString &legenda, QWidget *pai)
    : QWidget(pai), cabecalho(new QPushButton(legenda, this)), corpo(new QWidget(this)),
      botoes(new QVBoxLayout(corpo))
{
    setObjectName(nome);
    cabecalho->setObjectName(nome + QLatin1String("_Cabecalho"));
    cabecalho->setCheckable(true);
    cabecalho->setStyleSheet(QStringLiteral("text-align: left; font-weight: bold; padding: 4px;"));
    botoes->setContentsMargins(6, 2, 2, 6);
    botoes->setSpacing(2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cabecalho);
    layout->addWidget(corpo);
    // Clicking the header flips its checked state, which shows or hides the body.
    connect(cabecalho, &QPushButton::toggled, corpo, &QWidget::setVisible);
    // Sets visibility directly as well, because unchecking a header that is already unchecked
    // emits no toggled signal.
    expandir(false);
}

QPushButton *GrupoBotoes::adicionarBotao(const QString &nome, const QString &legenda, const QString &dica)
{
    auto *botao = new QPushButton(quebrasDeLinha(legenda), corpo);
    botao->setObjectName(nome);
    botao->setFlat(true);
    botao->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 6px;"));
    botao->setToolTip(quebrasDeLinha(dica));
    // The status bar shows one line, so line breaks become spaces there.
    botao->setStatusTip(quebrasDeLinha(dica).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    botoes->addWidget(botao);
    return botao;
}

void GrupoBotoes::expandir(bool sim)
{
    cabecalho->setChecked(sim);
    corpo->setVisible(sim);
}

bool GrupoBotoes::expandido() const { return cabecalho->isChecked(); }

BarraGrupos::BarraGrupos(QWidget *pai) : QScrollArea(pai), grupos(new QVBoxLayout)
{
    auto *conteudo = new QWidget;
    conteudo->setLayout(grupos);
    grupos->setContentsMargins(2, 2, 2, 2);
    grupos->addStretch();
    setWidget(conteudo);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GrupoBotoes *BarraGrupos::adicionarGrupo(const QString &nome, const QString &legenda)
{
    auto *grupo = new GrupoBotoes(nome, legenda);
    // count() - 1 is the index of the stretch, so the new group goes just above it.
    grupos->insertWidget(grupos->count() - 1, grupo);  // before the closing stretch
    return grupo;
}
