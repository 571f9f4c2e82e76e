#include "data/erros/TrataErros.h"

#include "core/Interacao.h"

#include <QStringList>

#include <exception>
#include <optional>

namespace {

// What a matching rule appends to its message.
enum class Anexo {
    Nada,
    Msg,               // the error text as it came
    MsgMaiusculo,      // the error text upper-cased
    NomeNaPosicao,     // the constraint name found where the sought text starts
    RelatorioBloqueio  // the locked-database report replaces the message
};

struct RegraErro {
    QStringList procurados;  // upper-cased; the rule matches when the text contains any of them
    QString titulo;
    Icone icone;
    QString texto;
    Anexo anexo;
    bool encerra;
};

// The rules, tested independently and in this order: every rule that matches shows its box.
// The sought texts are written as maiusculasAZ leaves them, accented letters in lower case.
const QList<RegraErro> &regras()
{
    static const QString erro = QStringLiteral("Erro");
    static const QList<RegraErro> lista{
        {{QStringLiteral("DEADLOCK")}, QStringLiteral("Atenção"), Icone::Aviso,
         QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema "
                        "entre em contato com seu representante ou suporte técnico, informando o problema "
                        "abaixo.\r\rDescrição do problema: \r"),
         Anexo::Msg, true},
        {{QStringLiteral("VALOR_MENOR_ANULADO")}, erro, Icone::Erro,
         QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                        "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:"),
         Anexo::NomeNaPosicao, false},
        {{QStringLiteral("FK_")}, erro, Icone::Erro,
         QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                        "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:"),
         Anexo::NomeNaPosicao, false},
        {{QStringLiteral("UNIQUE INDEX"), QStringLiteral("PK_")}, erro, Icone::Erro,
         QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                        "cancelada.\r"),
         Anexo::MsgMaiusculo, false},
        {{QStringLiteral("MUST HAVE A VALUE")}, erro, Icone::Erro,
         QStringLiteral("Atenção!!! \r\rCampo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor"), Anexo::Nada,
         false},
        {{QStringLiteral("COLUMN UNKNOWN")}, erro, Icone::Erro,
         QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                        "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                        "Encontrado:"),
         Anexo::MsgMaiusculo, false},
        {{QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"), QStringLiteral("FALHA CATASTRóFICA")},
         erro, Icone::Erro, QString(), Anexo::RelatorioBloqueio, false},
    };
    return lista;
}

const QString textoNenhumaRegra = QStringLiteral("Ocorreram Problemas...\r");

LeitorBloqueioBanco leitorEmUso;

// Index of the first sought text found in `maiusculo`; -1 when none is.
qsizetype posicaoDaRegra(const RegraErro &regra, const QString &maiusculo)
{
    for (const QString &procurado : regra.procurados)
        if (const qsizetype i = maiusculo.indexOf(procurado); i >= 0)
            return i;
    return -1;
}

void mostrar(const QString &titulo, const QString &texto, Icone icone)
{
    interacao().processarMensagensPendentes();
    interacao().mensagem(titulo, texto, icone);
}

// The locked-database report; empty when it could not be made.
std::optional<QString> relatorioBloqueio(const QString &Msg)
{
    try {
        const BloqueioBanco b = leitorEmUso ? leitorEmUso() : lerBloqueioBanco();
        if (b.BLOQBANCO.trimmed() != QLatin1String("S"))
            return Msg;
        return QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                              "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ")
               + b.BLOQNOME + QStringLiteral("\r") + QStringLiteral("Mensagem do usuário: ") + b.BLOQMSG
               + QStringLiteral("\r") + QStringLiteral("\r") + QStringLiteral("Erro:") + Msg;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// The message of a matching rule; empty when the rule could not make it.
std::optional<QString> mensagemDaRegra(const RegraErro &regra, const QString &Msg, qsizetype posicao)
{
    switch (regra.anexo) {
    case Anexo::Nada: return regra.texto;
    case Anexo::Msg: return regra.texto + Msg;
    case Anexo::MsgMaiusculo: return regra.texto + maiusculasAZ(Msg);
    case Anexo::NomeNaPosicao: return regra.texto + Tratar_Erro_RETORNA(Msg, posicao);
    case Anexo::RelatorioBloqueio: return relatorioBloqueio(Msg);
    }
    return std::nullopt;
}

} // namespace

QString maiusculasAZ(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return r;
}

QString Tratar_Erro_RETORNA(const QString &Msg, qsizetype I)
{
    const qsizetype aspas = Msg.indexOf(QLatin1Char('"'), I);
    const qsizetype fim = aspas < 0 ? Msg.size() : aspas + 1;
    return QStringLiteral("\n") + Msg.mid(I, fim - I);
}

// Message 8 closes the list when no rule could say anything, or the locked-database report
// could not be made.
void Tratar_Erro(const QString &Msg)
{
    const QString maiusculo = maiusculasAZ(Msg);
    bool mostrouAlguma = false;
    bool regraFalhou = false;
    for (const RegraErro &regra : regras()) {
        const qsizetype posicao = posicaoDaRegra(regra, maiusculo);
        if (posicao < 0)
            continue;
        if (const std::optional<QString> texto = mensagemDaRegra(regra, Msg, posicao)) {
            mostrar(regra.titulo, *texto, regra.icone);
            mostrouAlguma = true;
        } else {
            regraFalhou = true;
        }
        if (regra.encerra)
            interacao().encerrarAplicacao();
    }
    if (!mostrouAlguma || regraFalhou)
        mostrar(QStringLiteral("Erro"), textoNenhumaRegra + Msg, Icone::Erro);
}

LeitorBloqueioBanco definirLeitorBloqueioBanco(LeitorBloqueioBanco leitor)
{
    LeitorBloqueioBanco anterior = std::move(leitorEmUso);
    leitorEmUso = std::move(leitor);
    return anterior;
}
