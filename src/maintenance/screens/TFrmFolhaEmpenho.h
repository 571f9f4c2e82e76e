#pragma once
// The payroll per commitment window: the rows kept ("Cadastro de Folha x Empenho", a maintenance
// grid) and the import of a payroll file ("Importar Funcionários da Folha"): load the file,
// give its rows a commitment (F9: one for the whole list), tick what to import, import.
#include "maintenance/folha/ImportacaoFolha.h"

#include <QDialog>

class PaginaGrade;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

class TFrmFolhaEmpenho : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFolhaEmpenho(QWidget *pai = nullptr);

    PaginaGrade *cadastro() const { return m_cadastro; }
    const ArquivoFolha &carregado() const { return m_arquivo; }

    // "Carregar &Arquivo": reads the file of the path field into the load list.
    void CarregarArquivo();
    // F9: the commitment of the "Empenho Nº" field for every row of the list.
    void AtribuirEmpenho();
    void MarcarTodos(bool marcar);
    // "&Importar": the ticked rows with a commitment, in one transaction.
    void Importar();

    QTabWidget *const Paginas;
    QLineEdit *const Caminho;
    QLineEdit *const Empenho;
    QLabel *const IdArquivo;
    QTableWidget *const Lista;
    QCheckBox *const Todos;

protected:
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    QWidget *criarImportacao();
    void mostrarLista();
    void lerMarcas();

    PaginaGrade *m_cadastro;
    ArquivoFolha m_arquivo;
    bool m_aberta = false;
};
