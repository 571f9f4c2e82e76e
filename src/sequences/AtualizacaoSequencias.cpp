/*
 * Runs one sequence update for an entity and month. executarAtualizacao fills an
 * ExecucaoSequencias from the request and stops early for an entity without a court code, a locked
 * month or nothing marked. Otherwise it holds a ReservaAtualizacao while the marked members run in
 * one Transacao. Each member adds a ResultadoMembro to the result, and an error sets Erros, which
 * chooses the closing message. The text helpers turn the results and the shipment type into what
 * the screen shows.
 */
#include "sequences/AtualizacaoSequencias.h"

#include "core/Interacao.h"
#include "data/firebird/Transacao.h"
#include "data/modulo/TDM.h"
#include "sequences/AberturaSequencias.h"
#include "sequences/RegistroMembros.h"
#include "sequences/ReservaAtualizacao.h"

namespace {

// Messages without a title of their own carry the program's.
void mensagemSimples(const QString &texto) { interacao().mensagem(QStringLiteral("Varquel 2014"), texto, Icone::Nenhum); }

// Only fim is set; every other field keeps its default.
ResultadoAtualizacao terminada(ResultadoAtualizacao::Fim fim)
{
    ResultadoAtualizacao r;
    r.fim = fim;
    return r;
}

bool algumaMarcada(const PedidoAtualizacao &pedido)
{
    return pedido.estornoTransferenciaMarcado || !pedido.membros.isEmpty();
}

// Runs one member; answers false when it stopped the sequence.
bool executarMembro(ExecucaoSequencias &execucao, const MembroSequencia &membro, ResultadoMembro &resultado)
{
    // The name and box are filled first, so unavailable and failed members also appear in the
    // results.
    resultado.nome = membro.nome;
    resultado.caixa = membro.caixa;
    // An unavailable member is reported and skipped, and returning true lets the following members
    // still run.
    if (!membro.disponivel()) {
        resultado.situacao = ResultadoMembro::Situacao::NaoDisponivel;
        interacao().mensagem(QStringLiteral("Aviso"), textoMembroIndisponivel(membro.caixa), Icone::Informacao);
        return true;
    }
    try {
        resultado.numeracao = membro.executar(execucao);
        // A warning left by the member is moved into its result and cleared, so it cannot carry
        // over to the next member.
        if (!execucao.avisoDoMembro.isEmpty()) {
            resultado.situacao = ResultadoMembro::Situacao::Avisado;
            resultado.mensagem = execucao.avisoDoMembro;
            execucao.avisoDoMembro.clear();
        }
        return true;
    } catch (const Erro &erro) {
        // A failure never reads as success: the closing message becomes the error one.
        execucao.Erros = 1;
        resultado.situacao = ResultadoMembro::Situacao::Interrompido;
        resultado.mensagem = erro.mensagem();
        mensagemSimples(erro.mensagem());
        return false;
    }
}

// Answers false when a member stopped the sequence.
bool executarMembrosEmOrdem(ExecucaoSequencias &execucao, const PedidoAtualizacao &pedido, ResultadoAtualizacao &r)
{
    // Members run in the order of membrosSequencia, not the order of the request; entries with no
    // name are skipped.
    for (const MembroSequencia &membro : membrosSequencia()) {
        if (membro.nome.isEmpty() || !pedido.membros.contains(membro.nome))
            continue;
        // The entry is appended before the run, so a member that throws still has its result.
        r.membros.append(ResultadoMembro());
        if (!executarMembro(execucao, membro, r.membros.last()))
            return false;
    }
    return true;
}

// The whole month is one transaction across the members: the rows, numbers and last numbers of
// every member are committed together when all of them ran, and a member that fails or stops
// (or a killed program) leaves the month of every member as it was before the run.
void executarMembros(ExecucaoSequencias &execucao, const PedidoAtualizacao &pedido, ResultadoAtualizacao &r)
{
    // Returning without confirmar lets the Transacao's destructor undo the month.
    Transacao transacao(execucao.conexao());
    if (!executarMembrosEmOrdem(execucao, pedido, r))
        return;   // the destructor rolls the month back
    try {
        // A failed commit is counted as an error like a failed member.
        transacao.confirmar();
    } catch (const Erro &erro) {
        execucao.Erros = 1;
        mensagemSimples(erro.mensagem());
    }
}

void mensagemFinal(ResultadoAtualizacao &r)
{
    // Only Erros of 0 counts as success; for example, Erros = 1 gives the error message and icon.
    const bool ok = r.Erros < 1;
    r.mensagemFinal = ok ? QStringLiteral("Atualização de Códigos Realizada com Sucesso")
                         : QStringLiteral("Ocorreu erro na atualização de sequencias");
    interacao().mensagem(QStringLiteral("OK"), r.mensagemFinal, ok ? Icone::Informacao : Icone::Erro);
}

} // namespace

QString mesDaRemessa(TipoRemessa remessa)
{
    switch (remessa) {
    // Opening maps to month "01", closing to "12", and monthly to an empty string.
    case TipoRemessa::Abertura: return QStringLiteral("01");
    case TipoRemessa::Encerramento: return QStringLiteral("12");
    case TipoRemessa::Mensal: break;
    }
    return {};
}

QString textoResultado(const ResultadoMembro &r)
{
    switch (r.situacao) {
    case ResultadoMembro::Situacao::NaoDisponivel: return QStringLiteral("não disponível nesta versão");
    case ResultadoMembro::Situacao::Interrompido: return QStringLiteral("interrompido: ") + r.mensagem;
    case ResultadoMembro::Situacao::Avisado: return QStringLiteral("não executado: ") + r.mensagem;
    case ResultadoMembro::Situacao::Numerado: break;
    }
    // A numbered member with 0 rows reads "nenhum registro no mês". A first number of 0 shows only
    // the count; otherwise the count is followed by the first and last numbers.
    if (r.numeracao.registros == 0)
        return QStringLiteral("nenhum registro no mês");
    if (r.numeracao.primeiro == 0)
        return QStringLiteral("%1 registro(s)").arg(r.numeracao.registros);
    return QStringLiteral("%1 registro(s), números %2 a %3")
        .arg(r.numeracao.registros)
        .arg(r.numeracao.primeiro)
        .arg(r.numeracao.ultimo());
}

QString textoMembroIndisponivel(const QString &caixa)
{
    return caixa + QStringLiteral(": atualização ainda não disponível nesta versão do programa.");
}

ResultadoAtualizacao executarAtualizacao(const PedidoAtualizacao &pedido, const QString &mexer)
{
    ExecucaoSequencias execucao(DM().Conexao);
    execucao.MEXER = mexer;
    // Only the first two characters of the month and the first three of the entity are used.
    execucao.MES1 = pedido.mes.left(2);
    execucao.mesNaLista = pedido.mesNaLista;
    execucao.remessa = pedido.remessa;
    const QString numero = pedido.entidade.left(3);
    execucao.TIPO_IDPESSOA = tipoDaEntidade(numero);
    execucao.IDPESSOA = IDPESSOA_RETORNAR(numero);
    // The checks run in this order: court code, month lock, then at least one marked option. Each
    // refusal returns before anything is reserved or written.
    if (execucao.IDPESSOA.isEmpty()) {
        mensagemSimples(QStringLiteral("Entidade não possui Código do Órgão do TCE cadastrado no sistema"));
        return terminada(ResultadoAtualizacao::Fim::EntidadeSemCodigo);
    }
    // A true answer from TRAVA_ENTIDADE means the month is locked, and the run stops.
    if (DM().TRAVA_ENTIDADE(execucao.IDPESSOA, execucao.MES1, execucao.MEXER))
        return terminada(ResultadoAtualizacao::Fim::MesTravado);
    if (!algumaMarcada(pedido)) {
        mensagemSimples(QStringLiteral("Selecione pelo menos uma das Opções!"));
        return terminada(ResultadoAtualizacao::Fim::NadaMarcado);
    }
    ResultadoAtualizacao r;
    try {
        // Held until the members' transaction has committed or rolled back.
        const ReservaAtualizacao reserva(execucao, numero);
        executarMembros(execucao, pedido, r);
    } catch (const AtualizacaoEmAndamento &recusa) {
        // A refusal ends the run as OutraEstacao, without the closing message.
        interacao().mensagem(QStringLiteral("Aviso"), recusa.mensagem(), Icone::Aviso);
        return terminada(ResultadoAtualizacao::Fim::OutraEstacao);
    }
    // Errors and the SQL memo are copied after the members have run, so mensagemFinal sees any
    // failure.
    r.Erros = execucao.Erros;
    r.memoSql = execucao.memoSql;
    mensagemFinal(r);
    return r;
}
