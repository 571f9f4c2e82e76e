/*
 * Turns a short location code and the VORN section's settings into a path. prepararContexto first
 * folds the settings into a Contexto, with the fallbacks between related keys applied. One of two
 * ordered rule tables is then chosen: the server table when Servidor is set, the local table
 * otherwise. The first rule whose code matches supplies two function pointers: one builds the
 * path, the other, when not null, builds a workstation folder. montarCaminhoDB only computes,
 * CaminhoDB also creates that folder, and the one-argument CaminhoDB reads VORN.INI again on every
 * call.
 */
#include "core/config/CaminhoDB.h"

#include "core/config/ArquivoIni.h"
#include "core/config/VornIni.h"

#include <QDir>
#include <span>

namespace {

// Section name given to every key read in ConfiguracaoVorn::de.
const QString SECAO_VORN = QStringLiteral("VORN");

// Everything a rule needs, with the defaults between settings already applied.
struct Contexto {
    QString codigo; // upper case
    // The "T" fields are the TABDEF variants and the "V8" fields are the same paths cut by
    // cortarVorn8; cam is the data folder as the server sees it, dir as this workstation sees it.
    QString ano, ser, serT, cam, dir, camT, dirT;
    QString camV8, dirV8, dirTV8;
    QChar ws; // workstation separator
    QChar bs; // server separator

    // The year minus n, written without leading zeros.
    QString anoMenos(int n) const
    {
        // Thrown only when a rule actually needs an earlier year, so codes such as "B" still work
        // with an empty Ano; with Ano "2014" and n 2 the result is "2012".
        bool ok = false;
        const int valor = ano.toInt(&ok);
        if (!ok)
            throw Erro(QStringLiteral("Ano inválido no VORN.INI: ") + ano);
        return QString::number(valor - n);
    }

    // The number after the code's first two letters ("DA2" -> 2), 1 when there is none.
    int nDoCodigo() const
    {
        // "DA" leaves an empty remainder, so n is 1; "DA3" gives 3; "DAX" fails toInt and raises
        // Erro; "BA0" gives 0, the current year.
        const QString resto = codigo.mid(2);
        bool ok = resto.isEmpty();
        const int n = ok ? 1 : resto.toInt(&ok);
        if (!ok)
            throw Erro(QStringLiteral("Código de local inválido: ") + codigo);
        return n;
    }
};

Contexto prepararContexto(const QString &Tipo, const ConfiguracaoVorn &cfg, QChar separadorEstacao)
{
    Contexto c;
    // Upper case so that "ba2" matches the rule "BA" like "BA2" does.
    c.codigo = Tipo.toUpper();
    c.ano = cfg.ano;
    c.ser = cfg.servidor;
    c.cam = cfg.caminhoBaseDados;
    c.dir = cfg.diretorioServidor;
    // Only this fallback treats a value of blanks as empty; the two below fall back only on an
    // exactly empty value.
    c.dirT = cfg.diretorioServidorTabdef.trimmed().isEmpty() ? c.dir : cfg.diretorioServidorTabdef;
    c.camV8 = cortarVorn8(c.cam);
    c.dirV8 = cortarVorn8(c.dir);
    c.dirTV8 = cortarVorn8(c.dirT);
    // With no Caminho_Base_Dados_TABDEF, the database path cut after VORN_8 is used:
    // "\\srv\vorn_8\cidades\x\" gives "\\srv\VORN_8", and srvTB then adds "\TABDEF\".
    c.camT = cfg.caminhoBaseDadosTabdef.isEmpty() ? c.camV8 : cfg.caminhoBaseDadosTabdef;
    c.serT = cfg.servidorTabdef.isEmpty() ? c.ser : cfg.servidorTabdef;
    c.ws = separadorEstacao;
    // The comparison is case-sensitive: only exactly "LINUX" gives "/", and any other value,
    // "linux" included, gives "\".
    c.bs = cfg.soServidor == QStringLiteral("LINUX") ? QChar(u'/') : QChar(u'\\');
    return c;
}

// base + "ARQ" + year + separator: the folder of one fiscal year.
QString pastaAno(const QString &base, const QString &ano, QChar sep)
{
    // No separator is added between base and "ARQ", so base must already end in one: "/srv/vorn/",
    // "2014", '/' gives "/srv/vorn/ARQ2014/".
    return base + QStringLiteral("ARQ") + ano + sep;
}

QString noServidor(const QString &servidor, const QString &caminho)
{
    // The "host:path" form a connection opens, as in "srv:/srv/vorn/ARQ2014/".
    return servidor + u':' + caminho;
}

QString comSeparadorFinal(const QString &base, QChar sep)
{
    // Adds the separator only when it is missing, so "X\" and "X" both become "X\".
    return base.endsWith(sep) ? base : base + sep;
}

// base + sep + nome + sep, without doubling the separator base already ends in.
QString subpasta(const QString &base, const QString &nome, QChar sep)
{
    return comSeparadorFinal(base, sep) + nome + sep;
}

using Construtor = QString (*)(const Contexto &);

// One row of a rule table: which codes it answers to, the path builder and the optional folder
// builder.
struct Regra {
    const char *codigo;
    bool prefixo;          // matches every code that begins with `codigo`
    Construtor caminho;
    Construtor pastaACriar; // nullptr: no folder is made
};

// A rule with an empty code and prefixo true matches every code, which is how the last row of each
// table catches the rest.
bool atende(const Regra &regra, const QString &codigo)
{
    const QString esperado = QLatin1String(regra.codigo);
    return regra.prefixo ? codigo.startsWith(esperado) : codigo == esperado;
}

// Server mode: database paths as the server sees them (Cam, separator bs, "host:" in front
// of the ones a connection opens); working folders as this workstation sees them (Dir, ws).
QString srvD(const Contexto &c) { return pastaAno(c.dir, c.ano, c.ws); }
// Server-side year folder with the host in front, for example "srv:/srv/vorn/ARQ2014/" when
// SO_Servidor is LINUX.
QString srvB(const Contexto &c) { return noServidor(c.ser, pastaAno(c.cam, c.ano, c.bs)); }
// "DA2" with Ano 2014 gives this workstation's ARQ2012 folder; DA and BA read their year offset
// from the code itself.
QString srvDA(const Contexto &c) { return pastaAno(c.dir, c.anoMenos(c.nDoCodigo()), c.ws); }
QString srvBA(const Contexto &c) { return noServidor(c.ser, pastaAno(c.cam, c.anoMenos(c.nDoCodigo()), c.bs)); }
QString srvB2A(const Contexto &c) { return noServidor(c.ser, pastaAno(c.cam, c.anoMenos(2), c.bs)); }
QString srvB3A(const Contexto &c) { return noServidor(c.ser, pastaAno(c.cam, c.anoMenos(3), c.bs)); }
QString srvB4A(const Contexto &c) { return noServidor(c.ser, pastaAno(c.cam, c.anoMenos(4), c.bs)); }
// TD and TB both go through the VORN_8-cut paths, so the TABDEF folder sits directly under VORN_8
// on either side.
QString srvTD(const Contexto &c) { return subpasta(c.dirTV8, QStringLiteral("TABDEF"), c.ws); }
QString srvTB(const Contexto &c) { return noServidor(c.serT, subpasta(c.camT, QStringLiteral("TABDEF"), c.bs)); }
// No host prefix: BK, BKA and the TEMP/BCK paths built on them are folder paths on the server, not
// connection strings.
QString srvBK(const Contexto &c) { return pastaAno(c.cam, c.ano, c.bs); }
QString srvBKA(const Contexto &c) { return pastaAno(c.cam, c.anoMenos(1), c.bs); }
// Shared by "BKT" and "TPB"; for TPB the folder created is the workstation's TEMP (estTemp), the
// same place seen from this side.
QString srvTemp(const Contexto &c) { return srvBK(c) + QStringLiteral("TEMP") + c.bs; }
QString srvBck(const Contexto &c) { return srvBK(c) + QStringLiteral("BCK") + c.bs; }
QString estBck(const Contexto &c) { return srvD(c) + QStringLiteral("BCK") + c.ws; }
QString estTemp(const Contexto &c) { return srvD(c) + QStringLiteral("TEMP") + c.ws; }
QString estExporta(const Contexto &c) { return srvD(c) + QStringLiteral("EXPORTA") + c.ws; }
QString estImporta(const Contexto &c) { return srvD(c) + QStringLiteral("IMPORTA") + c.ws; }
// RTM sits under Diretorio_Servidor itself, not under a year folder.
QString estRtm(const Contexto &c) { return c.dir + QStringLiteral("RTM") + c.ws; }
QString srvAP(const Contexto &c) { return c.dir; }
QString srvEXE(const Contexto &c) { return comSeparadorFinal(c.dirV8, c.ws); }
// In server mode an unknown code yields an empty path and creates nothing.
QString vazio(const Contexto &) { return {}; }

// The first rule whose code matches decides; the last one takes every other code.
const Regra REGRAS_SERVIDOR[] = {
    {"D", false, srvD, nullptr},
    {"B", false, srvB, nullptr},
    {"DA", true, srvDA, nullptr},
    {"BA", true, srvBA, nullptr},
    {"B2A", true, srvB2A, nullptr},
    {"B3A", true, srvB3A, nullptr},
    {"B4A", true, srvB4A, nullptr},
    {"TD", false, srvTD, nullptr},
    {"TB", false, srvTB, nullptr},
    {"BK", false, srvBK, nullptr},
    {"BKA", false, srvBKA, nullptr},
    {"BKT", false, srvTemp, nullptr},
    {"BKAD", false, estBck, estBck},
    {"BKAB", false, srvBck, estBck},
    {"AP", false, srvAP, nullptr},
    {"TPD", false, estTemp, estTemp},
    {"TPB", false, srvTemp, estTemp},
    {"DE", false, estExporta, estExporta},
    {"DI", false, estImporta, estImporta},
    {"RTM", false, estRtm, estRtm},
    {"EXE", false, srvEXE, nullptr},
    {"", true, vazio, nullptr},
};

// Local mode: the databases are files of this workstation, so every path is built on
// Caminho_Base_Dados with the workstation separator.
QString locAno(const Contexto &c) { return pastaAno(c.cam, c.ano, c.ws); }
// Local counterpart of srvDA/srvBA: the year offset comes from the code, with the same Erro on a
// bad number.
QString locAnoN(const Contexto &c) { return pastaAno(c.cam, c.anoMenos(c.nDoCodigo()), c.ws); }
QString locAno2(const Contexto &c) { return pastaAno(c.cam, c.anoMenos(2), c.ws); }
QString locAno3(const Contexto &c) { return pastaAno(c.cam, c.anoMenos(3), c.ws); }
QString locAno4(const Contexto &c) { return pastaAno(c.cam, c.anoMenos(4), c.ws); }
QString locAP(const Contexto &c) { return c.cam; }
QString locBck(const Contexto &c) { return locAno(c) + QStringLiteral("BCK") + c.ws; }
QString locTemp(const Contexto &c) { return locAno(c) + QStringLiteral("TEMP") + c.ws; }
QString locExporta(const Contexto &c) { return locAno(c) + QStringLiteral("EXPORTA") + c.ws; }
QString locImporta(const Contexto &c) { return locAno(c) + QStringLiteral("IMPORTA") + c.ws; }
QString locRtm(const Contexto &c) { return c.cam + QStringLiteral("RTM") + c.ws; }
QString locEXE(const Contexto &c) { return comSeparadorFinal(c.camV8, c.ws); }
// Catch-all of the local table: TD, TB and unknown codes all get the TABDEF folder under VORN_8.
QString locTabdef(const Contexto &c) { return subpasta(c.camV8, QStringLiteral("TABDEF"), c.ws); }

// Order decides: exact codes are listed so that none is taken by an earlier prefix rule, and B, D
// and BK all give the same year folder because no host is involved.
const Regra REGRAS_LOCAL[] = {
    {"B", false, locAno, nullptr},
    {"D", false, locAno, nullptr},
    {"BK", false, locAno, nullptr},
    {"BA", true, locAnoN, nullptr},
    {"DA", true, locAnoN, nullptr},
    {"B2A", true, locAno2, nullptr},
    {"B3A", true, locAno3, nullptr},
    {"B4A", true, locAno4, nullptr},
    {"AP", false, locAP, nullptr},
    {"BKAD", false, locBck, locBck},
    {"BKAB", false, locBck, locBck},
    {"TPB", false, locTemp, locTemp},
    {"TPD", false, locTemp, locTemp},
    {"DE", false, locExporta, locExporta},
    {"DI", false, locImporta, locImporta},
    {"RTM", false, locRtm, locRtm},
    {"EXE", false, locEXE, nullptr},
    {"", true, locTabdef, nullptr}, // "TD", "TB" and every other code
};

// Linear scan in table order; both tables end with a catch-all, so back() is returned only for a
// table without one.
const Regra &regraDoCodigo(std::span<const Regra> regras, const QString &codigo)
{
    for (const Regra &regra : regras) {
        if (atende(regra, codigo))
            return regra;
    }
    return regras.back();
}

} // namespace

// Only SO_Servidor has a default; every other missing key reads as an empty string, and ArquivoIni
// already trims values.
ConfiguracaoVorn ConfiguracaoVorn::de(const ArquivoIni &ini)
{
    const auto ler = [&](const char *chave, const QString &padrao = {}) {
        return ini.ler(SECAO_VORN, QLatin1String(chave), padrao);
    };
    ConfiguracaoVorn cfg;
    cfg.ano = ler("Ano");
    cfg.servidor = ler("Servidor");
    cfg.servidorTabdef = ler("ServidorTABDEF");
    cfg.soServidor = ler("SO_Servidor", QStringLiteral("WINDOWS"));
    cfg.caminhoBaseDados = ler("Caminho_Base_Dados");
    cfg.diretorioServidor = ler("Diretorio_Servidor");
    cfg.caminhoBaseDadosTabdef = ler("Caminho_Base_Dados_TABDEF");
    cfg.diretorioServidorTabdef = ler("Diretorio_Servidor_TABDEF");
    return cfg;
}

ConfiguracaoVorn lerConfiguracaoVorn()
{
    // Loads the file on each call, so a change made by the other product is seen at once.
    return ConfiguracaoVorn::de(ArquivoIni::carregar(caminhoVornIni()));
}

LocalCaminhoDB montarCaminhoDB(const QString &Tipo, const ConfiguracaoVorn &cfg, QChar separadorEstacao)
{
    const Contexto c = prepararContexto(Tipo, cfg, separadorEstacao);
    // Because values come trimmed, a Servidor of only blanks also selects local mode.
    const std::span<const Regra> regras = c.ser.isEmpty() ? std::span<const Regra>(REGRAS_LOCAL)
                                                          : std::span<const Regra>(REGRAS_SERVIDOR);
    const Regra &regra = regraDoCodigo(regras, c.codigo);
    // A null folder builder becomes an empty pastaACriar, which CaminhoDB reads as "make nothing".
    return {regra.caminho(c), regra.pastaACriar ? regra.pastaACriar(c) : QString()};
}

QString CaminhoDB(const QString &Tipo, const ConfiguracaoVorn &cfg, QChar separadorEstacao)
{
    const LocalCaminhoDB local = montarCaminhoDB(Tipo, cfg, separadorEstacao);
    // mkpath creates every missing parent and succeeds when the folder already exists; the folder
    // is made before the path is returned.
    if (!local.pastaACriar.isEmpty() && !QDir().mkpath(local.pastaACriar))
        throw Erro(QStringLiteral("Não é possível criar o diretório: ") + local.pastaACriar);
    return local.caminho;
}

QString CaminhoDB(const QString &Tipo)
{
    // QDir::separator() is "\" on Windows and "/" elsewhere, which decides the ws of every
    // workstation path.
    return CaminhoDB(Tipo, lerConfiguracaoVorn(), QDir::separator());
}

QString chavesDoCaminhoDB()
{
    // Resolves the file path once and uses it for both the settings and the message, so the folder
    // named is the one actually read.
    const QString ini = caminhoVornIni();
    const ConfiguracaoVorn cfg = ConfiguracaoVorn::de(ArquivoIni::carregar(ini));
    // Blank values are reported with a word ("vazio") instead of empty parentheses.
    const auto valor = [](const QString &v, const QString &seVazio) {
        return QStringLiteral(" (%1)").arg(v.trimmed().isEmpty() ? seVazio : v);
    };
    return QStringLiteral("chaves Ano") + valor(cfg.ano, QStringLiteral("vazio")) + QStringLiteral(", Servidor")
           + valor(cfg.servidor, QStringLiteral("vazio: modo local")) + QStringLiteral(" e Caminho_Base_Dados")
           + valor(cfg.caminhoBaseDados, QStringLiteral("vazio")) + QStringLiteral(" da seção [VORN] do VORN.INI em ")
           + QDir::toNativeSeparators(ini);
}

// Scans each starting position, comparing a six-character window in upper case; "/mnt/Vorn_8/x/"
// becomes "/mnt/VORN_8", with no trailing separator, which is why the callers add one through
// subpasta or comSeparadorFinal.
QString cortarVorn8(const QString &caminho)
{
    const QString marca = QStringLiteral("VORN_8");
    for (qsizetype i = 0; i + marca.size() <= caminho.size(); ++i) {
        if (caminho.mid(i, marca.size()).toUpper() == marca)
            return caminho.left(i) + marca;
    }
    return caminho;
}
