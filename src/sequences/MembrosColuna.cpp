/*
 * Describes as data the members that write a number into a column of the records' own table, and
 * runs them. Each DefinicaoColuna gives its source, entity filter, date column, numbered column,
 * selected fields, sort order and update. condicoes turns a definition into a date-range WHERE
 * clause shared by the gap, previous-maximum and selection queries. executarMembroColuna chains
 * these: an optional gap check, the start number, then the month's records sorted in memory handed
 * to numerarMes with the update statement. The definitions are built once and looked up by name.
 */
#include "sequences/MembrosColuna.h"

#include "data/dataset/ClientDataSet.h"
#include "sequences/PassosMembro.h"

#include <QDate>

namespace {

// ---------------------------------------------------------------- the column members as data

// Commitments and liquidations reach their entity through the budget line of the commitment.
const QString despesaDaEntidade = QStringLiteral(
    " INNER JOIN DESDIS B ON B.FICHA = D.FICHA"
    " INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA");
// Liquidations reach their commitment through PKEMP, so the filters can use A (VIEWLIQ) together
// with D, B and C.
const QString liquidacaoDaEntidade = QStringLiteral("VIEWLIQ A INNER JOIN DESPES D ON D.PKEMP = A.PKEMP") + despesaDaEntidade;
// A single placeholder; condicoes binds IDPESSOA to it as the first parameter, before the two
// dates.
const QString codigoTce = QStringLiteral("C.CODAUDESP = ?");

// Positive amounts are liquidations and negative ones are annulments. Lines with EXTRA 'S' count
// only when BALCO starts with '3211', and for liquidations only when RPROC is also 'N'.
const QString filtroLiquidacao = QStringLiteral(
    "A.VADEM > 0 AND (B.EXTRA = 'N' OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%' AND B.RPROC = 'N'))");
const QString filtroAnulacaoLiquidacao = QStringLiteral(
    "A.VADEM < 0 AND (B.EXTRA = 'N' OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%'))");
// Liquidations and their annulments write the same column, keyed by PKEMP and NUMSUB, the first
// two selected fields.
const QString atualizaLiquidacao = QStringLiteral("UPDATE VIEWLIQ SET LIQSEQ_ORDCRONOL = ? WHERE PKEMP = ? AND NUMSUB = ?");

// The records are put in order in memory (`ordem`: field names of the selection). Ties on the
// dates are broken by the record's key, so that running a month again over the same data gives
// every record the same number.
std::vector<DefinicaoColuna> criarDefinicoes()
{
    // ATUALIZA_MOVBEM and ATUALIZA_BEMEMPENHOEST set no chave, so an empty key reaches
    // numeroInicial and numerarMes for them. Fields left out keep DefinicaoColuna's defaults.
    return {
        {.nome = QStringLiteral("ATUALIZA_ESTORNOEMPENHO_ORDCRON"),
         .rotulo = QStringLiteral("Estorno de Empenho."),
         .textoLacuna = QStringLiteral("Anulação de Empenho"),
         .lacunaExigeMesDaLista = true,
         .chave = QStringLiteral("ESTORNOEMPENHO"),
         .origem = QStringLiteral("DESPES D") + despesaDaEntidade,
         .entidade = codigoTce,
         .filtros = QStringLiteral("D.VADEM < 0 AND D.TPEM IN ('AN', 'DA')"
                                   " AND (B.EXTRA = 'N' OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%'))"),
         .data = QStringLiteral("D.DATAE"),
         .numero = QStringLiteral("D.ESTORNOSEQ_ORDCRONOL"),
         .selecao = QStringLiteral("D.PKEMP, D.DATAE, D.NEMPG"),
         .ordem = QStringLiteral("DATAE;NEMPG;PKEMP"),
         .atualizacao = QStringLiteral("UPDATE DESPES SET ESTORNOSEQ_ORDCRONOL = ? WHERE PKEMP = ?")},

        {.nome = QStringLiteral("ATUALIZA_VIEWLIQ_ORDCRON"),
         .rotulo = QStringLiteral("Liquidação."),
         .textoLacuna = QStringLiteral("Liquidação"),
         .chave = QStringLiteral("LIQUIDACAO"),
         .origem = liquidacaoDaEntidade,
         .entidade = codigoTce,
         .filtros = filtroLiquidacao,
         .data = QStringLiteral("A.DATAE"),
         .numero = QStringLiteral("A.LIQSEQ_ORDCRONOL"),
         .selecao = QStringLiteral("A.PKEMP, A.NUMSUB, A.DATAE, D.NEMPG"),
         .colunasChave = 2,
         .ordem = QStringLiteral("DATAE;NEMPG;NUMSUB;PKEMP"),
         .atualizacao = atualizaLiquidacao},

        {.nome = QStringLiteral("ATUALIZA_VIEWLIQ_ORDCRON_AN"),
         .rotulo = QStringLiteral("Anulação de Liquidação."),
         .textoLacuna = QStringLiteral("Liquidação de anulação"),
         .chave = QStringLiteral("ESTORNOLIQUIDACAO"),
         .origem = liquidacaoDaEntidade,
         .entidade = codigoTce,
         .filtros = filtroAnulacaoLiquidacao,
         .data = QStringLiteral("A.DATAE"),
         .numero = QStringLiteral("A.LIQSEQ_ORDCRONOL"),
         .selecao = QStringLiteral("A.PKEMP, A.NUMSUB, A.DATAE, D.NEMPG"),
         .colunasChave = 2,
         .ordem = QStringLiteral("DATAE;NEMPG;NUMSUB;PKEMP"),
         .atualizacao = atualizaLiquidacao},

        {.nome = QStringLiteral("ATUALIZA_INTERVENCAO"),
         .rotulo = QStringLiteral("Intervenção."),
         .textoLacuna = QStringLiteral("Intervenção"),
         .lacunaExigeMesDaLista = true,
         .chave = QStringLiteral("INTERVENCAO"),
         .origem = QStringLiteral("CADOBRA A INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA"),
         .entidade = codigoTce,
         .data = QStringLiteral("A.DATA"),
         .numero = QStringLiteral("A.SEQ_ORDCRO"),
         .selecao = QStringLiteral("A.SEQUENCIAL, A.DATAINI"),
         .ordem = QStringLiteral("DATAINI;SEQUENCIAL"),
         .atualizacao = QStringLiteral("UPDATE CADOBRA SET SEQ_ORDCRO = ? WHERE SEQUENCIAL = ?")},

        // All addenda of one agreement on one day are one record and share a number.
        {.nome = QStringLiteral("ATUALIZA_ADITCONV"),
         .rotulo = QStringLiteral("Aditivo de Convênio."),
         .textoLacuna = QStringLiteral("Aditivo de Convênio"),
         .lacunaExigeMesDaLista = true,
         .chave = QStringLiteral("ADITIVOCONVENIO"),
         .origem = QStringLiteral("CADCONVADITAMENTO A INNER JOIN CADCONV V ON V.CONVENIO = A.CONVENIO"
                                  " INNER JOIN TABEMPRESA C ON C.EMPRESA = V.EMPRESA"),
         .entidade = codigoTce,
         .data = QStringLiteral("A.DTLAN"),
         .numero = QStringLiteral("A.SEQ_ORDCRO"),
         .selecao = QStringLiteral("A.DTLAN, A.CONVENIO"),
         .colunasChave = 2,
         .distinta = true,
         .ordem = QStringLiteral("DTLAN;CONVENIO"),
         .atualizacao = QStringLiteral("UPDATE CADCONVADITAMENTO SET SEQ_ORDCRO = ? WHERE DTLAN = ? AND CONVENIO = ?")},

        {.nome = QStringLiteral("ATUALIZA_MOVBEM"),
         .rotulo = QStringLiteral("Movimentos de Bens Patrimoniais."),
         .textoLacuna = QStringLiteral("Movimentos de Bens Patrimoniais"),
         .lacunaExigeMesDaLista = true,
         .origem = QStringLiteral("PT_MOVBEM A INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = A.CODIGO_PAT_MOV"
                                  " INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA_MOV"),
         .entidade = codigoTce,
         .filtros = QStringLiteral("(P.ENVIATCE_PAT = 'S' OR P.ENVIATCE_PAT IS NULL)"),
         .data = QStringLiteral("A.DATA_MOV"),
         .numero = QStringLiteral("A.SEQ_ORDCRO"),
         .selecao = QStringLiteral("A.CODIGO_MOV, A.DATA_MOV"),
         .distinta = true,
         .ordem = QStringLiteral("DATA_MOV;CODIGO_MOV"),
         .atualizacao = QStringLiteral("UPDATE PT_MOVBEM SET SEQ_ORDCRO = ? WHERE CODIGO_MOV = ?")},

        // A commitment of an asset may be reversed more than once in a month: the asset's row is
        // one record, placed by its first reversal, so that it gets one number and leaves no gap.
        {.nome = QStringLiteral("ATUALIZA_BEMEMPENHOEST"),
         .rotulo = QStringLiteral("Estorno de Empenhos de Bens."),
         .textoLacuna = QStringLiteral("Estorno de Empenho de Bem"),
         .lacunaExigeMesDaLista = true,
         .origem = QStringLiteral("PT_CADPAT_EMPEN A INNER JOIN DESPES D ON D.PKEMPA = A.PKEMP_PTE"
                                  " INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = A.CODIGO_PAT_PTE"
                                  " INNER JOIN TABEMPRESA C ON C.EMPRESA = P.EMPRESA_PAT"),
         .entidade = codigoTce,
         .filtros = QStringLiteral("A.NEMPG_PTE IS NOT NULL AND D.ELEMENTO IN ('51', '52', '61') AND D.VADEM < 0"),
         .data = QStringLiteral("D.DATAE"),
         .numero = QStringLiteral("A.SEQ_EMPENHOEST"),
         .selecao = QStringLiteral("A.CODIGO_PTE, MIN(D.DATAE) AS DATAE"),
         .agrupamento = QStringLiteral("A.CODIGO_PTE"),
         .ordem = QStringLiteral("DATAE;CODIGO_PTE"),
         .atualizacao = QStringLiteral("UPDATE PT_CADPAT_EMPEN SET SEQ_EMPENHOEST = ? WHERE CODIGO_PTE = ?")},

        // Authorisers belong to budget units, not to an entity: each unit is one record, placed
        // by the month its authoriser starts.
        {.nome = QStringLiteral("ATUALIZA_AUTORIZADOR"),
         .rotulo = QStringLiteral("Autorizador de Despesa."),
         .textoLacuna = QStringLiteral("Registro de autorizador de despesa"),
         .lacunaExigeMesDaLista = true,
         .chave = QStringLiteral("CADASTROSECRETARIO"),
         .origem = QStringLiteral("TABAUTORIZADOR A"),
         .data = QStringLiteral("A.DTINI"),
         .numero = QStringLiteral("A.SEQ"),
         .selecao = QStringLiteral("A.PODER, A.ORGAO, A.UNIDADE"),
         .colunasChave = 3,
         .distinta = true,
         .ordem = QStringLiteral("PODER;ORGAO;UNIDADE"),
         .atualizacao = QStringLiteral("UPDATE TABAUTORIZADOR SET SEQ = ? WHERE PODER = ? AND ORGAO = ? AND UNIDADE = ?")},
    };
}

// ---------------------------------------------------------------- the queries, built once

// WHERE clause of the kind's records in the run's month (`mesDaExecucao`) or in the earlier
// months of its year. The month is a range of dates rather than the month and year extracted
// from them, so that an index on the date can find it.
ConsultaMembro condicoes(const ExecucaoSequencias &e, const DefinicaoColuna &d, bool mesDaExecucao)
{
    // Parameters are pushed in the order of their placeholders: the entity code when there is an
    // entity filter, then start and end dates. For March 2014 the month is [2014-03-01,
    // 2014-04-01) and the earlier months are [2014-01-01, 2014-03-01). A January run gives an
    // empty earlier range, so the gap and maximum queries find nothing.
    ConsultaMembro c;
    QStringList partes;
    // ATUALIZA_AUTORIZADOR has no entity filter: its records are taken across all entities and no
    // IDPESSOA is bound.
    if (!d.entidade.isEmpty()) {
        partes << d.entidade;
        c.parametros.push_back(e.IDPESSOA);
    }
    if (!d.filtros.isEmpty())
        partes << d.filtros;
    partes << QStringLiteral("%1 >= ? AND %1 < ?").arg(d.data);
    const QDate inicioDoMes(e.ano(), e.mes(), 1);
    c.parametros.push_back(mesDaExecucao ? inicioDoMes : QDate(e.ano(), 1, 1));
    c.parametros.push_back(mesDaExecucao ? inicioDoMes.addMonths(1) : inicioDoMes);
    c.sql = QStringLiteral(" FROM ") + d.origem + QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return c;
}

} // namespace

const std::vector<DefinicaoColuna> &definicoesColuna()
{
    // Built on first call and kept, so definicaoColuna can hand out references that stay valid.
    static const std::vector<DefinicaoColuna> definicoes = criarDefinicoes();
    return definicoes;
}

const DefinicaoColuna &definicaoColuna(const QString &nome)
{
    for (const DefinicaoColuna &d : definicoesColuna())
        if (d.nome == nome)
            return d;
    // An unknown name throws Erro instead of giving a default definition.
    throw Erro(QStringLiteral("Rotina de sequência desconhecida: ") + nome);
}

ConsultaMembro consultaLacuna(const ExecucaoSequencias &execucao, const DefinicaoColuna &d)
{
    ConsultaMembro c = condicoes(execucao, d, false);
    // The earliest earlier month that still has a record whose number is 0 or null. For example,
    // unnumbered records in February and April give 2.
    c.sql = QStringLiteral("SELECT FIRST 1 EXTRACT(MONTH FROM %1) AS MES").arg(d.data) + c.sql
            + QStringLiteral(" AND COALESCE(%1, 0) = 0 ORDER BY 1").arg(d.numero);
    return c;
}

ConsultaMembro consultaMaiorAnterior(const ExecucaoSequencias &execucao, const DefinicaoColuna &d)
{
    ConsultaMembro c = condicoes(execucao, d, false);
    // The highest number already given before the run's month, with nulls counted as 0; it is
    // wrapped in a lambda, so it runs only if numeroInicial calls it.
    c.sql = QStringLiteral("SELECT MAX(COALESCE(%1, 0)) AS MAIOR").arg(d.numero) + c.sql;
    return c;
}

ConsultaMembro consultaSelecao(const ExecucaoSequencias &execucao, const DefinicaoColuna &d)
{
    ConsultaMembro c = condicoes(execucao, d, true);
    // DISTINCT folds rows that repeat the selected fields. Two addenda of one agreement on one day
    // become one record, so the update keyed on DTLAN and CONVENIO gives both the same number.
    c.sql = QStringLiteral("SELECT ") + (d.distinta ? QStringLiteral("DISTINCT ") : QString()) + d.selecao + c.sql;
    // GROUP BY collapses the rows of one key, as ATUALIZA_BEMEMPENHOEST does to place an asset's
    // row by the MIN of its reversal dates.
    if (!d.agrupamento.isEmpty())
        c.sql += QStringLiteral(" GROUP BY ") + d.agrupamento;
    return c;
}

namespace {

int consultarInteiro(ExecucaoSequencias &e, const ConsultaMembro &c) { return primeiroInteiro(e.conexao(), c.sql, c.parametros); }

// The month's records in numbering order, each with the key its update takes.
std::vector<RegistroParaNumerar> registrosDoMes(ExecucaoSequencias &e, const DefinicaoColuna &d)
{
    const ConsultaMembro c = consultaSelecao(e, d);
    ClientDataSet cds = ClientDataSet::consultar(e.conexao(), c.sql, c.parametros);
    // Sorting is done by the dataset, using the ';'-separated names in ordem. These must be
    // selected names or aliases, such as DATAE for MIN(D.DATAE).
    cds.definirIndice(d.ordem);
    // The key is the first colunasChave selected columns, and their values are read at each record
    // as the cursor moves. Their order must match the placeholders after the number in the update,
    // for example PKEMP then NUMSUB for liquidations.
    std::vector<Campo> chave;
    for (int i = 0; i < d.colunasChave; ++i)
        chave.push_back(cds.campo(i));
    std::vector<RegistroParaNumerar> registros;
    registros.reserve(size_t(cds.quantidadeRegistros()));
    for (cds.primeiro(); !cds.eof(); cds.proximo()) {
        RegistroParaNumerar r;
        for (const Campo &campo : chave)
            r.chave.push_back(campo.valor());
        registros.push_back(std::move(r));
    }
    return registros;
}

} // namespace

Numeracao executarMembroColuna(ExecucaoSequencias &execucao, const DefinicaoColuna &d)
{
    // Whether the gap check runs is decided by fazVerificacaoLacuna, given this definition's
    // lacunaExigeMesDaLista.
    if (fazVerificacaoLacuna(execucao, d.lacunaExigeMesDaLista))
        verificarLacuna(execucao, d.textoLacuna, consultarInteiro(execucao, consultaLacuna(execucao, d)));
    // The start number comes from numeroInicial with the kind's key and the previous maximum,
    // fetched lazily.
    const int inicio = numeroInicial(execucao, d.chave,
                                     [&] { return consultarInteiro(execucao, consultaMaiorAnterior(execucao, d)); });
    // The update is passed as a one-statement list; the records arrive in ordem order and are
    // numbered from inicio.
    return numerarMes(execucao, d.rotulo, {d.atualizacao}, registrosDoMes(execucao, d), inicio, d.chave);
}
