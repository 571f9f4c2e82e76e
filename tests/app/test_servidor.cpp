// The program against a real Firebird server, as municipalities run it: the demo databases are
// made through a server of the test's own (loopback address, its own port and security
// database), and the sequence update, the monthly package and the log run through VORN.INI
// Servidor = 127.0.0.1 (the port from the client's configuration) or 127.0.0.1/<porta>. Every
// command prints what the same command prints on the same data opened as local files, and
// leaves the same files, byte for byte, and the same last numbers.
#include "support/ArquivosGerados.h"
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"
#include "support/ImpressaoQt.h"
#include "support/ServidorDeTeste.h"
#include "support/TesteComServidor.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct FormaServidor {
    const char *nome;
    bool portaNoIni;  // Servidor=127.0.0.1/<porta>; otherwise 127.0.0.1 and the client's port
};

class ProgramaNoServidor : public TesteComServidor<::testing::TestWithParam<FormaServidor>> {
protected:
    void SetUp() override
    {
        TesteComServidor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servirDemonstracao(GetParam().portaNoIni ? servidor->servidorComPorta() : QStringLiteral("127.0.0.1"));
        local.carregarDemonstracao();
    }

    // A command on one installation, with its folder written "<pasta>/" in what it printed.
    SaidaCli rodar(BaseDeTeste &base, const QStringList &argumentos)
    {
        encerrarDM();
        base.desconectar();
        const bool pelaPortaDoCliente = &base == servida.get() && !GetParam().portaNoIni;
        QProcessEnvironment ambiente =
            pelaPortaDoCliente ? servidor->ambienteDoCliente() : QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VARQUEL_HOME"), base.pasta());
        SaidaCli s = aguardarCli(*iniciarCli(argumentos, ambiente));
        s.padrao.replace(base.pasta(), QStringLiteral("<pasta>/"));
        s.erro.replace(base.pasta(), QStringLiteral("<pasta>/"));
        return s;
    }

    BaseDeTeste local;
};

TEST_P(ProgramaNoServidor, SequenciasRemessaELogIguaisAosDaBaseLocal)
{
    struct Comando {
        QStringList argumentos;
        int situacao;  // on the demo data: the package has one validation error on purpose
    };
    const QList<Comando> comandos{
        {{"sequencias", "--entidade", "1", "--mes", "01", "--membros", "todos"}, 0},
        {{"sequencias", "--entidade", "1", "--mes", "02", "--membros", "todos"}, 0},
        {{"sequencias", "--entidade", "1", "--mes", "03", "--membros", "todos"}, 0},
        {{"gerar", "--entidade", "1", "--mes", "03", "--remessa", "mensal"}, 1},
        {{"log", "--pacote", "CAD"}, -1},
    };
    for (const Comando &c : comandos) {
        const SaidaCli l = rodar(local, c.argumentos);
        const SaidaCli s = rodar(*servida, c.argumentos);
        const std::string nome = c.argumentos.join(' ').toStdString();
        if (c.situacao >= 0) {
            EXPECT_EQ(l.situacao, c.situacao) << nome << "\n" << l.erro.toStdString();
        }
        EXPECT_EQ(s.situacao, l.situacao) << nome << "\n" << s.erro.toStdString();
        EXPECT_EQ(s.padrao, l.padrao) << nome;
        EXPECT_EQ(s.erro, l.erro) << nome;
    }

    const QStringList arquivos = arquivosDaPasta(local.pasta() + QStringLiteral("VARQUEL2014/001/201403"));
    EXPECT_FALSE(arquivos.isEmpty());
    EXPECT_EQ(arquivosDaPasta(servida->pasta() + QStringLiteral("VARQUEL2014/001/201403")), arquivos);
    const QString ultimos = QStringLiteral("SELECT IDPESSOA, ANO, MES, TABELA, ULTSEQ FROM PR_SEQGERENCIA ORDER BY 1, 2, 3, 4");
    EXPECT_FALSE(local.linhas(ultimos).isEmpty());
    EXPECT_EQ(servida->linhas(ultimos), local.linhas(ultimos));
}

INSTANTIATE_TEST_SUITE_P(Formas, ProgramaNoServidor,
                         ::testing::Values(FormaServidor{"ServidorPadrao", false}, FormaServidor{"ServidorComPorta", true}),
                         [](const ::testing::TestParamInfo<FormaServidor> &info) { return std::string(info.param.nome); });

} // namespace
