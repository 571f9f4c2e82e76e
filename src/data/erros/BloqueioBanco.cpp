// The locked-database report reads CADCLI through a connection of its own, so that it works
// whatever state the program's shared connection is in, and closes it before returning.
#include "data/erros/TrataErros.h"

#include "data/dataset/ClientDataSet.h"
#include "data/firebird/ConexaoFirebird.h"
#include "data/modulo/ParametrosBanco.h"

BloqueioBanco lerBloqueioBanco()
{
    ConexaoFirebird conexao(parametrosConexao(localBancoDoExercicio(),
                                              bibliotecaClienteConfigurada(bibliotecaClientePadrao())));
    ClientDataSet cadcli =
        ClientDataSet::consultar(conexao, QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
    BloqueioBanco b{cadcli.campo(QStringLiteral("BLOQBANCO")).comoTexto(),
                    cadcli.campo(QStringLiteral("BLOQNOME")).comoTexto(),
                    cadcli.campo(QStringLiteral("BLOQMSG")).comoTexto()};
    cadcli.fechar();
    conexao.desconectar();
    return b;
}
