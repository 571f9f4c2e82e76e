/*
 * Reads and writes the output-folder choice in VORN.INI, and builds the automatic month folder
 * from the data module. LOADPARAMS and SAVEPARAMS touch PASTACAMINHO only when the folder is not
 * automatic, so a stored path survives a switch to automatic and back. GETPASTA makes sure the
 * connection is up before reading VarLocalServidor, and leaves its result in VarLocalArquivos as
 * well as returning it.
 */
#include "generator/execucao/PastaSaida.h"

#include "core/config/VornIni.h"
#include "data/modulo/TDM.h"

#include <QDir>

namespace {

const QString secao = QStringLiteral("VARQUEL2013");

QString comSeparador(const QString &pasta)
{
    // Either separator is accepted, so a path that already ends in '/' does not get a second
    // separator appended.
    return pasta.endsWith(QDir::separator()) || pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QDir::separator();
}

} // namespace

ParametrosPasta LOADPARAMS()
{
    ParametrosPasta p;
    // The default is "S", so a missing key means automatic; any stored value other than "S" means
    // the user's folder.
    p.automatica = lerVornIni(secao, QStringLiteral("PASTAAUTOMATICA"), QStringLiteral("S")) == QLatin1String("S");
    if (!p.automatica)
        p.caminho = lerVornIni(secao, QStringLiteral("PASTACAMINHO"));
    return p;
}

void SAVEPARAMS(const ParametrosPasta &p)
{
    gravarVornIni(secao, QStringLiteral("PASTAAUTOMATICA"), p.automatica ? QStringLiteral("S") : QStringLiteral("N"));
    if (!p.automatica)
        gravarVornIni(secao, QStringLiteral("PASTACAMINHO"), p.caminho);
}

QString GETPASTA(const QString &empresa, const QString &Mexer, const QString &mes, bool criar)
{
    TDM &dm = DM();
    dm.Conexao.garantirConexao();  // the base folder is known once the year's database is open
    const QString base = comSeparador(dm.VarLocalServidor);
    const QString entidade = base + empresa;
    QDir().mkdir(base);
    QDir().mkdir(entidade);
    // The year is zero-padded to four digits: "2014" stays as it is, "14" becomes "0014", and
    // non-numeric text becomes "0000".
    const QString ano = QStringLiteral("%1").arg(Mexer.trimmed().toInt(), 4, 10, QLatin1Char('0'));
    // Year and month are joined with no separator between them, so 2014 and "03" give the folder
    // 201403.
    const QString mesAno = comSeparador(entidade + QDir::separator() + ano + mes);
    dm.VarLocalArquivos = mesAno;
    if (criar)
        QDir().mkdir(mesAno);
    return mesAno;
}
