// Several workstations on one server database at once: each is a varquel-cli process with its
// own VORN.INI (its own program folder) pointing at the same database on a test server, with
// the folder of generated files shared as a network share would be. Two updates of a month
// never interleave their numbers; the lock and a run in progress stop the renumbering from any
// workstation; under TERMINAL_SERVICES=S each user has a VORN.INI of their own.
#include "support/ArquivosGerados.h"
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"
#include "support/ImpressaoQt.h"
#include "support/ServidorDeTeste.h"
#include "support/TesteComServidor.h"

#include "sequences/ExecucaoSequencias.h"
#include "sequences/ReservaAtualizacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString ultimosNumeros =
    QStringLiteral("SELECT IDPESSOA, ANO, MES, TABELA, ULTSEQ FROM PR_SEQGERENCIA ORDER BY 1, 2, 3, 4");

QStringList sequencias(const char *mes) { return {"sequencias", "--entidade", "1", "--mes", mes, "--membros", "todos"}; }
QStringList remessa(const char *entidade) { return {"gerar", "--entidade", entidade, "--mes", "03"}; }

// A workstation: a program folder of its own whose VORN.INI names the server database of
// `base`; the generated files go to the base's folder (the share every workstation maps).
class Estacao {
public:
    Estacao(const BaseDeTeste &base, const ServidorDeTeste &servidor)
    {
        const QStringList linhas{
            "[VORN]",
            "Ano=2014",
            "Servidor=" + servidor.servidorComPorta(),
            "SO_Servidor=LINUX",
            "Caminho_Base_Dados=" + base.pasta(),
            "Diretorio_Servidor=" + base.pasta(),
            "DLL=libfbclient.so.2",
            "",
            "[VARQUEL2013]",
            "USUARIO_BANCO=" + servidor.usuario(),
            "SENHA_BANCO=" + servidor.senha(),
            "",
        };
        QFile ini(pasta.filePath(QStringLiteral("VORN.INI")));
        ini.open(QIODevice::WriteOnly);
        ini.write(linhas.join(QStringLiteral("\r\n")).toUtf8());
    }
    QProcessEnvironment ambiente() const
    {
        QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
        a.insert(QStringLiteral("VARQUEL_HOME"), pasta.path());
        return a;
    }
    std::unique_ptr<QProcess> iniciar(const QStringList &argumentos) const { return iniciarCli(argumentos, ambiente()); }
    SaidaCli rodar(const QStringList &argumentos) const { return aguardarCli(*iniciar(argumentos)); }

    QTemporaryDir pasta;
};

class EstacoesNoServidor : public TesteComServidor<> {
protected:
    void SetUp() override
    {
        TesteComServidor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        servirDemonstracao(servidor->servidorComPorta());
        estacao1 = std::make_unique<Estacao>(*servida, *servidor);
        estacao2 = std::make_unique<Estacao>(*servida, *servidor);
    }
    // The same work one command after another on the same data opened as local files.
    void rodarEmSequenciaNaReferencia(const QList<QStringList> &comandos)
    {
        if (!referenciaCarregada)
            referencia.carregarDemonstracao();
        referenciaCarregada = true;
        for (const QStringList &c : comandos) {
            const SaidaCli s = rodarCli(referencia, c);
            ASSERT_LE(s.situacao, 1) << c.join(' ').toStdString() << "\n" << s.erro.toStdString();
        }
        referencia.desconectar();
    }

    static QString pastaDoMes(const BaseDeTeste &base, const char *entidade)
    {
        return base.pasta() + QStringLiteral("VARQUEL2014/") + QLatin1String(entidade) + QStringLiteral("/201403");
    }

    // Two commands started together, one on each workstation.
    std::pair<SaidaCli, SaidaCli> aoMesmoTempo(const QStringList &na1, const QStringList &na2)
    {
        servida->desconectar();
        auto p1 = estacao1->iniciar(na1);
        auto p2 = estacao2->iniciar(na2);
        return {aguardarCli(*p1), aguardarCli(*p2)};
    }

    BaseDeTeste referencia;
    bool referenciaCarregada = false;
    std::unique_ptr<Estacao> estacao1, estacao2;
};

TEST_F(EstacoesNoServidor, TravaImpedeARenumeracaoDeQualquerEstacao)
{
    servida->executar(QStringLiteral("UPDATE CADCLI SET TRAVADIARIO = '2014-03-31'"));
    const QStringList antes = servida->linhas(ultimosNumeros);

    const auto [s1, s2] = aoMesmoTempo(sequencias("03"), sequencias("02"));

    for (const SaidaCli &s : {s1, s2}) {
        EXPECT_EQ(s.situacao, 2);
        EXPECT_TRUE(s.erro.contains(QStringLiteral("Mês já fechado ou enviado ao TCE!!!"))) << s.erro.toStdString();
    }
    EXPECT_EQ(servida->linhas(ultimosNumeros), antes);
}

// A run in progress (held here as the first workstation's run holds it) refuses a second
// update of the entity's year at once, naming the month, the entity and the workstation the
// server knows; once it ends the update runs.
TEST_F(EstacoesNoServidor, SegundaAtualizacaoEnquantoAPrimeiraRodaERecusada)
{
    ConexaoFirebird primeira(servida->conexao().parametros());
    ExecucaoSequencias execucaoDaPrimeira(primeira);
    execucaoDaPrimeira.IDPESSOA = QStringLiteral("1001");
    execucaoDaPrimeira.MEXER = QStringLiteral("2014");
    execucaoDaPrimeira.MES1 = QStringLiteral("01");
    auto emAndamento = std::make_unique<ReservaAtualizacao>(execucaoDaPrimeira, QStringLiteral("001"));
    servida->desconectar();

    const SaidaCli recusada = estacao2->rodar(sequencias("01"));

    EXPECT_EQ(recusada.situacao, 2);
    EXPECT_TRUE(recusada.erro.contains(QStringLiteral("A atualização de sequências de 01/2014 da entidade 001 não foi "
                                                      "iniciada: A estação ")))
        << recusada.erro.toStdString();
    EXPECT_EQ(recusada.padrao, "");
    EXPECT_TRUE(servida->linhas(ultimosNumeros).isEmpty());

    emAndamento.reset();
    primeira.desconectar();
    EXPECT_EQ(estacao2->rodar(sequencias("01")).situacao, 0);
    EXPECT_FALSE(servida->linhas(ultimosNumeros).isEmpty());
}

// A renumbering in progress (held here as a workstation's update holds it) keeps a monthly run
// of the entity waiting, so its files never mix numbers from before and after; once the update
// ends the run goes on and writes what a run after it writes.
TEST_F(EstacoesNoServidor, GeracaoEsperaAAtualizacaoEmAndamento)
{
    rodarEmSequenciaNaReferencia({remessa("1")});
    ConexaoFirebird primeira(servida->conexao().parametros());
    ExecucaoSequencias atualizacao(primeira);
    atualizacao.IDPESSOA = QStringLiteral("1001");
    atualizacao.MEXER = QStringLiteral("2014");
    atualizacao.MES1 = QStringLiteral("03");
    auto emAndamento = std::make_unique<ReservaAtualizacao>(atualizacao, QStringLiteral("001"));
    servida->desconectar();

    auto geracao = estacao2->iniciar(remessa("1"));
    EXPECT_FALSE(geracao->waitForFinished(3000)) << "a geração não esperou a atualização";
    emAndamento.reset();
    primeira.desconectar();
    const SaidaCli s = aguardarCli(*geracao);

    EXPECT_EQ(s.situacao, 1) << s.erro.toStdString();  // the demo's errors on purpose
    EXPECT_EQ(arquivosDaPasta(pastaDoMes(*servida, "001")), arquivosDaPasta(pastaDoMes(referencia, "001")));
}

// Two updates of the same month started together: one runs, the other runs after it or is
// refused; the numbers are those of a single run.
TEST_F(EstacoesNoServidor, DuasAtualizacoesDoMesmoMesNuncaSeIntercalam)
{
    rodarEmSequenciaNaReferencia({sequencias("01")});

    const auto [s1, s2] = aoMesmoTempo(sequencias("01"), sequencias("01"));

    int concluidas = 0;
    for (const SaidaCli &s : {s1, s2}) {
        if (s.situacao == 0) {
            ++concluidas;
            continue;
        }
        EXPECT_EQ(s.situacao, 2);
        EXPECT_TRUE(s.erro.contains(QStringLiteral("não foi iniciada"))) << s.erro.toStdString();
    }
    EXPECT_GE(concluidas, 1);
    EXPECT_EQ(servida->linhas(ultimosNumeros), referencia.linhas(ultimosNumeros));
}

// Two workstations generate the packages of two entities at the same time: the runs go one
// after the other, so the files of both equal those of the two runs one after the other, in
// whichever order the server let them go (they share the registry's sent marks).
TEST_F(EstacoesNoServidor, RemessasDeDuasEntidadesAoMesmoTempoComoUmaAposAOutra)
{
    BaseDeTeste umDepoisDois, doisDepoisUm;
    for (auto [base, ordem] : {std::pair{&umDepoisDois, QList<const char *>{"1", "2"}},
                               std::pair{&doisDepoisUm, QList<const char *>{"2", "1"}}}) {
        base->carregarDemonstracao();
        for (const char *entidade : ordem)
            ASSERT_LE(rodarCli(*base, remessa(entidade)).situacao, 1);
        base->desconectar();
    }

    const auto [s1, s2] = aoMesmoTempo(remessa("1"), remessa("2"));
    ASSERT_LE(s1.situacao, 1) << s1.erro.toStdString();
    ASSERT_LE(s2.situacao, 1) << s2.erro.toStdString();

    const auto arquivos = [](const BaseDeTeste &base) {
        return arquivosDaPasta(pastaDoMes(base, "001")) + arquivosDaPasta(pastaDoMes(base, "002"));
    };
    const QStringList gerados = arquivos(*servida);
    EXPECT_TRUE(gerados == arquivos(umDepoisDois) || gerados == arquivos(doisDepoisUm));
}

// The server checks the password of VORN.INI: a wrong one is refused, nothing is generated and
// the message says so (the program did go to the server, and did not open the file itself).
TEST_F(EstacoesNoServidor, SenhaErradaNoVornIniRecusadaPeloServidor)
{
    QFile ini(estacao1->pasta.filePath(QStringLiteral("VORN.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
    QByteArray texto = ini.readAll().replace(("SENHA_BANCO=" + servidor->senha()).toUtf8(), "SENHA_BANCO=errada");
    ini.resize(0);
    ini.seek(0);
    ini.write(texto);
    ini.close();

    const SaidaCli s = estacao1->rodar(remessa("1"));

    EXPECT_EQ(s.situacao, 2);
    EXPECT_TRUE(s.erro.contains(QStringLiteral("user name and password"), Qt::CaseInsensitive)
                || s.erro.contains(QStringLiteral("senha"), Qt::CaseInsensitive))
        << s.erro.toStdString();
    EXPECT_FALSE(QFile::exists(pastaDoMes(*servida, "001")));
}

// TERMINAL_SERVICES=S: two users of one program folder (two APPDATA folders) each get their
// own copy of VORN.INI on first use, and the folder each one sets there is the one their
// runs use; the program folder's file is left as it was.
TEST_F(EstacoesNoServidor, ServicosDeTerminalDaoACadaUsuarioSeuVornIni)
{
    QFile programa(estacao1->pasta.filePath(QStringLiteral("VORN.INI")));
    ASSERT_TRUE(programa.open(QIODevice::ReadOnly));
    QByteArray original = programa.readAll();
    programa.close();
    original.replace("[VORN]\r\n", "[VORN]\r\nTERMINAL_SERVICES=S\r\n");
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly | QIODevice::Truncate));
    programa.write(original);
    programa.close();

    QTemporaryDir appdata[2], saida[2];
    const auto rodarComo = [&](int usuario) {
        QProcessEnvironment a = estacao1->ambiente();
        a.insert(QStringLiteral("APPDATA"), appdata[usuario].path());
        return aguardarCli(*iniciarCli({"gerar", "--entidade", "1", "--mes", "03", "--layouts", "PessoaAM"}, a));
    };
    const auto copiaDo = [&](int usuario) {
        return appdata[usuario].filePath(QStringLiteral("Morvane/VORN_8/VORN.INI"));
    };
    for (int u : {0, 1}) {
        EXPECT_LE(rodarComo(u).situacao, 1);
        QFile copia(copiaDo(u));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly)) << u;
        EXPECT_EQ(copia.readAll(), original);
        copia.close();
        // Each user points the generated files at a folder of their own (a share of the
        // server folder, which has the year's folder where the logs go).
        QDir(saida[u].path()).mkdir(QStringLiteral("ARQ2014"));
        QByteArray texto = original;
        texto.replace(("Diretorio_Servidor=" + servida->pasta()).toUtf8(),
                      ("Diretorio_Servidor=" + saida[u].path() + "/").toUtf8());
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copia.write(texto);
    }

    for (int u : {0, 1}) {
        const SaidaCli s = rodarComo(u);
        EXPECT_LE(s.situacao, 1) << s.erro.toStdString();
        EXPECT_TRUE(s.padrao.contains(saida[u].path() + QStringLiteral("/VARQUEL2014/001/201403"))) << s.padrao.toStdString();
        EXPECT_TRUE(QFile::exists(saida[u].path() + QStringLiteral("/VARQUEL2014/001/201403/PessoaAM.txt"))) << u;
    }
    ASSERT_TRUE(programa.open(QIODevice::ReadOnly));
    EXPECT_EQ(programa.readAll(), original);
}

} // namespace
