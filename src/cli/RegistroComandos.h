#pragma once
// The subcommands of varquel-cli. Each lives in its own file and registers itself there:
//
//     namespace { const bool registrado = registrarComando({
//         "log", "  log --pacote CAD [--pdf arquivo.pdf]   mostra o log de erros de um pacote",
//         executarLog}); }
//
// The job runs with the console interaction installed; an error it does not handle ends the
// command with its text on standard error and status 2.
#include <QString>
#include <QStringList>
#include <functional>

struct ComandoCli {
    QString nome;
    QString ajuda;  // one or more lines of the help text, already indented
    std::function<int(const QStringList &opcoes)> executar;  // returns the exit status
};

bool registrarComando(ComandoCli comando);

// Options of a command line: "--nome valor" pairs and "--chave" flags.
class OpcoesLinha {
public:
    explicit OpcoesLinha(const QStringList &opcoes) : m_opcoes(opcoes) {}
    bool tem(const QString &nome) const { return m_opcoes.contains(nome); }
    // The value after `nome`, or `padrao` when the option is absent.
    QString valor(const QString &nome, const QString &padrao = {}) const;

private:
    QStringList m_opcoes;
};
