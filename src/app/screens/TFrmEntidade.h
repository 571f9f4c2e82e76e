#pragma once
// Entity settings: the rows of TABEMPRESA through the data module's CdsEntidade, above all the
// court code CODAUDESP that every layout sends, and the persons who answer for each entity.
// View look to browse; "Alterar" turns the edits on; "Confirmar" saves in the transaction TD;
// "Cancelar" puts the record back as it was.
#include "data/screens/LigacaoCampos.h"

#include <QHash>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFrmEntidade : public QWidget {
    Q_OBJECT
public:
    explicit TFrmEntidade(QWidget *pai = nullptr);

    QTabWidget *const Page;
    QTableWidget *const DBGrid1;
    QPushButton *const BtnAlterar;
    QPushButton *const BtnConfirma;
    QPushButton *const BtnFechar;

    // The edit bound to a field of TABEMPRESA (null when the window has none).
    QLineEdit *edit(const QString &campo) const;

    void FormShow();
    void BtnAlterarClick();
    void BtnConfirmaClick();
    void BtnFecharClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criarPaginas();
    QWidget *criarPagina(const QString &titulo, const QStringList &campos);
    QWidget *criarControle(const QString &campo);
    QWidget *criarBotoes();
    void preencherGrade();
    void DBGrid1CellClick(int linha);
    void modoVisualizacao();
    void desfazerEdicao();
    bool saindoDoCampo(QObject *objeto, QEvent *evento) const;
    void mostrarRegistro();
    bool teclaDeNavegacao(QWidget *controle, int tecla);
    void CpfExit(QLineEdit *edit);
    bool mandatosValidos();

    LigacaoCampos ligacao;
    QHash<QString, QWidget *> controles;  // by field name
    // While the edit is being cancelled or the window closed, leaving a field checks nothing.
    bool desistindo = false;
};
