/*
 * Runs one entity's job for each entity with a court code, each under a heading on standard
 * output. An Erro is caught per entity so the rest still run. A summary follows, and the return
 * value is the highest status.
 */
#include "cli/TodasEntidades.h"
#include "cli/SaidaPadrao.h"

#include "cli/RegistroComandos.h"
#include "core/Erro.h"
#include "core/Interacao.h"

#include <QTextStream>
#include <algorithm>

namespace {

QString textoDaSituacao(int situacao)
{
    // Any other status, including the default 2 of ResultadoEntidade, reads as not concluded.
    switch (situacao) {
    case 0: return QStringLiteral("concluída sem erros");
    case 1: return QStringLiteral("concluída com erros de validação (veja o log)");
    default: return QStringLiteral("não concluída (veja as mensagens acima)");
    }
}

ResultadoEntidade executarUma(const EntidadeTCE &entidade, const std::function<ResultadoEntidade(const EntidadeTCE &)> &job)
{
    saida() << QStringLiteral("== Entidade ") << entidade.item() << Qt::endl;
    try {
        return job(entidade);
    } catch (const Erro &erro) {
        interacao().mensagem(QStringLiteral("Erro"), erro.mensagem(), Icone::Erro);
        // Only Erro is caught here; the default result has situacao 2 and no detalhe, so the
        // entity counts as failed.
        return {};
    }
}

} // namespace

bool pedeTodasEntidades(const OpcoesLinha &opcoes)
{
    return opcoes.valor(QStringLiteral("--entidade")).trimmed().compare(QLatin1String("todas"), Qt::CaseInsensitive) == 0;
}

int executarParaTodas(const std::function<ResultadoEntidade(const EntidadeTCE &)> &job)
{
    const QList<EntidadeTCE> entidades = entidadesComCodigoTCE();
    if (entidades.isEmpty())
        throw Erro(QStringLiteral("Nenhuma entidade possui código do TCE cadastrado: informe o código do TCE em "
                                  "Parâmetros, Config. da Entidade."));
    QStringList resumo;
    // Statuses rise with severity, so max gives the worst: entities ending 0, 1 and 2 return 2.
    int pior = 0;
    for (const EntidadeTCE &entidade : entidades) {
        const ResultadoEntidade r = executarUma(entidade, job);
        pior = std::max(pior, r.situacao);
        // The summary is gathered now and printed only after every entity, so it follows all their
        // output.
        resumo << entidade.item() + QStringLiteral(": ") + textoDaSituacao(r.situacao)
                      + (r.detalhe.isEmpty() ? QString() : QStringLiteral("; ") + r.detalhe);
    }
    saida() << QStringLiteral("== Resumo") << Qt::endl;
    for (const QString &linha : resumo)
        saida() << linha << Qt::endl;
    return pior;
}
