#pragma once
// Fixture of the tests on a Firebird server: starts a server of the test's own and serves the
// demo municipality through it. Skips where varquel-cli was not built or the machine has no
// server program; where it has one, a server that does not start fails the test.
//
//     class MeuTeste : public TesteComServidor<> {
//         void SetUp() override { TesteComServidor::SetUp(); if (IsSkipped() || HasFatalFailure()) return; ... }
//     };
#include "support/BaseDeTeste.h"
#include "support/ExecucaoCli.h"
#include "support/ServidorDeTeste.h"

#include <gtest/gtest.h>
#include <memory>

template <class Teste = ::testing::Test>
class TesteComServidor : public Teste {
protected:
    void SetUp() override
    {
        if (!programaCliConstruido())
            GTEST_SKIP() << "varquel-cli não foi construído";
        servidor = std::make_unique<ServidorDeTeste>();
        if (!servidor->instalado())
            GTEST_SKIP() << servidor->motivo().toStdString();
        ASSERT_TRUE(servidor->disponivel()) << servidor->motivo().toStdString();
    }
    void TearDown() override { encerrarDM(); }

    // `servida`: an installation whose VORN.INI names the server as `servidorNoIni`, with the
    // demo data loaded through the server.
    void servirDemonstracao(const QString &servidorNoIni)
    {
        servida = std::make_unique<BaseDeTeste>();
        servida->usarServidor(*servidor, servidorNoIni);
        servida->carregarDemonstracao();
        servida->desconectar();
    }

    // Declared first: the installations let go of the server before it stops.
    std::unique_ptr<ServidorDeTeste> servidor;
    std::unique_ptr<BaseDeTeste> servida;
};
