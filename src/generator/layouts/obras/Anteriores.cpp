// The works begun in earlier years, sent in the opening package only: their localities and
// assets, and the works themselves under sequence codes renumbered year by year.
#include "core/Interacao.h"
#include "data/firebird/Comando.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/SelecaoPeriodo.h"
#include "generator/layouts/obras/ComumObras.h"
#include "generator/layouts/obras/LayoutsObras.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace obras;

namespace {

QString sqlLocalidadeAnterior(const ValoresExecucao &v)
{
    return QStringLiteral("SELECT DISTINCT D.COD_TCE AS CODLOCALIDADE, D.CODBEM\r\n") + deObras(v)
        + QStringLiteral(" AND D.ANO < ") + QString::number(v.Mexer.toInt()) + QStringLiteral("\r\nORDER BY 1, 2");
}

// The entity's works begun before the fiscal year, by start year and then by `ordem`.
QString sqlObrasAnteriores(const ValoresExecucao &v, const QString &colunas, const QString &ordem)
{
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(", EXTRACT(YEAR FROM D.DATAINI) AS ANOINI\r\n")
        + deObras(v) + anoAnterior(v, QStringLiteral("D.DATAINI")) + QStringLiteral("\r\nORDER BY ANOINI, ") + ordem;
}

// Each start year numbers its works from 1, in the order of their keys. Every update commits at
// once; the numbering gives the same codes again for an unchanged set of works.
void renumerarObrasAnteriores(const ValoresExecucao &v)
{
    ConsultaDM &obras = DM().CdsAux;
    obras.abrir(sqlObrasAnteriores(v, QStringLiteral("D.SEQUENCIAL"), QStringLiteral("D.SEQUENCIAL")));
    Aguarde aguarde(QStringLiteral("Aguarde: Atualizando sequência de dados para a remessa de Abertura de Exercício."),
                    QStringLiteral("Intervenção Anterior."), obras.quantidadeRegistros());
    Comando numerar(DM().Conexao, QStringLiteral("UPDATE CADOBRA Z SET Z.SEQ_ORDCRO = ? WHERE Z.SEQUENCIAL = ?"));
    const Campo sequencial = obras.campo(QStringLiteral("SEQUENCIAL"));
    const Campo ano = obras.campo(QStringLiteral("ANOINI"));
    qint64 anoAtual = -1, contador = 0;
    for (obras.primeiro(); !obras.eof(); obras.proximo()) {
        if (ano.comoInteiro() != anoAtual) {
            anoAtual = ano.comoInteiro();
            contador = 0;
        }
        numerar.executar({++contador, sequencial.comoInteiro()});
        aguarde.avancar();
    }
    obras.fechar();
}

QString sqlIntervencaoAnterior(const ValoresExecucao &v)
{
    return sqlObrasAnteriores(
        v, QStringLiteral("D.SEQUENCIAL, D.COD_TCE AS CODLOCALIDADE, D.INTERVENCAO_ANT, D.SEQ_ORDCRO AS SEQ_OBRA"),
        QStringLiteral("SEQ_OBRA"));
}

} // namespace

void AssociacaoLocalidadeAnterior(GeradorArquivos &g)
{
    if (!enviadoNaAbertura(g, QStringLiteral("AssociacaoLocalidadeAnterior")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "AssociacaoLocalidadeAnterior", .assunto = assunto,
        .montarSql = sqlLocalidadeAnterior,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODLOCALIDADE", "S", 7),
            campo("CODBEM", "N", 10),
        },
    });
}

void AssociacaoIntervencaoAnterior(GeradorArquivos &g)
{
    if (!enviadoNaAbertura(g, QStringLiteral("AssociacaoIntervencaoAnterior")))
        return;
    const ValoresExecucao &v = g.valores;
    escreverLayout(g, {
        .nome = "AssociacaoIntervencaoAnterior", .assunto = assunto,
        .montarSql = sqlIntervencaoAnterior,
        .campos = {
            valorFixo(v.IDPESSOA, "S", 7),
            campo("CODLOCALIDADE", "S", 7),
            campo("INTERVENCAO_ANT", "S", 3),
            campo("SEQ_OBRA", "S", 4),
            campo("ANOINI", "N", 4),
        },
        // The renumbering runs for the file being written, before its query; it checks nothing.
        .verificacaoGeral = {.verificar = [](const ValoresExecucao &r) {
            renumerarObrasAnteriores(r);
            return false;
        }},
        .verificacaoRegistro = TMSG::AssociacaoIntervencaoAnterior_MSG,
    });
}
