#pragma once
// One DSQL statement handle with its parameter and result descriptions: prepare once, execute
// many times, walk a cursor row by row. This is the layer's engine room; programs use Comando,
// ConexaoFirebird::executar and ClientDataSet, which are built on it.
//
// Result columns are read typed, without going through Valor, so that fetching a large query
// into a dataset allocates nothing per cell beyond the text it keeps.
#include "data/firebird/TipoCampo.h"
#include "data/firebird/Valor.h"

#include <QByteArray>
#include <QString>
#include <ibase.h>
#include <memory>
#include <vector>

class ConexaoFirebird;

class Declaracao {
public:
    explicit Declaracao(ConexaoFirebird &conexao);
    ~Declaracao();
    Declaracao(const Declaracao &) = delete;
    Declaracao &operator=(const Declaracao &) = delete;

    // Prepares `sql` in transaction `transacao` and describes its parameters and columns.
    void preparar(isc_tr_handle *transacao, const QString &sql);
    // Prepared, on the connection's current attachment.
    bool preparada() const;
    const QString &sql() const { return m_sql; }
    bool retornaLinhas() const { return m_retornaLinhas; }
    int quantidadeParametros() const { return m_quantidadeParametros; }

    // Executes with one value per "?" (NULL allowed). A query opens its cursor; the values
    // of an EXECUTE PROCEDURE become a single row for buscar().
    void executar(isc_tr_handle *transacao, const Valores &parametros);
    // Moves to the next row of the result; false at the end (the cursor is then closed).
    bool buscar();
    void fecharCursor();
    qint64 linhasAfetadas();
    void liberar();  // frees the statement handle

    // Result columns, as described by the server (name = the alias).
    int quantidadeColunas() const { return static_cast<int>(m_colunas.size()); }
    const std::vector<DefinicaoCampo> &colunas() const { return m_colunas; }

    // The current row's value of column `i`; each reader fits the column's TipoCampo.
    bool nulo(int i) const;
    qint64 inteiro(int i) const;      // integer kinds, Decimal units, Logico (0/1)
    double real(int i) const;         // Double
    QString texto(int i) const;       // Texto, Memo
    QByteArray bytes(int i) const;    // Bytes
    qint64 diaJuliano(int i) const;   // Data
    int milissegundos(int i) const;   // Hora: since midnight
    qint64 dataHoraMs(int i) const;   // DataHora: diaJuliano * 86400000 + milliseconds
    Valor valor(int i) const;         // any kind, for code that does not loop over many rows

private:
    struct Area;  // XSQLDA plus the buffers its variables point to
    void descreverColunas();
    void descreverParametros();
    void vincular(isc_tr_handle *transacao, const Valores &parametros);
    void vincularParametro(int i, const Valor &valor, isc_tr_handle *transacao);
    void vincularTexto(int i, const Valor &valor, isc_tr_handle *transacao);
    QByteArray lerBlob(int i) const;
    ISC_QUAD criarBlob(isc_tr_handle *transacao, const QByteArray &conteudo);
    void verificar(const ISC_STATUS *status) const;
    const XSQLVAR &variavel(int i) const;

    ConexaoFirebird &m_conexao;
    isc_stmt_handle m_handle = 0;
    quint64 m_geracao = 0;
    QString m_sql;
    bool m_retornaLinhas = false;
    bool m_procedimento = false;
    bool m_cursorAberto = false;
    bool m_linhaPendente = false;  // the single row of an EXECUTE PROCEDURE, not yet read
    isc_tr_handle *m_transacao = nullptr;
    int m_quantidadeParametros = 0;
    std::unique_ptr<Area> m_saida;
    std::unique_ptr<Area> m_entrada;
    std::vector<DefinicaoCampo> m_colunas;
    std::vector<int> m_bytesPorCaractere;
};
