// varquel-cli gerar --entidade todas on the demo municipality: every entity with a court code
// gets its package, each in its own folder (the automatic one, or one subfolder per entity
// under --pasta), the same files a run of that entity alone writes; one summary line per
// entity; the exit status is the worst of theirs.
#include "support/ArquivosGerados.h"
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"
#include "support/ImpressaoQt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GerarTodasCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
        base.carregarDemonstracao();
    }
    void TearDown() override { encerrarDM(); }

    static QStringList gerar(const QString &entidade, const QStringList &extras = {})
    {
        return QStringList{"gerar", "--entidade", entidade, "--mes", "03"} + extras;
    }

    BaseDeTeste base;
};

const char *const prefeitura = "001 - PREFEITURA MUNICIPAL DE VARQUELÂNDIA DO SUL";
const char *const camara = "002 - CÂMARA MUNICIPAL DE VARQUELÂNDIA DO SUL";
const char *const fundo = "003 - FUNDO MUNICIPAL DE SAÚDE DE VARQUELÂNDIA DO SUL";

TEST_F(GerarTodasCli, CadaEntidadeNaSuaSubpastaIgualAGeracaoDelaSozinha)
{
    QTemporaryDir todas, sozinhas;
    const SaidaCli s = rodarCli(base, gerar("todas", {"--pasta", todas.path()}));

    // The same package, entity by entity, on the same data as it was before.
    BaseDeTeste referencia;
    referencia.carregarDemonstracao();
    int pior = 0;
    for (const char *numero : {"001", "002", "003"}) {
        const SaidaCli uma = rodarCli(referencia, gerar(numero, {"--pasta", sozinhas.filePath(numero)}));
        pior = std::max(pior, uma.situacao);
        const QStringList esperados = arquivosDaPasta(sozinhas.filePath(numero));
        EXPECT_FALSE(esperados.isEmpty()) << numero;
        EXPECT_EQ(arquivosDaPasta(todas.filePath(numero)), esperados) << numero;
    }
    EXPECT_EQ(s.situacao, pior) << s.erro.toStdString();
    const QString resumo = s.padrao.mid(s.padrao.indexOf("== Resumo\n"));
    const QStringList linhas = resumo.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4) << resumo.toStdString();
    int i = 1;
    for (const char *entidade : {prefeitura, camara, fundo}) {
        const QString numero = QString::fromUtf8(entidade).left(3);
        EXPECT_TRUE(linhas[i].startsWith(QString::fromUtf8(entidade) + ": concluída")) << linhas[i].toStdString();
        EXPECT_TRUE(linhas[i].endsWith("; arquivos em " + todas.filePath(numero))) << linhas[i].toStdString();
        EXPECT_TRUE(s.padrao.contains(QStringLiteral("== Entidade ") + QString::fromUtf8(entidade) + "\n"));
        ++i;
    }
}

TEST_F(GerarTodasCli, SemPastaCadaEntidadeNaSuaPastaAutomaticaEEntidadeSemCodigoFicaDeFora)
{
    base.executar("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 3");

    const SaidaCli s = rodarCli(base, gerar("TODAS", {"--layouts", "PessoaAM,LeiAto"}));

    EXPECT_LE(s.situacao, 1) << s.erro.toStdString();
    for (const char *numero : {"001", "002"})
        EXPECT_TRUE(QFile::exists(base.pasta() + "VARQUEL2014/" + numero + "/201403/PessoaAM.txt")) << numero;
    EXPECT_FALSE(QFile::exists(base.pasta() + "VARQUEL2014/003"));
    EXPECT_TRUE(s.padrao.contains(QString::fromUtf8(prefeitura) + ": concluída"));
    EXPECT_TRUE(s.padrao.contains(QString::fromUtf8(camara) + ": concluída"));
    EXPECT_FALSE(s.padrao.contains("003 - "));
}

TEST_F(GerarTodasCli, OpcaoErradaParaAntesDeQualquerEntidade)
{
    const SaidaCli s = rodarCli(base, gerar("todas", {"--layouts", "NaoExiste"}));

    EXPECT_EQ(s.situacao, 2);
    EXPECT_TRUE(s.erro.contains("Layout desconhecido: NaoExiste")) << s.erro.toStdString();
    EXPECT_FALSE(s.padrao.contains("== Entidade"));
    EXPECT_FALSE(QFile::exists(base.pasta() + "VARQUEL2014/001"));
}

} // namespace
