/*
 * Reads and writes the diary lock date in CADCLI.TRAVADIARIO, turns it into a screen label, and
 * decides what a change needs. Setting a first lock or moving it later asks only for confirmation.
 * Removing it, or moving it to the same or an earlier date, needs a key: either the installation's
 * master key from the ini, or a six-digit reply derived by HMAC-SHA256 from a random challenge and
 * the day. confirmarTrava links these steps and writes only when the step is allowed.
 */
#include "sequences/Trava.h"

#include "core/Interacao.h"
#include "core/config/VornIni.h"
#include "data/dataset/ClientDataSet.h"
#include "data/firebird/Transacao.h"
#include "data/format/Funcoes.h"
#include "data/modulo/TDM.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

// mesDaTrava reads the month from positions 3 and 4 of this format.
const QString formatoData = QStringLiteral("dd/MM/yyyy");

const char *const rotulosMes[] = {"01 - Janeiro", "02 - Fevereiro", "03 - Março",   "04 - Abril",
                                  "05 - Maio",    "06 - Junho",     "07 - Julho",   "08 - Agosto",
                                  "09 - Setembro", "10 - Outubro",  "11 - Novembro", "12 - Dezembro"};

QString chaveMestra() { return lerVornIni(QStringLiteral("VARQUEL2013"), QStringLiteral("CHAVE_TRAVA"), QStringLiteral("TOLMAR")); }

void avisar(const QString &texto, Icone icone) { interacao().mensagem(QStringLiteral("Aviso"), texto, icone); }

bool perguntarTrava(const QString &novaData)
{
    return interacao().perguntaSimNao(QStringLiteral("Aviso"),
                                      QStringLiteral("Deseja realmente travar a geração de sequências até a data ") + novaData,
                                      Icone::Pergunta);
}

bool liberar(int desafio, const PedidoChave &pedirChave, const QDate &hoje)
{
    const std::optional<QString> chave = pedirChave(desafio);
    if (!chave)
        return false;
    if (chaveLiberaTrava(*chave, desafio, hoje))
        return true;
    interacao().mensagem(QStringLiteral("Aviso"), QStringLiteral("Chave Inválida!!!"), Icone::Erro);
    return false;
}

} // namespace

QString lerTravaDiario()
{
    const ClientDataSet cds = ClientDataSet::consultar(DM().Conexao, QStringLiteral("SELECT TRAVADIARIO FROM CADCLI"));
    const QDate data = cds.campo(0).comoData();
    // A NULL or invalid date gives an empty string, which mesDaTrava reads as no lock.
    return data.isValid() ? data.toString(formatoData) : QString();
}

int mesDaTrava(const QString &dataTrava)
{
    // "/  /" is the text of an empty masked date field.
    if (dataTrava.trimmed().isEmpty() || dataTrava == QLatin1String("/  /"))
        return 0;
    // The two characters after "dd/" are the month; a date in March gives 3, and non-digit text
    // gives 0.
    return dataTrava.mid(3, 2).toInt();
}

QString rotuloTrava(const QString &dataTrava)
{
    const int mes = mesDaTrava(dataTrava);
    // Out-of-range months, including 0 for no lock, show the label for an unused lock.
    if (mes < 1 || mes > 12)
        return QStringLiteral("Trava não Utilizada.");
    return QStringLiteral("Travado até: ") + QString::fromUtf8(rotulosMes[mes - 1]);
}

QString novaDataTrava(int mes, const QString &mexer)
{
    if (mes < 1 || mes > 12)
        return {};
    // The month is zero-padded to two digits, so 3 becomes "03"; the day comes from PegaDia for
    // that month and year.
    const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    return PegaDia(mm, mexer.toInt()) + QLatin1Char('/') + mm + QLatin1Char('/') + mexer;
}

// QRandomGenerator's bounded(999999) gives a value from 0 to 999998.
int sortearDesafio() { return int(QRandomGenerator::global()->bounded(999999)); }

// The response is a keyed digest of the challenge and the day, keyed by the installation's
// master key, so that the support computes it with the key it keeps; six digits.
QString respostaLiberacao(int desafio, const QDate &dia)
{
    // The signed message is the challenge in decimal, '|', and the day as ddMMyyyy.
    const QByteArray mensagem = QByteArray::number(desafio) + '|' + dia.toString(QStringLiteral("ddMMyyyy")).toLatin1();
    const QByteArray digest =
        QMessageAuthenticationCode::hash(mensagem, chaveMestra().toUtf8(), QCryptographicHash::Sha256);
    // The first four digest bytes are read big-endian as a 32-bit value.
    const quint32 valor = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16)
                          | (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    // Reduced modulo 1000000 and zero-padded, so 4294967295 becomes "967295" and 42 becomes
    // "000042".
    return QStringLiteral("%1").arg(valor % 1000000u, 6, 10, QLatin1Char('0'));
}

bool chaveLiberaTrava(const QString &chave, int desafio, const QDate &dia)
{
    // An empty entry is refused before any comparison.
    return !chave.isEmpty() && (chave == chaveMestra() || chave == respostaLiberacao(desafio, dia));
}

PassoTrava passoParaTrava(const QString &atual, const QString &nova)
{
    // With no current lock, an empty new date means there is nothing to do.
    if (mesDaTrava(atual) == 0)
        return nova.isEmpty() ? PassoTrava::Nenhum : PassoTrava::Confirmar;
    if (nova.isEmpty())
        return PassoTrava::Liberar;
    const QDate de = QDate::fromString(atual, formatoData), para = QDate::fromString(nova, formatoData);
    // Only a strictly later date needs just confirmation; an equal date counts as Liberar and
    // needs a key.
    return de < para ? PassoTrava::Confirmar : PassoTrava::Liberar;
}

bool confirmarTrava(int mes, const QString &mexer, const PedidoChave &pedirChave, const QDate &hoje)
{
    const QString nova = novaDataTrava(mes, mexer);
    // The challenge is drawn even when the step turns out not to need a key.
    const int desafio = sortearDesafio();
    bool permitido = false;
    switch (passoParaTrava(lerTravaDiario(), nova)) {
    case PassoTrava::Nenhum: return false;
    case PassoTrava::Confirmar: permitido = perguntarTrava(nova); break;
    case PassoTrava::Liberar: permitido = liberar(desafio, pedirChave, hoje); break;
    }
    // Short-circuit: the write happens only when the step was allowed.
    return permitido && gravarTrava(nova);
}

bool gravarTrava(const QString &novaData)
{
    // An empty new date writes NULL, which clears the lock.
    const Valor data = novaData.isEmpty() ? Valor() : Valor(QDate::fromString(novaData, formatoData));
    try {
        Transacao transacao(DM().Conexao);
        DM().Conexao.executar(QStringLiteral("UPDATE CADCLI SET TRAVADIARIO = ?"), {data});
        transacao.confirmar();
    } catch (const Erro &) {
        avisar(QStringLiteral("Erro ao tentar gravar"), Icone::Erro);
        return false;
    }
    avisar(QStringLiteral("Salvo com Sucesso"), Icone::Informacao);
    return true;
}
