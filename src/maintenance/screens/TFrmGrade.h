#pragma once
// The window of every maintenance grid, built from descriptions: one page per description (as
// tabs when there are several), each with its filter fields, the grid, the legend of the alarm
// colour, the detail of the current row and, for the grids saved on request, "&Salvar" and
// "Cancela&r". F2 in the grid opens the look-up of the current column (TFrmConsultaGrade).
//
//     TFrmGrade janela(QStringLiteral("CHEQUE DE ORDEM DE PAGAMENTO"), {{QString(), &gradeChequesOrdemPagamento()}});
//     janela.exec();
#include "maintenance/screens/ModelosGrade.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

class PaginaGrade : public QWidget {
    Q_OBJECT
public:
    PaginaGrade(const DescricaoGrade &descricao, ConexaoFirebird &conexao, QWidget *pai = nullptr);

    GradeManutencao &grade() { return m_grade; }
    CamposFiltro *filtros() const { return m_filtros; }
    // Reads the rows (again); pending changes are dropped.
    void abrir();
    void Salvar();
    // Drops the changes not saved and reads the rows again.
    void Cancelar();
    // F2: the look-up of the current column (or the grid's first one); the choice goes into the
    // current row through the column's checks. False when nothing was chosen.
    bool AbrirConsulta();
    // The row the grid stands on (1-based; 0 when none).
    int linhaAtual() const;
    void irPara(int linha);

    QTableView *const Grade;
    QCheckBox *MarcarTodos = nullptr;
    QPushButton *BtnAjuda = nullptr;  // prints the description's help page
    QPlainTextEdit *Detalhe = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *criarRodape();
    void filtrar();
    void mostrarDetalhe();
    void marcarTodos(bool marcar);
    const ConsultaGrade *consultaDaColuna() const;

    GradeManutencao m_grade;
    ConexaoFirebird &m_conexao;
    ModeloGrade *m_modelo;
    CamposFiltro *m_filtros;
    QPair<int, int> m_celula{-1, -1};  // row and column of the grid while its rows are shown again
};

struct PaginaJanela {
    QString aba;  // caption of its tab (when the window has several)
    const DescricaoGrade *descricao;
};

class TFrmGrade : public QDialog {
    Q_OBJECT
public:
    TFrmGrade(const QString &titulo, const QList<PaginaJanela> &paginas, QWidget *pai = nullptr);

    PaginaGrade *pagina(int indice = 0) const { return m_paginas.value(indice); }
    QTabWidget *abas() const { return m_abas; }
    // A page shown again after another tab reads its rows again: what it kept unsaved is
    // dropped (for windows whose tabs each stand for one confirmation).
    void lerAoMostrarAba();

    QPushButton *BtnFechar = nullptr;

    // Closing drops the changes not saved.
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QList<PaginaGrade *> m_paginas;
    QTabWidget *m_abas = nullptr;
    bool m_aberta = false;
};

// The look-up window: the rows of a ConsultaGrade with its filters; "&Confirmar", Enter or a
// double click accepts the current row, "Cancela&r" rejects.
class TFrmConsultaGrade : public QDialog {
    Q_OBJECT
public:
    TFrmConsultaGrade(const ConsultaGrade &consulta, ConexaoFirebird &conexao, QWidget *pai = nullptr);

    void Pesquisar();
    // The chosen row's code ("" when the list is empty or nothing is chosen).
    QString codigo() const;
    CamposFiltro *filtros() const { return m_filtros; }
    const ClientDataSet &dados() const { return m_dados; }

    QTableView *const Grade;
    QPushButton *Confirmar = nullptr;

private:
    const ConsultaGrade &m_consulta;
    ClientDataSet m_dados;
    ModeloDados *m_modelo;
    CamposFiltro *m_filtros;
};
