// Why the program cannot reach its database, in messages a user can act on: no VORN.INI where
// the program looks, a path that leads to no file, a file that is not a database, a database
// another program holds in local mode. The engine's text follows as detail.
#include "data/erros/ErrosConexao.h"
#include "data/firebird/BibliotecaCliente.h"
#include "data/firebird/ErroFirebird.h"
#include "data/modulo/TDM.h"
#include "support/BaseDeTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InteracaoGravada.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct CasoConexao {
    const char *descricao;
    std::function<void(BaseDeTeste &)> preparar;
    std::function<QStringList(const BaseDeTeste &)> trechos;
};

TEST(ErrosConexao, CausasDeUmaInstalacaoNovaDizemOQueFazer)
{
    const auto nativo = [](const QString &caminho) { return QDir::toNativeSeparators(caminho); };
    const CasoConexao casos[] = {
        {"sem VORN.INI", [](BaseDeTeste &b) { QFile::remove(b.caminhoIni()); },
         [&](const BaseDeTeste &b) {
             return QStringList{"O arquivo de configuração VORN.INI não foi encontrado em "
                                    + nativo(QDir(b.pasta()).absolutePath()),
                                "VARQUEL_HOME"};
         }},
        {"base ausente", [](BaseDeTeste &b) { b.definirIni("Ano", "2019"); },
         [&](const BaseDeTeste &b) {
             return QStringList{"A base de dados não foi encontrada: " + nativo(b.pasta() + "ARQ2019/VORN2019.FDB"),
                                "chaves Ano (2019), Servidor (vazio: modo local) e Caminho_Base_Dados (" + b.pasta() + ")",
                                nativo(b.caminhoIni()), "Detalhe do Firebird:"};
         }},
        {"arquivo que não é uma base",
         [](BaseDeTeste &b) {
             QFile f(b.caminho());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("isto não é uma base de dados");
         },
         [&](const BaseDeTeste &b) {
             return QStringList{"O arquivo " + nativo(b.caminho()) + " não é uma base de dados Firebird ou está danificado.",
                                "restaure a última cópia de segurança", "Detalhe do Firebird:"};
         }},
    };
    for (const CasoConexao &c : casos) {
        BaseDeTeste base;
        InteracaoGravada gravada;
        c.preparar(base);
        try {
            DM().CdsCliente.reabrir();
            ADD_FAILURE() << c.descricao << ": conectou";
        } catch (const Erro &e) {
            for (const QString &trecho : c.trechos(base))
                EXPECT_TRUE(e.mensagem().contains(trecho)) << c.descricao << "\n" << e.mensagem().toStdString();
        }
        encerrarDM();
    }
}

// The status the engine gives when another process holds the file: only in local mode is that
// the cause to explain (through a server, many programs share a database).
TEST(ErrosConexao, BaseEmUsoPorOutroProgramaNoModoLocal)
{
    const auto fb = BibliotecaCliente::carregar(QStringLiteral("libfbclient.so.2"));
    const char operacao[] = "lock";
    const char arquivo[] = "/dados/ARQ2014/VORN2014.FDB";
    const ISC_STATUS status[] = {isc_arg_gds,    isc_io_error, isc_arg_string, ISC_STATUS(operacao),
                                 isc_arg_string, ISC_STATUS(arquivo), isc_arg_gds, isc_already_opened,
                                 isc_arg_end};
    const ErroFirebird erro = ErroFirebird::deStatus(*fb, status);
    ParametrosConexao p;
    p.banco = arquivo;
    const QString local = explicarFalhaAoConectar(erro, p);
    EXPECT_TRUE(local.startsWith("A base de dados /dados/ARQ2014/VORN2014.FDB está em uso por outro programa.\r"))
        << local.toStdString();
    EXPECT_TRUE(local.endsWith("Detalhe do Firebird:\r" + erro.mensagem()));
    p.banco = QStringLiteral("servidor:") + arquivo;
    EXPECT_EQ(explicarFalhaAoConectar(erro, p), erro.mensagem());
}

} // namespace
