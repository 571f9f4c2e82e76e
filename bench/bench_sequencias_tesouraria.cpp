// Rebuilding and numbering a month of 100,000 cash-book entries of one entity's bank account
// into the bank daily movement table (PR_MOVIMENTODIARIOBANCO), through the whole run as the
// screen and varquel-cli start it: the selection of every operation code, the rows put in
// order, one prepared insert per row and the store of the last number, all in one transaction.
// Three in four entries are cheques paying commitments, one in four receipts of revenue.
// Reported as rows per second (items_per_second); target: at least 50,000.
//
// BM_NumerarMovimentoBancario: the first numbering of the month (the filling is not timed).
// BM_RenumerarMovimentoBancario: the same month run again: its rows are deleted and rebuilt.
#include "data/firebird/Comando.h"
#include "data/firebird/Transacao.h"
#include "support/BenchSequencias.h"

namespace {

constexpr int lancamentos = 100000;
constexpr int empenhos = 10000;

QDate diaDoMes(int i) { return QDate(2014, 1, 1 + i % 31); }

void preencher(BaseDeTeste &base)
{
    preencherEntidade(base);
    base.executar(QStringLiteral(
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112.02', 'N');"
        "INSERT INTO DESCON (CONTA, BALCO, BALCO_TCE, EMPRESA) VALUES ('1', '1111106', '111110602', 1)"));
    ConexaoFirebird &c = base.conexao();
    Transacao t(c);
    Comando empenho(c, QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, VADEM, TPEM) "
                                      "VALUES (?, ?, 1, '2014-01-02', 1000, 'OR')"));
    for (int e = 1; e <= empenhos; ++e)
        empenho.executar({e, e});
    Comando ordem(c, QStringLiteral("INSERT INTO ORDPAG (ORDPG, EMPRESA) VALUES (?, 1)"));
    Comando item(c, QStringLiteral("INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (?, ?, ?)"));
    Comando cheque(c, QStringLiteral("INSERT INTO CHEQORD (CHEQORD, ORDPG, CHEQN) VALUES (?, ?, '1')"));
    Comando ordemReceita(c, QStringLiteral("INSERT INTO ORDCRE (ORDCRE, EMPRESA) VALUES (?, 1)"));
    Comando receita(c, QStringLiteral("INSERT INTO RECEIT (NUMREC, EMPRESA, FICHA, VALOR, ORDCRE) VALUES (?, 1, 1, 10, ?)"));
    Comando lancamento(c, QStringLiteral("INSERT INTO ORDCAI (REG, CONTA, DTLAN, DEBIT, CREDI, CHEQORD, ORDCRE, CHEQN) "
                                         "VALUES (?, '1', ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= lancamentos; ++i) {
        if (i % 4 == 0) {
            ordemReceita.executar({i});
            receita.executar({i, i});
            lancamento.executar({i, diaDoMes(i), 0, 10, Valor(), i, Valor()});
        } else {
            ordem.executar({i});
            item.executar({i, 1 + i % empenhos, i});
            cheque.executar({i, i});
            lancamento.executar({i, diaDoMes(i), 10, 0, i, Valor(), QStringLiteral("1")});
        }
    }
    t.confirmar();
}

const QString membro = QStringLiteral("ATUALIZA_MOVIMENTODIARIOCONTABANCARIA");

void BM_NumerarMovimentoBancario(benchmark::State &state) { medirNumeracao(state, membro, lancamentos, preencher); }
BENCHMARK(BM_NumerarMovimentoBancario)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RenumerarMovimentoBancario(benchmark::State &state) { medirRenumeracao(state, membro, lancamentos, preencher); }
BENCHMARK(BM_RenumerarMovimentoBancario)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
