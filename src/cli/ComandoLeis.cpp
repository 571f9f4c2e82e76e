// varquel-cli leis --atualizar: the refresh of the laws and acts registry without a window, the
// same transaction and messages as "&Atualizar Dados". Prints how many acts were added, kept
// and withdrawn and each act left out. Exit status 0 when every act of the sources is in the
// registry, 1 when some were left out, 2 when the refresh failed (nothing changed).
#include "cli/RegistroComandos.h"

#include "core/Erro.h"
#include "data/arquivos/LeiDiarias.h"
#include "data/modulo/TDM.h"
#include "registries/leis/AtualizacaoLeiAto.h"

#include <QTextStream>

namespace {

int executarLeis(const OpcoesLinha &opcoes)
{
    if (!opcoes.tem(QStringLiteral("--atualizar")))
        throw Erro(QStringLiteral("Informe --atualizar para atualizar o cadastro de leis e atos "
                                  "(veja varquel-cli leis --help)."));
    const ResultadoAtualizacaoLeiAto resultado = LeiAto_Atualiza(DM().Conexao, leidiarias::caminho());
    if (!resultado.concluida())
        return 2;
    QTextStream saida(stdout);
    for (const QString &linha : textoResultado(resultado))
        saida << linha << Qt::endl;
    return resultado.recusados.empty() ? 0 : 1;
}

const bool registrado = registrarComando(
    {QStringLiteral("leis"),
     QStringLiteral("  leis --atualizar\n"
                    "             atualiza o cadastro de leis e atos com as leis e atos dos cadastros do VORN e\n"
                    "             do arquivo de Lei de Diárias, numa só transação; os códigos já dados não mudam"),
     {{QStringLiteral("--atualizar"), false}},
     executarLeis});

} // namespace
