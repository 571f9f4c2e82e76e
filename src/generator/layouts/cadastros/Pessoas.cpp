// Persons: the single registry of persons (PR_PESSOAAM), sent whole in every run, and the other
// documents of persons (the inspectors' engineering council registration).
#include "data/Sql.h"
#include "data/modulo/TDM.h"
#include "generator/EscritorLayout.h"
#include "generator/GeradorArquivos.h"
#include "generator/layouts/cadastros/ComumCadastros.h"
#include "generator/layouts/cadastros/LayoutsCadastros.h"
#include "validation/checks/registro/VerificacoesRegistro.h"

using namespace cadastros;

namespace {

// TIPODOC 2 is a CPF (a person), 3 a CNPJ (a company); other kinds are not sent.
const QString sqlPessoas = QStringLiteral(
    "SELECT A.ENVIADO, A.DTENVIO, A.EXCLUIDO_SIMAM, %1 AS \"DOC\", A.TIPODOC, A.NOME, A.ENDERECO, A.IBGE, A.UF,"
    " REPLACE(REPLACE(A.CEP,'-',''),'.','') AS \"CEP\" FROM PR_PESSOAAM A WHERE A.TIPODOC IN (2,3)")
    .arg(semPontuacao(QStringLiteral("A.DOC")));

// The registration of each inspector (CADFISCAL) as an "other document" (kind 5) of the
// inspector's CPF.
const QString sqlDocumentos = QStringLiteral(
    "SELECT DISTINCT 2 AS TIPODOC, %1 AS CPF, 5 AS TIPOOUTRO, %2 AS DOC FROM CADFISCAL A")
    .arg(semPontuacao(QStringLiteral("A.CPF")), semPontuacao(QStringLiteral("A.CREA")));

} // namespace

void PessoaAM(GeradorArquivos &g)
{
    escreverLayout(g, {
        .nome = QStringLiteral("PessoaAM"), .assunto = assunto,
        .sql = sqlPessoas,
        .campos = {
            campo("TIPODOC", "N", 2),
            campo("DOC", "S", 15),
            campo("NOME", "S", 100),
            campo("ENDERECO", "S", 250),
            // A CEP typed with more digits than it has is cut to its first eight.
            calculado({"CEP"}, [](const EntradasCampo &e) { return e[0].trimmed().left(8); }, "N", 8),
            // The municipality part of the 7-digit IBGE code (the first two are the state's).
            calculado({"IBGE"}, [](const EntradasCampo &e) { return e[0].mid(2, 5); }, "N", 5),
            campo("UF", "S", 2),
        },
        .verificacaoRegistro = [](ClientDataSet &cds) { return TMSG::PessoaAM_MSG(cds); },
        .consulta = &DM().CdsPessoa,
    });
}

void InexistenciaDocumentoPessoa(GeradorArquivos &g)
{
    escreverLayoutVazio(g, QStringLiteral("InexistenciaDocumentoPessoa"), assunto);
}

void DocumentoPessoaAM(GeradorArquivos &g)
{
    escreverLayout(g, {
        .nome = QStringLiteral("DocumentoPessoaAM"), .assunto = assunto,
        .sql = sqlDocumentos,
        .campos = {
            campo("TIPODOC", "S", 2),
            campo("CPF", "S", 15),
            campo("TIPOOUTRO", "S", 2),
            campo("DOC", "S", 15),
        },
    });
}
