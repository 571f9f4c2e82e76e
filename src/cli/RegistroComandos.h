#pragma once
// The subcommands of varquel-cli. Each lives in its own file and registers itself there, with
// the options it accepts:
//
//     namespace { const bool registrado = registrarComando({
//         "log", "  log --pacote CAD [--pdf arquivo.pdf]   mostra o log de erros de um pacote",
//         {{"--pacote"}, {"--pdf"}}, executarLog}); }
//
// "varquel-cli log --help" prints its help. The job runs with the console interaction
// installed; a bad option line, or an error the job does not handle, ends the command with
// its text on standard error and status 2.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// An option a command accepts: "--mes" followed by its value, or a flag alone ("--reenvio").
struct OpcaoCli {
    QString nome;
    bool comValor = true;
};

// The options of a command line, read against the options the command accepts. Anything
// else is an error with a message that says what is wrong and where to look: an option the
// command does not accept, an option without its value (the line ends, or the next word is
// an option), an option given twice, a word that belongs to no option.
class OpcoesLinha {
public:
    // Throws Erro on the first problem. `comando` names the command in the messages.
    OpcoesLinha(const QStringList &argumentos, const QString &comando, const std::vector<OpcaoCli> &aceitas);
    bool tem(const QString &nome) const { return m_valores.contains(nome); }
    // The value after `nome`, or `padrao` when the option is absent.
    QString valor(const QString &nome, const QString &padrao = {}) const { return m_valores.value(nome, padrao); }

private:
    QHash<QString, QString> m_valores;
};

struct ComandoCli {
    QString nome;
    QString ajuda;  // one or more lines of the help text, already indented
    std::vector<OpcaoCli> opcoes;  // the options it accepts
    std::function<int(const OpcoesLinha &opcoes)> executar;  // returns the exit status
};

bool registrarComando(ComandoCli comando);
