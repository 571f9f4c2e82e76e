// The public works layouts that are always sent empty.
#include "generator/EscritorLayout.h"
#include "generator/layouts/obras/ComumObras.h"
#include "generator/layouts/obras/LayoutsObras.h"

using namespace obras;

// Each of these writers gives escreverLayoutVazio only its layout name and the works subject. No
// query, fields or checks are passed, so what is written does not depend on the works data.
void MatriculaINSS(GeradorArquivos &g) { escreverLayoutVazio(g, QStringLiteral("MatriculaINSS"), assunto); }
void CancelamentoMatriculaINSS(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("CancelamentoMatriculaINSS"), assunto);
}
void CNDObra(GeradorArquivos &g) { escreverLayoutVazio(g, QStringLiteral("CNDObra"), assunto); }
void PlanilhaExecucaoIndiretaAditivo(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("PlanilhaExecucaoIndiretaAditivo"), assunto);
}
void ExecucaoIndiretaContrato(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("ExecucaoIndiretaContrato"), assunto);
}
void ExecucaoIndiretaAditivo(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("ExecucaoIndiretaAditivo"), assunto);
}
