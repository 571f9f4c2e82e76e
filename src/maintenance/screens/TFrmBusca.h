#pragma once
// The search window, one for the four searches: built from a DescricaoBusca (its criteria become
// fields, its columns the grid, or the tree of groups and codes for the application codes).
// "&Pesquisar" or Enter in a criterion runs the search; "&Confirmar", Enter or a double click in
// the result accepts; "Cancela&r" rejects. The caller reads the chosen row with valor().
//
//     TFrmBusca busca(buscaFornecedor(), this);
//     if (busca.exec() == QDialog::Accepted && busca.temResultado())
//         codigo = busca.valor("CODIF");
#include "data/dataset/ClientDataSet.h"
#include "maintenance/busca/DescricaoBusca.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmBusca : public QDialog {
    Q_OBJECT
public:
    TFrmBusca(const DescricaoBusca &busca, QWidget *pai = nullptr);

    // The field of a criterion (a QLineEdit, or a QComboBox for a choice).
    QWidget *criterio(const QString &nome) const { return m_campos.value(nome); }
    void definirCriterio(const QString &nome, const QString &texto);
    ValoresBusca valores() const;

    void Pesquisar();
    void Confirmar();
    // The grid's "Filtrar": the result limited to rows whose column `coluna` equals `valor`;
    // an empty value removes the filter.
    void filtrarColuna(int coluna, const QString &valor);
    // The button of a consultation (by its caption), as the user would press it.
    QPushButton *botaoConsulta(const QString &legenda) const;

    // The commitment search, created on first use and kept (with its criteria and result)
    // until the program ends.
    static TFrmBusca &localizaEmpenho();

    bool temResultado() const;
    // A column of the current result row ("" when there is none).
    QString valor(const QString &campo) const;
    const ClientDataSet &resultado() const { return m_resultado; }
    QLabel *totais() const { return m_totais; }

    QTableWidget *const Grade;
    QTreeWidget *const Arvore;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *criarCriterios();
    QWidget *criarCampo(const FiltroBusca &filtro);
    QLayout *criarBotoes();
    QLayout *criarNavegacao();
    void abrirConsulta(const ConsultaBusca &consulta);
    void conferirDocumento(QLineEdit *campo);
    void pintarLinha(int linha);
    void mostrarAtual();
    void preencherGrade();
    void preencherArvore();
    void mostrarTotais();
    void ordenarPor(int coluna);
    void aoEscolherNo(QTreeWidgetItem *no);

    const DescricaoBusca &m_busca;
    QHash<QString, QWidget *> m_campos;
    QHash<QString, QPushButton *> m_consultas;
    ClientDataSet m_resultado;
    QLabel *m_totais;
    bool m_pesquisou = false;
};
