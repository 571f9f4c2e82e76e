/*
 * Keeps the registry of subcommands and sends the command line to them. Each command file fills
 * the registry during static initialization through registrarComando. executarLinhaDeComando reads
 * the subcommand name and handles general help, the manual page and unknown names itself.
 * Otherwise it passes the remaining arguments to executarTarefa. That function parses them into
 * OpcoesLinha against the command's accepted options, installs the console interaction while the
 * job runs, turns any Erro or standard exception into a message with status 2, and then closes the
 * data module.
 */
#include "cli/Comandos.h"
#include "cli/SaidaPadrao.h"

#include "core/Erro.h"
#include "cli/InteracaoConsole.h"
#include "cli/ManualCli.h"
#include "cli/RegistroComandos.h"
#include "data/modulo/TDM.h"

#include <QTextStream>
#include <map>

namespace {

// A function-local static is built on first use, so registrations made from other files' static
// initializers find the map ready whatever order the files initialize in; std::map keeps the names
// sorted, so help and manual list commands alphabetically.
std::map<QString, ComandoCli> &comandos()
{
    static std::map<QString, ComandoCli> registro;
    return registro;
}

// The texts of the help, written once: --help prints them and the manual page is made of them.
const QString INTRODUCAO = QStringLiteral(
    "O programa lê o VORN.INI da pasta indicada pela variável de ambiente VARQUEL_HOME; sem ela,\n"
    "da pasta do programa, ou, no programa instalado pelo pacote, de ~/.config/varquel e depois\n"
    "de /etc/varquel. O VORN.INI diz onde está a base de dados do exercício.\n");
// Shared by the general help and the manual page, so both carry the same option and exit-status
// text.
const QString AJUDA_AJUDA =
    QStringLiteral("  --help     mostra esta ajuda (varquel-cli <comando> --help: a ajuda do comando)\n");
const QString SITUACAO_SAIDA =
    QStringLiteral("Situação de saída: 0 sucesso, 1 concluído com erros de validação, 2 falha.\n");

QString ajuda()
{
    QString texto = QStringLiteral("Uso: varquel-cli <comando> [opções]\n\n") + INTRODUCAO
                    + QStringLiteral("\nComandos:\n");
    for (const auto &[nome, comando] : comandos())
        texto += comando.ajuda + QLatin1Char('\n');
    return texto + AJUDA_AJUDA + QLatin1Char('\n') + SITUACAO_SAIDA;
}

// The manual gets the same registry texts as --help, as name and help pairs, in the same sorted
// order.
QString manual()
{
    std::vector<TextoAjuda> textos;
    for (const auto &[nome, comando] : comandos())
        textos.push_back({nome, comando.ajuda});
    return paginaDeManual(INTRODUCAO, textos, AJUDA_AJUDA, SITUACAO_SAIDA);
}

int versao(const OpcoesLinha &)
{
    // The database version is queried before anything is printed, so a failure to reach the base
    // leaves only the error message and status 2.
    const QString versaoBanco = DM().VERSAO_FIREBIRD();
    saida() << "Varquel 2014 " << VARQUEL_VERSION << Qt::endl;
    saida() << "Base de dados: " << versaoBanco << Qt::endl;
    return 0;
}

const bool versaoRegistrada = registrarComando(
    {QStringLiteral("versao"),
     QStringLiteral("  versao     mostra a versão do programa e a versão do Firebird da base do exercício"), {}, versao});

// --help or -h anywhere among the command's arguments, even where a value was expected, shows the
// command's help instead of running it.
bool pedeAjuda(const QStringList &opcoes)
{
    return opcoes.contains(QLatin1String("--help")) || opcoes.contains(QLatin1String("-h"));
}

QString ajudaDoComando(const ComandoCli &comando)
{
    return QStringLiteral("Uso:\n") + comando.ajuda + QStringLiteral("\n\n") + SITUACAO_SAIDA;
}

QString vejaAjuda(const QString &nome)
{
    return QStringLiteral(" Veja varquel-cli %1 --help.").arg(nome);
}

// Exact, case-sensitive match on the option name; the first accepted option with that name wins.
const OpcaoCli *opcaoAceita(const std::vector<OpcaoCli> &aceitas, const QString &nome)
{
    for (const OpcaoCli &o : aceitas)
        if (o.nome == nome)
            return &o;
    return nullptr;
}

// Runs a job with the console interaction installed; a bad option line or an error the job
// does not handle ends the command with its text and status 2, as the error dialog would end
// the action.
int executarTarefa(const ComandoCli &comando, const QStringList &argumentos)
{
    // The console interaction replaces the current one for the whole job; the previous one is
    // restored after, and exceptions are caught inside, so it is restored on failure too.
    InteracaoConsole console({});
    Interacao *anterior = definirInteracao(&console);
    // Starts at 2 so that a caught exception returns failure.
    int situacao = 2;
    try {
        situacao = comando.executar(OpcoesLinha(argumentos, comando.nome, comando.opcoes));
        // A shutdown requested through the console turns even a status 0 into 2.
        if (console.encerramentoPedido)
            situacao = 2;
    } catch (const Erro &e) {
        erro() << "Erro: " << InteracaoConsole::textoDoConsole(e.mensagem()) << Qt::endl;
    } catch (const std::exception &e) {
        erro() << "Erro: " << e.what() << Qt::endl;
    }
    // The data module is closed after both the normal and the failed path, before the previous
    // interaction is put back.
    encerrarDM();
    definirInteracao(anterior);
    return situacao;
}

} // namespace

// Returns true so that it can initialize a namespace-scope const bool, which runs the registration
// at static initialization; a second command with the same name replaces the first.
bool registrarComando(ComandoCli comando)
{
    const QString nome = comando.nome;
    comandos()[nome] = std::move(comando);
    return true;
}

// Each argument must be an accepted option, each at most once. For example, --entidade 7 --mes 3
// stores "7" and "3", and a switch such as --reenvio is stored with an empty value.
OpcoesLinha::OpcoesLinha(const QStringList &argumentos, const QString &comando, const std::vector<OpcaoCli> &aceitas)
{
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &nome = argumentos[i];
        const OpcaoCli *opcao = opcaoAceita(aceitas, nome);
        // A dash-prefixed word gets the unknown-option message; any other stray word gets the
        // unexpected-argument one.
        if (!opcao && nome.startsWith(QLatin1Char('-')))
            throw Erro(QStringLiteral("Opção desconhecida para %1: %2.").arg(comando, nome) + vejaAjuda(comando));
        if (!opcao)
            throw Erro(QStringLiteral("Argumento inesperado: %1 (as opções começam com --).").arg(nome)
                       + vejaAjuda(comando));
        if (m_valores.contains(nome))
            throw Erro(QStringLiteral("A opção %1 foi informada mais de uma vez.").arg(nome) + vejaAjuda(comando));
        QString valor;
        if (opcao->comValor) {
            // A following word starting with "--" counts as a missing value, so "--pasta --mes" is
            // refused, while a single-dash value such as "-5" is taken.
            if (i + 1 >= argumentos.size() || argumentos[i + 1].startsWith(QLatin1String("--")))
                throw Erro(QStringLiteral("A opção %1 precisa de um valor.").arg(nome) + vejaAjuda(comando));
            valor = argumentos[++i];
        }
        m_valores.insert(nome, valor);
    }
}

int executarLinhaDeComando(const QStringList &argumentos)
{
    // Index 0 is the program; value(1) gives empty text when no subcommand was given.
    const QString nome = argumentos.value(1);
    if (nome.isEmpty() || nome == QLatin1String("--help") || nome == QLatin1String("-h")) {
        saida() << ajuda();
        // No subcommand prints the help and fails with 2; an explicit --help prints it and
        // succeeds.
        return nome.isEmpty() ? 2 : 0;
    }
    // Not in the help: the build writes the manual page with it.
    if (nome == QLatin1String("--manual")) {
        saida() << manual();
        return 0;
    }
    const auto comando = comandos().find(nome);
    if (comando == comandos().end()) {
        erro() << "Comando desconhecido: " << nome << Qt::endl << ajuda();
        return 2;
    }
    // mid(2) drops the program and the subcommand name, leaving only the command's own options.
    if (pedeAjuda(argumentos.mid(2))) {
        saida() << ajudaDoComando(comando->second);
        return 0;
    }
    return executarTarefa(comando->second, argumentos.mid(2));
}
