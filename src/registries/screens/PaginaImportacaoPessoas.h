#pragma once
// The import page of the person registry screen: the source list, the candidate grid with its
// problem marks and check boxes, the candidate search, "Marcar/Desmarcar Todos" and "&Importar".
// During an import "Cancelar Importação" stops it, and nothing is imported.
#include "registries/pessoas/CandidatosPessoas.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class PaginaImportacaoPessoas : public QWidget {
    Q_OBJECT
public:
    explicit PaginaImportacaoPessoas(QWidget *pai = nullptr);

    QButtonGroup *const Fontes;  // "Opções de Cadastros do VORN", ids in the order of fontesPessoas()
    QPushButton *const BtnCarregar, *const BtnLimpar, *const BtnImportar, *const BtnCancelarImportacao,
        *const BtnFechar;
    QTableWidget *const Grade;
    QLineEdit *const EdtDocumento, *const EdtNome;
    QCheckBox *const ChkMarcarTodos;
    QPlainTextEdit *const MemoResultado;  // the last import's counts and each candidate left out

    const ListaCandidatos &candidatos() const { return m_lista; }

    void aoExibir();
    void limparCandidatos();
    void carregar();           // "&Carregar Dados" and a change of source
    void FILTRANDO();
    void clicarImportar(int linha);  // a click on the IMPORTAR cell of a grid row
    void marcarDesmarcarTodos(bool marcar);
    void importar();

signals:
    void fecharPedido();
    void registroAlterado();

private:
    QWidget *criarFontes();
    QWidget *criarPesquisa();
    QWidget *criarLegenda();
    void preencherGrade();
    void mostrarLinha(int linha, const CandidatoPessoa &c);
    const FontePessoas *fonteEscolhida() const;

    ListaCandidatos m_lista;
    bool m_pararImportacao = false;
};
