#pragma once
// An in-memory dataset: all rows of a query (or of an XML data file, or rows added in memory)
// with a cursor to walk them, fields read by resolved handles, an index (stable sort), key
// search, locate, a filter, edits kept in a change log and applied to a table by key, and
// the client-dataset XML file format.
//
//     auto cds = ClientDataSet::consultar(conexao, "SELECT CODIGO, NOME FROM T WHERE ANO = ?", {2014});
//     const Campo codigo = cds.campo("CODIGO"), nome = cds.campo("NOME");   // resolved once
//     for (cds.primeiro(); !cds.eof(); cds.proximo())
//         linha(codigo.comoTexto(), nome.comoTexto());                      // no look-up per row
//
// Rows: the cursor stands on one row of the visible rows (those the filter lets through, in
// index order, or in the order they were read or added when there is no index). A field
// handle reads the row the cursor stands on. Moving the cursor, changing the index or the
// filter, or saving first posts a pending edit or insert.
#include "data/dataset/Campo.h"
#include "data/dataset/Coluna.h"
#include "data/firebird/Valor.h"

#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class Comando;
class ConexaoFirebird;
class ErroFirebird;

struct OpcoesLocalizar {
    bool semDiferenciarCaixa = false;  // "abc" finds "ABC"
    bool chaveParcial = false;         // "AB" finds "ABC" (text fields)
};

struct OpcoesAplicacao {
    QString tabela{};             // the table the changes go to
    QString camposChave{};        // "TIPODOC;DOC": rows are located by these fields only
    // Failures tolerated: -1 tries every row; 0 stops at the first failure; N stops once
    // more than N rows failed. When it stops, a transaction of its own is rolled back and
    // every change stays in the log.
    int limiteErros = -1;
    // Told of each row that fails (e.g. to pass the text to the error translator).
    std::function<void(const ErroFirebird &)> aoFalhar{};
    // Same, with the row that failed (its marcador(), to go back to it and name it).
    std::function<void(const ErroFirebird &, int marcador)> aoFalharNaLinha{};
};

class ClientDataSet {
public:
    enum class Estado { Inativo, Navegando, Editando, Inserindo };
    enum class TipoAlteracao { Modificada, Inserida, Excluida };

    // Shows a row when it answers true; reads the row through field handles, on the dataset
    // it receives (which stands on the row being tested).
    using Filtro = std::function<bool(const ClientDataSet &)>;

    ClientDataSet();
    ~ClientDataSet();
    ClientDataSet(ClientDataSet &&) noexcept;
    ClientDataSet &operator=(ClientDataSet &&) noexcept;
    ClientDataSet(const ClientDataSet &) = delete;
    ClientDataSet &operator=(const ClientDataSet &) = delete;

    // ---- Opening and closing
    // All rows of a query, read in the connection's active transaction or in one of its own.
    static ClientDataSet consultar(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros = {});
    void abrir(ConexaoFirebird &conexao, const QString &sql, const Valores &parametros = {});
    void abrir(Comando &comando, const Valores &parametros = {});
    // An empty dataset of these fields, for rows added in memory (e.g. the run's error log).
    void criar(std::vector<DefinicaoCampo> campos);
    // Forgets fields and rows; the index field names and the filter are kept for the next open.
    void fechar();
    bool ativo() const { return m_estado != Estado::Inativo; }
    Estado estado() const { return m_estado; }

    // ---- Fields
    int quantidadeCampos() const { return static_cast<int>(m_colunas.size()); }
    const DefinicaoCampo &definicao(int indice) const { return m_colunas[indice].definicao(); }
    std::vector<DefinicaoCampo> definicoes() const;
    // The field of that name (case-insensitive). Throws Erro when there is none.
    Campo campo(const QString &nome) const;
    Campo campo(int indice) const;
    // Same, but an invalid handle (valido() false) when there is none.
    Campo procurarCampo(const QString &nome) const;
    int indiceCampo(const QString &nome) const;  // -1 when there is none

    // ---- Walking the visible rows
    void primeiro();
    void proximo();
    void anterior();
    void ultimo();
    // eof: a proximo() found no further row (or there is none); bof likewise backwards.
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int numeroRegistro() const { return m_posicao + 1; }  // 1-based; 0 when there is no row
    int quantidadeRegistros() const { return static_cast<int>(m_visao.size()); }
    bool vazio() const { return m_visao.empty(); }
    void irPara(int numeroRegistro);  // 1-based; throws Erro when out of range
    // A row's identity, to come back to it after walking (valid until the dataset is closed).
    int marcador() const { return m_linhaAtual; }
    bool irParaMarcador(int marcador);  // false when that row is no longer visible

    // Any visible row without moving the cursor (for grid models): row 1-based, field index.
    Valor valorEm(int numeroRegistro, int campo) const;
    QString textoEm(int numeroRegistro, int campo) const;

    // ---- Index, search, filter
    // "A;B": visible rows sorted by A then B (stable: equal keys keep their order). "" clears.
    // Setting the same names again costs nothing. Throws Erro for an unknown field.
    void definirIndice(const QString &camposIndice);
    const QString &indice() const { return m_nomeIndice; }
    // Exact match of the first fields of the index with `chave`; on success the cursor goes to
    // the first such row. Throws Erro without an index.
    bool buscarChave(const Valores &chave);
    // The cursor goes to the first row not below `chave` (the last row when all are below).
    void buscarProximo(const Valores &chave);
    // The first visible row (from the first) whose fields `campos` ("A;B") match `valores`.
    bool localizar(const QString &campos, const Valores &valores, OpcoesLocalizar opcoes = {});
    bool localizar(const QString &campo, const Valor &valor, OpcoesLocalizar opcoes = {})
    {
        return localizar(campo, Valores{valor}, opcoes);
    }
    void definirFiltro(Filtro filtro);
    void removerFiltro();
    bool filtrado() const { return static_cast<bool>(m_filtro); }

    // ---- Editing and the change log
    void editar();     // edits the current row
    void inserir();    // a new row before the current one
    void acrescentar();  // a new row after the last
    // Ends the edit or insert. Throws Erro "Field 'X' must have a value" when a required
    // field is NULL (the dataset stays in its edit).
    void gravar();
    void cancelar();   // undoes the pending edit or insert
    void excluir();    // deletes the current row
    // Appends and posts a row with these values in field order (missing ones stay NULL).
    void acrescentarLinha(const Valores &valores);
    int quantidadeAlteracoes() const { return static_cast<int>(m_alteradas.size()); }
    // How the current row differs from the rows as read (nothing when it does not).
    std::optional<TipoAlteracao> alteracaoDaLinhaAtual() const;
    void cancelarAlteracoes();   // every row back as read
    void confirmarAlteracoes();  // accepts the current rows as original: the log empties
    void esvaziar();             // no rows and no log

    // Sends the logged changes to `opcoes.tabela`: UPDATE of the changed fields WHERE the key
    // fields equal their original values, INSERT, DELETE WHERE key. Runs in the connection's
    // active Transacao, else in one of its own committed at the end. Only fields that come
    // from that table (or all, for a dataset not read from a query) are written. Rows applied
    // leave the log; rows that failed stay in it. Returns the number of rows that failed.
    int aplicarAlteracoes(ConexaoFirebird &conexao, const OpcoesAplicacao &opcoes);

    // ---- Client-dataset XML files (see DataPacketXml.h)
    void salvarXml(const QString &arquivo);
    void carregarXml(const QString &arquivo);

private:
    friend class Campo;
    friend class DataPacketXml;
    friend class AplicadorAlteracoes;
    struct Alteracao {
        TipoAlteracao tipo;
        Valores originais;  // values when first changed (empty for an insert)
    };

    // Internals shared by the implementation files.
    void aoAbrir();
    int novaLinhaFisica();
    void posicionar(int posicao);
    int linhaVisivel(int numeroRegistro, int campo) const;  // physical row; throws out of range
    void garantirNavegacao();
    void exigirAtivo() const;
    void exigirEdicao() const;
    void reconstruirVisao();
    bool passaFiltro(int linha) const;
    bool antes(int a, int b) const;
    std::vector<int> indicesDeCampos(const QString &nomes) const;
    Valores valoresDaLinha(int linha) const;
    void restaurarLinha(int linha, const Valores &valores);
    void reposicionarAposGravar();
    void verificarObrigatorios() const;
    void registrarAlteracao(int linha, TipoAlteracao tipo, Valores originais);
    void esquecerAlteracao(int linha);
    // These rows reached the database: they leave the log (deleted ones leave the dataset).
    void darPorAplicadas(const std::vector<int> &linhas);
    void retirarDaOrdem(int linha);
    int compararChave(int linha, const std::vector<int> &campos, const Valores &chave,
                      OpcoesLocalizar opcoes = {}) const;
    // Position of the first visible row whose leading index fields are not below `chave`;
    // `exata` tells whether that row matches it.
    int procurarNoIndice(const Valores &chave, bool &exata);
    Valores converterChave(const std::vector<int> &campos, const Valores &valores) const;

    std::vector<Coluna> m_colunas;
    std::vector<char> m_excluida;   // per physical row: deleted (kept for the change log)
    std::vector<int> m_ordem;       // physical rows in natural order (deleted ones too)
    std::vector<int> m_visao;       // visible physical rows, in index order
    int m_posicao = -1;             // index in m_visao of the current row
    int m_linhaAtual = -1;          // physical row read by field handles
    bool m_bof = true;
    bool m_eof = true;
    Estado m_estado = Estado::Inativo;
    Valores m_copiaEdicao;          // the row before editar(), for cancelar()

    QString m_nomeIndice;
    std::vector<int> m_camposIndice;
    Filtro m_filtro;

    std::vector<int> m_alteradas;   // physical rows in the order of their first change
    std::unordered_map<int, Alteracao> m_alteracoes;
};
