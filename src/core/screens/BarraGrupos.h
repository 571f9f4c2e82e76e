#pragma once
// A bar of collapsible groups of buttons: each group has a header that expands or collapses
// it and a column of buttons below. Groups are collapsed until expanded.
#include <QPushButton>
#include <QScrollArea>

class QVBoxLayout;

class GrupoBotoes : public QWidget {
    Q_OBJECT
public:
    GrupoBotoes(const QString &nome, const QString &legenda, QWidget *pai = nullptr);

    // A button whose caption and hint may hold "\r" as line break.
    QPushButton *adicionarBotao(const QString &nome, const QString &legenda, const QString &dica);

    void expandir(bool sim);
    bool expandido() const;

    QPushButton *const cabecalho;

private:
    QWidget *const corpo;
    QVBoxLayout *const botoes;
};

class BarraGrupos : public QScrollArea {
    Q_OBJECT
public:
    explicit BarraGrupos(QWidget *pai = nullptr);
    GrupoBotoes *adicionarGrupo(const QString &nome, const QString &legenda);

private:
    QVBoxLayout *const grupos;
};

// "\r" (the line break of stored captions and hints) as Qt's line break.
QString quebrasDeLinha(const QString &texto);
