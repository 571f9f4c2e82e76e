#pragma once
// The person registry screen (PR_PESSOAAM), a child window of the main window. Page "Cadastro de
// Pessoas" browses and edits the registry (view look to browse, "&Inserir"/"&Alterar" turn the
// edits on, "&Confirmar" checks and saves in the transaction TD); page "Opções de Importação"
// loads the candidates of one source of the product, lets the user mark them and imports them.
#include "data/dataset/ClientDataSet.h"

#include <QWidget>

class PaginaImportacaoPessoas;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFrmPessoaAM : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPessoaAM(QWidget *pai = nullptr);

    QTabWidget *const Page;
    QTableWidget *const DBGrid1;
    QLineEdit *const EdtTipoDoc, *const EdtDoc, *const EdtNome, *const EdtEndereco, *const EdtCep;
    QComboBox *const CbUF, *const CbIBGE;
    QLineEdit *const EdtEnviado, *const EdtExcluido, *const EdtDtEnvio;
    QCheckBox *const ChkFolha;
    QPushButton *const BtnInserir, *const BtnAlterar, *const BtnExcluir, *const BtnLocalizar, *const BtnImprimir,
        *const BtnConfirmar, *const BtnCancelar, *const BtnFechar;
    PaginaImportacaoPessoas *const Importacao;

    ClientDataSet &registro() { return m_registro; }

    void FormShow();
    void BtnInserirClick();
    void BtnAlterarClick();
    void BtnConfirmarClick();
    void BtnCancelarClick();
    void BtnExcluirClick();
    void BtnLocalizarClick();
    // Back to browsing: the registry read again and the data-entry controls off.
    void reabrirRegistro();

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *criarPaginaCadastro();
    QWidget *criarCampos();
    QWidget *criarBotoes();
    void ligarBotoes();
    void habilitarEdicao(bool editar);
    void Desabilita_SIMAM();
    void preencherGrade();
    void mostrarRegistro();
    void gravarCampos();
    void PREENCHE_UF(const QString &uf);
    void ordenarPor(int coluna);
    void posicionar(int tipodoc, const QString &doc);
    bool emEdicao() const;

    ClientDataSet m_registro;
};
