#include "cli/Comandos.h"

#include "app/Erro.h"
#include "cli/InteracaoConsole.h"
#include "data/modulo/TDM.h"

#include <QTextStream>
#include <functional>

namespace {

QTextStream &saida()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &erro()
{
    static QTextStream s(stderr);
    return s;
}

const char *const ajuda =
    "Uso: varquel-cli <comando> [opções]\n"
    "\n"
    "O programa lê o VORN.INI da pasta do programa (ou da pasta indicada pela variável de\n"
    "ambiente VARQUEL_HOME) para encontrar a base de dados do exercício.\n"
    "\n"
    "Comandos:\n"
    "  versao     mostra a versão do programa e a versão do Firebird da base do exercício\n"
    "  --help     mostra esta ajuda\n"
    "\n"
    "Situação de saída: 0 sucesso, 1 concluído com erros de validação, 2 falha.\n";

int versao(const QStringList &)
{
    const QString versaoBanco = DM().VERSAO_FIREBIRD();
    saida() << "Varquel 2014 " << VARQUEL_VERSION << Qt::endl;
    saida() << "Base de dados: " << versaoBanco << Qt::endl;
    return 0;
}

// Runs a job with the console interaction installed; an error the job does not handle ends
// the command with its text and status 2, as the error dialog would end the action.
int executarTarefa(const std::function<int(const QStringList &)> &tarefa, const QStringList &argumentos)
{
    InteracaoConsole console({});
    Interacao *anterior = definirInteracao(&console);
    int situacao = 2;
    try {
        situacao = tarefa(argumentos);
        if (console.encerramentoPedido)
            situacao = 2;
    } catch (const Erro &e) {
        erro() << "Erro: " << InteracaoConsole::textoDoConsole(e.mensagem()) << Qt::endl;
    } catch (const std::exception &e) {
        erro() << "Erro: " << e.what() << Qt::endl;
    }
    encerrarDM();
    definirInteracao(anterior);
    return situacao;
}

} // namespace

int executarLinhaDeComando(const QStringList &argumentos)
{
    const QString comando = argumentos.value(1);
    if (comando.isEmpty() || comando == QLatin1String("--help") || comando == QLatin1String("-h")) {
        saida() << ajuda;
        return comando.isEmpty() ? 2 : 0;
    }
    const QStringList opcoes = argumentos.mid(2);
    if (comando == QLatin1String("versao"))
        return executarTarefa(versao, opcoes);
    erro() << "Comando desconhecido: " << comando << Qt::endl << ajuda;
    return 2;
}
