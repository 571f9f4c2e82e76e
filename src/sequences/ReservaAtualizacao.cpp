/*
 * Takes the entity-and-year reservation without waiting and turns a busy reservation into
 * AtualizacaoEmAndamento with a message for the user.
 */
#include "sequences/ReservaAtualizacao.h"

#include "sequences/ExecucaoSequencias.h"

namespace {

QString textoRecusa(const ExecucaoSequencias &execucao, const QString &entidade, const QString &estacao)
{
    // When the server gives no workstation name, the message says only that another workstation is
    // running.
    const QString quem = estacao.isEmpty() ? QStringLiteral("Outra estação") : QStringLiteral("A estação ") + estacao;
    return QStringLiteral("A atualização de sequências de %1/%2 da entidade %3 não foi iniciada: %4 está atualizando "
                          "as sequências desta entidade em %2. Aguarde o término e execute a atualização novamente.")
        .arg(execucao.MES1, execucao.MEXER, entidade, quem);
}

} // namespace

ReservaAtualizacao::ReservaAtualizacao(const ExecucaoSequencias &execucao, const QString &entidade)
{
    try {
        // NaoEsperar makes a second run fail at once instead of blocking; the reservation is held
        // as long as this object lives.
        m_reserva.emplace(execucao.conexao().parametros(),
                          chaveReservaSequencias(execucao.IDPESSOA, execucao.MEXER),
                          EsperaBloqueio::NaoEsperar);
    } catch (const ReservaOcupada &ocupada) {
        throw AtualizacaoEmAndamento(textoRecusa(execucao, entidade, ocupada.estacao()));
    }
}
