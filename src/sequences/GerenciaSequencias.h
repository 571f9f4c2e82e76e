#pragma once
// Management of the last numbers stored per entity, exercise, record kind and month
// (PR_SEQGERENCIA): thirteen rows per entity, exercise and kind, months "00" (the opening of
// the accounting diary) to "12". The rows are created when missing, the zeros filled from the
// highest numbers already given in the kind's own table, and a month's value changed by the
// user so that the next numbering continues where the court expects.
//
//   - creating the rows and filling them runs for every kind when the screen opens (and at the
//     main window's start), for the chosen kind on "&Atualizar Dados"; rows of earlier exercises
//     are deleted; all in one transaction, "Erro ao Gravar o Registro!" and nothing kept on failure;
//   - a filled value is never overwritten by the tables; with a lock, months after the lock
//     month are not taken from them;
//   - a change of a month that holds a number passes the lock check (TRAVA_ENTIDADE, with its
//     message); a stored 0 can always be changed;
//   - a change that would make a kind's numbers go back or repeat a later month's is refused.
#include <QList>
#include <QString>
#include <QStringList>

class ConexaoFirebird;

// The 26 keys of the record kinds, in the order their members run.
const QStringList &chavesGerencia();

// Where a kind's numbers already given are read: the table, its number column and the
// expression of its month ("01" to "12"), and of its exercise year.
struct FonteGerencia {
    QString chave;
    QString tabela;
    QString numero;
    QString mes;
    QString ano = QStringLiteral("ANO");
};
// The source of a key; null for the kinds numbered in the product's own tables (only created).
const FonteGerencia *fonteGerencia(const QString &chave);

// Creates the missing rows of months "00" to "12" with ULTSEQ 0.
void criarMesesGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave);

// A key's member: creates its rows and fills the zeros from its source up to the lock month
// `mesTrava` (0: no lock). At the screen's creation (`criando`) a key that already has more than
// 11 rows is left alone.
void prepararChaveGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave,
                           int mesTrava, bool criando);

// "&Atualizar Dados": deletes the rows of earlier exercises and runs the members (every key
// when `chave` is empty) in one transaction. Answers whether it was kept; on failure the user
// saw "Erro ao Gravar o Registro!".
bool atualizarDadosGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &chave,
                            bool criando);

// The court code of the entity whose CGC is the client's (CADCLI), punctuation left aside;
// empty when none is.
QString idpessoaDoCliente();

// What opening the management does before it shows anything, and what the main window does at
// its start: warns of the first entity without a court code, then prepares every key of the
// client's entity for the exercise (atualizarDadosGerencia at creation). Nothing more when no
// entity is the client's.
void prepararGerenciaSequencias();

struct ValorGerencia {
    QString idpessoa;
    int ano = 0;
    QString mes;
    QString tabela;
    int ultseq = 0;
};

// The stored values of an entity and key, each condition only when given, by entity, key, month.
QList<ValorGerencia> lerValoresGerencia(ConexaoFirebird &conexao, const QString &idpessoa, const QString &chave);

// Why a change of a month's value cannot be made; empty when it can. `valores` are the key's
// rows of the entity and exercise (as lerValoresGerencia answers them, with the pending
// changes). The lock is checked apart (podeEditarGerencia), it shows its own message.
QString conferirEdicaoGerencia(const QList<ValorGerencia> &valores, const QString &mes, int novo);

// Whether the month's value may change from `atual` to `novo`: a month that holds a number
// passes the lock check (its message shown by TRAVA_ENTIDADE); then conferirEdicaoGerencia,
// whose text is shown ("Atenção") when it refuses.
bool podeEditarGerencia(const QList<ValorGerencia> &valores, const ValorGerencia &atual, int novo);

// "&Salvar": writes the changed values in one transaction; "Salvo com sucesso!", or
// "Erro ao Gravar o Registro!" and nothing written. Answers whether they were saved.
bool salvarValoresGerencia(ConexaoFirebird &conexao, const QList<ValorGerencia> &alterados);

// One change as the command line makes it: checked as above, then saved.
bool editarValorGerencia(ConexaoFirebird &conexao, const QString &idpessoa, int ano, const QString &mes,
                         const QString &chave, int novo);
