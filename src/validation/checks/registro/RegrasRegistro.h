#pragma once
// The engine of the per-record checks. A check is data: the layout it logs under and its list
// of rules; a rule is a condition on the record, the description and the remedy of its entry.
// One function runs any check over the record a writer's dataset stands on:
//
//     const VerificacaoRegistro pessoa{QStringLiteral("PessoaAM"), {
//         {vazio("DOC"), "CPF/CNPJ não informado.", "MÓDULO Varquel - CADASTRO PESSOAAM\r (NOME: {NOME})"},
//         {preenchido("DOC") && igual("TIPODOC", "3") && cnpjInvalido("DOC"), "CNPJ Inválido.", ...},
//     }};
//     return aplicar(pessoa, cds);   // one entry per failed rule, in rule order
//
// Texts are templates: "{CAMPO}" is the field's text on the record, "{CAMPO:valor}" the amount
// as the mask "##0.00" shows it on a Brazilian workstation ("1234,50"), "{CAMPO:semAspas}" the
// text without its quotes. A template field missing from the query reads empty, so a remedy
// never stops a run; the fields a condition reads must be in the query (asking for one that is
// not throws Erro: the writer and its check disagree).
//
// Conditions combine with &&, || and !; the patterns every check shares are written once below.
#include "validation/checks/TabelasTCE.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class Campo;
class ClientDataSet;

namespace TMSG {

// The record a check looks at: the writer's dataset where it stands, and the check's second
// argument (the entity kind, a file name ...), empty when it takes none.
class Registro {
public:
    Registro(ClientDataSet &dataset, QString argumento = {}) : dataset(dataset), argumento(std::move(argumento)) {}

    // The field of the record; throws Erro when the query has no such column.
    Campo campo(const QString &nome) const;
    // Its text as the workstation reads it ("" for NULL).
    QString texto(const QString &nome) const;
    // Its text without blanks at either end.
    QString aparado(const QString &nome) const;
    // The text, or "" when the query has no such column (templates).
    QString textoSeExistir(const QString &nome) const;

    ClientDataSet &dataset;
    const QString argumento;
};

// A test of the record; true when the record has the defect.
class Condicao {
public:
    using Teste = std::function<bool(const Registro &)>;
    Condicao(Teste teste) : m_teste(std::move(teste)) {}
    bool operator()(const Registro &r) const { return m_teste(r); }

private:
    Teste m_teste;
};

Condicao operator&&(Condicao a, Condicao b);
Condicao operator||(Condicao a, Condicao b);
Condicao operator!(Condicao a);

// A text of an entry: a template (see above) or a function of the record.
class Texto {
public:
    using Funcao = std::function<QString(const Registro &)>;
    Texto(const char *modelo);
    Texto(QString modelo);
    Texto(Funcao funcao) : m_funcao(std::move(funcao)) {}
    QString operator()(const Registro &r) const;

private:
    QString m_modelo;
    Funcao m_funcao;
};

// A template filled with the record's fields.
QString preencherModelo(const QString &modelo, const Registro &r);
// An amount as the mask "##0.00" shows it: "1234,50", "-0,10", "0,00".
QString valorMascara(const Campo &campo);

struct Regra {
    Condicao falha;
    Texto descricao;
    Texto resolver;
    QString arquivo{};  // empty: the check's layout
};

// Which line an entry names: the record number of the writer's dataset unless a check says
// otherwise (a few name the row of a data module dataset instead).
using LinhaDoRegistro = std::function<int(const Registro &)>;

struct VerificacaoRegistro {
    QString arquivo;
    std::vector<Regra> regras;
    LinhaDoRegistro linha{};
};

// Runs every rule of the check on the record; one log entry per failed rule. True when it logged.
bool aplicar(const VerificacaoRegistro &verificacao, ClientDataSet &dataset, const QString &argumento = {});

// ---- Patterns ---------------------------------------------------------------------------------

// Blank after trimming (NULL included).
Condicao vazio(const char *campo);
Condicao preenchido(const char *campo);
// Blank, or the empty date mask "/  /".
Condicao dataVazia(const char *campo);
// The trimmed text equals the value / one of the values.
Condicao igual(const char *campo, const char *valor);
Condicao umDe(const char *campo, std::initializer_list<const char *> valores);
// The text holds `trecho`.
Condicao contem(const char *campo, const char *trecho);
// The trimmed text is shorter than `tamanho` characters.
Condicao maisCurto(const char *campo, int tamanho);
// A number: below zero; above `limite`; zero (a blank text counts as zero).
Condicao negativo(const char *campo);
Condicao acimaDe(const char *campo, qint64 limite);
Condicao zero(const char *campo);
// A CPF (11 characters with valid check digits) or a CNPJ (14) that is not one. The length is
// tested first, so a short number never reaches the check digits.
Condicao cpfInvalido(const char *campo);
Condicao cnpjInvalido(const char *campo);
// Not an entry of a court code table (exact text, see TabelasTCE.h); a pair not in a pair table.
Condicao foraDaTabela(const char *campo, const QStringList &tabela);
Condicao parForaDaTabela(const char *primeiro, const char *segundo, const QList<ParCodigos> &tabela);
// A date later than now (a blank date is not).
Condicao posteriorAAgora(const char *campo);
// Both dates given and the first later than the second.
Condicao posterior(const char *campo, const char *outro);

} // namespace TMSG
