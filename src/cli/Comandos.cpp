#include "cli/Comandos.h"

#include "core/Erro.h"
#include "cli/InteracaoConsole.h"
#include "cli/RegistroComandos.h"
#include "data/modulo/TDM.h"

#include <QTextStream>
#include <map>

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

std::map<QString, ComandoCli> &comandos()
{
    static std::map<QString, ComandoCli> registro;
    return registro;
}

QString ajuda()
{
    QString texto = QStringLiteral(
        "Uso: varquel-cli <comando> [opções]\n"
        "\n"
        "O programa lê o VORN.INI da pasta do programa (ou da pasta indicada pela variável de\n"
        "ambiente VARQUEL_HOME) para encontrar a base de dados do exercício.\n"
        "\n"
        "Comandos:\n");
    for (const auto &[nome, comando] : comandos())
        texto += comando.ajuda + QLatin1Char('\n');
    texto += QStringLiteral("  --help     mostra esta ajuda\n"
                            "\n"
                            "Situação de saída: 0 sucesso, 1 concluído com erros de validação, 2 falha.\n");
    return texto;
}

int versao(const QStringList &)
{
    const QString versaoBanco = DM().VERSAO_FIREBIRD();
    saida() << "Varquel 2014 " << VARQUEL_VERSION << Qt::endl;
    saida() << "Base de dados: " << versaoBanco << Qt::endl;
    return 0;
}

const bool versaoRegistrada = registrarComando(
    {QStringLiteral("versao"),
     QStringLiteral("  versao     mostra a versão do programa e a versão do Firebird da base do exercício"), versao});

// Runs a job with the console interaction installed; an error the job does not handle ends
// the command with its text and status 2, as the error dialog would end the action.
int executarTarefa(const ComandoCli &comando, const QStringList &opcoes)
{
    InteracaoConsole console({});
    Interacao *anterior = definirInteracao(&console);
    int situacao = 2;
    try {
        situacao = comando.executar(opcoes);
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

bool registrarComando(ComandoCli comando)
{
    const QString nome = comando.nome;
    comandos()[nome] = std::move(comando);
    return true;
}

QString OpcoesLinha::valor(const QString &nome, const QString &padrao) const
{
    const qsizetype i = m_opcoes.indexOf(nome);
    return i >= 0 && i + 1 < m_opcoes.size() ? m_opcoes[i + 1] : padrao;
}

int executarLinhaDeComando(const QStringList &argumentos)
{
    const QString nome = argumentos.value(1);
    if (nome.isEmpty() || nome == QLatin1String("--help") || nome == QLatin1String("-h")) {
        saida() << ajuda();
        return nome.isEmpty() ? 2 : 0;
    }
    const auto comando = comandos().find(nome);
    if (comando == comandos().end()) {
        erro() << "Comando desconhecido: " << nome << Qt::endl << ajuda();
        return 2;
    }
    return executarTarefa(comando->second, argumentos.mid(2));
}
