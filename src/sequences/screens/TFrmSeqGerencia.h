#pragma once
// "GERENCIADOR DE SEQUÊNCIAS DO SIM AM.": the last numbers stored per entity, record kind and
// month, created and filled from the tables when the window opens, and changed by the user
// (GerenciaSequencias.h has the rules). A change stays pending until "&Salvar"; "Cancela&r"
// drops it.
#include "sequences/GerenciaSequencias.h"

#include <QDialog>
#include <QMap>

class QLabel;
class QPushButton;
class QTableWidget;

class TFrmSeqGerencia : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSeqGerencia(QWidget *pai = nullptr);

    QLabel *const lblTrava;
    QTableWidget *const gridEntidades;   // name, court code, number, CGC, type
    QTableWidget *const gridChaves;      // the 26 keys
    QTableWidget *const gridValores;     // IDPESSOA, ANO, MES, TABELA, ULTSEQ (editable)
    QPushButton *const BtnAtualizar;
    QPushButton *const BtnPesquisar;
    QPushButton *const BtnSalvar;
    QPushButton *const BtnCancelar;
    QPushButton *const BtnExcluir;       // no action
    QPushButton *const BtnFechar;

    QString IDPESSOA;
    int MEXER = 0;
    int CRIANDOFORM = 0;

    void FormCreate();
    void AtualizarDadosClick();
    void PesquisarClick();
    void SalvarClick();
    void CancelarClick();
    // The selected key ("" when none).
    QString chaveSelecionada() const;
    // The changes waiting for "&Salvar".
    QList<ValorGerencia> pendentes() const { return m_pendentes.values(); }

private:
    void preencherEntidades();
    void mostrarValores();
    void valorEditado(int linha, int coluna);

    QList<ValorGerencia> m_valores;               // as stored, in the grid's first order
    QMap<QString, ValorGerencia> m_pendentes;     // by entity, year, month and key
    bool m_mostrando = false;
};
