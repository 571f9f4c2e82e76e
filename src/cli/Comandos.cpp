#include "cli/Comandos.h"

#include <QTextStream>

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
    "Comandos:\n"
    "  versao     mostra a versão do programa e a versão do Firebird da base do exercício\n"
    "  --help     mostra esta ajuda\n";

int versao()
{
    saida() << "Varquel 2014 " << VARQUEL_VERSION << Qt::endl;
    return 0;
}

} // namespace

int executarLinhaDeComando(const QStringList &argumentos)
{
    const QString comando = argumentos.value(1);
    if (comando.isEmpty() || comando == QLatin1String("--help") || comando == QLatin1String("-h")) {
        saida() << ajuda;
        return comando.isEmpty() ? 2 : 0;
    }
    if (comando == QLatin1String("versao"))
        return versao();
    erro() << "Comando desconhecido: " << comando << Qt::endl << ajuda;
    return 2;
}
