#pragma once
// The engine of every maintenance grid (no widgets): reads the rows of a DescricaoGrade,
// filters and sorts them in memory, takes the user's edits (each checked before it is kept),
// keeps them in the dataset's change log and saves them all in one transaction. A save that
// fails writes nothing: the changes stay in the grid, and the user is told which row the
// database refused and why.
//
//     GradeManutencao grade(chequesOrdemPagamento(), DM().Conexao);
//     grade.abrir();
//     grade.filtrar({{"MES", "03"}});
//     grade.definir(1, "TIPODOCFINAN", "2");
//     if (!grade.gravar().ok) ...   // the user has been told
#include "data/dataset/ClientDataSet.h"
#include "maintenance/grade/DescricaoGrade.h"

struct ResultadoGravacao {
    bool ok = true;
    int linhasGravadas = 0;
    QString linhaRecusada{};  // how the refused row is named ("OP 12, Conta Corrente 3")
    QString motivo{};         // the database's reason
};

class GradeManutencao {
public:
    GradeManutencao(const DescricaoGrade &descricao, ConexaoFirebird &conexao);

    const DescricaoGrade &descricao() const { return m_descricao; }
    // The columns the grid shows (known once the rows are read).
    const QList<ColunaGrade> &colunas() const { return m_colunas; }
    // Reads the rows; pending changes are dropped, the filter and the order kept.
    void abrir();
    bool aberta() const { return m_dados.ativo(); }
    // The rows as they are shown; the cursor is the current row.
    ClientDataSet &dados() { return m_dados; }
    const ClientDataSet &dados() const { return m_dados; }
    int linhas() const { return m_dados.ativo() ? m_dados.quantidadeRegistros() : 0; }
    // A value of a visible row (1-based) as the grid shows it.
    QString texto(int linha, const QString &campo) const;

    void filtrar(const ValoresFiltro &valores);
    void ordenarPor(const QString &campo);

    // Sets a column of a visible row to what the user typed or chose: refused (the user told,
    // the row as it was) when the column cannot be edited or a check says no.
    bool definir(int linha, const QString &campo, const QString &texto);
    // A Marca column: 'S' becomes 'N', anything else 'S'.
    bool alternarMarca(int linha, const QString &campo);
    // Every visible row's Marca column to 'S' or 'N'; asks first. Answers the rows changed.
    int marcarTodas(const QString &campo, bool marcar);

    bool temAlteracoes() const { return m_dados.ativo() && m_dados.quantidadeAlteracoes() > 0; }
    // Saves every pending change in one transaction and reads the rows again. On failure
    // nothing is saved, the changes stay, the refused row becomes the current one and the user
    // is told which row and why.
    ResultadoGravacao gravar();
    // Drops every pending change.
    void descartar();

    bool alerta(int linha);
    QString detalhe(int linha);
    // How a visible row is named to the user.
    QString nomeDaLinha(int linha);

private:
    void irPara(int linha);
    void lerLinhas();
    void acrescentarCalculados();
    QList<ColunaGrade> colunasDeTodosOsCampos() const;
    QString camposChave() const;
    const ColunaGrade *coluna(const QString &campo) const;
    bool aplicar(const QString &campo, const QString &texto);
    ResultadoGravacao falhou(const QString &linha, const QString &motivo);

    const DescricaoGrade &m_descricao;
    ConexaoFirebird &m_conexao;
    ClientDataSet m_dados;
    ValoresFiltro m_filtro;
    QList<ColunaGrade> m_colunas;
    bool m_preparada = false;  // aoAbrir has run
};

// Whether a row passes a filter for the typed text (an empty text passes every row).
bool passaFiltro(const FiltroGrade &filtro, const QString &valor, const QString &digitado);
// A drop-down filter's choices: the fixed ones, then those its query reads.
QList<OpcaoFiltro> opcoesDoFiltro(ConexaoFirebird &conexao, const FiltroGrade &filtro);
// The condition text of a masked filter field: its blanks (" " or "_") become "_", which
// matches any character; the empty mask gives "" (no condition).
QString textoDaMascara(const QString &mascara, const QString &digitado);
// What a code field shows once left: digits with the filter's leading zeros ("5" -> "005").
QString completarZeros(const FiltroGrade &filtro, const QString &texto);
// Filters a dataset by the filters of a description or look-up and their values.
void aplicarFiltros(ClientDataSet &dados, const QList<FiltroGrade> &filtros, const ValoresFiltro &valores);
// How a grid shows a value of a column of that kind.
QString textoDoValor(TipoColuna tipo, const Valor &valor);
