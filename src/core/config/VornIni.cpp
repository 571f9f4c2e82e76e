/*
 * Locates the VORN.INI this user should read and reads or writes it. camIniUsuario picks the
 * folder: the program folder, or a per-user copy under APPDATA when the program's own VORN.INI
 * sets TERMINAL_SERVICES=S. arquivoNaPasta then finds the file there whatever the case of its
 * name. Every public function resolves the path again, and exigirVornIni turns a missing file into
 * a message saying where it should go.
 */
#include "core/config/VornIni.h"

#include "core/Erro.h"
#include "core/config/Ambiente.h"
#include "core/config/ArquivoIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString NOME_VORN_INI = QStringLiteral("VORN.INI");

// APPDATA + Morvane + VORN_8, with the separator the value itself uses (this workstation's
// own when it has none); empty when APPDATA is not set.
QString pastaDoUsuario()
{
    // APPDATA unset or blank gives no per-user folder, and camIniUsuario then stays with the
    // program folder.
    const QString appData = GetEnvVarValue(QStringLiteral("APPDATA"));
    if (appData.trimmed().isEmpty())
        return {};
    const QChar separador = appData.contains(u'/') ? QChar(u'/') : QDir::separator();
    return appData + separador + QStringLiteral("Morvane") + separador + QStringLiteral("VORN_8") + separador;
}

bool modoTerminalServer(const QString &pastaProg)
{
    const ArquivoIni ini = ArquivoIni::carregar(arquivoNaPasta(pastaProg, NOME_VORN_INI));
    // The switch is read from the program folder's file, never from a user copy; only "S" after
    // trimming turns it on, and the default is "N".
    return ini.ler(QStringLiteral("VORN"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
        == QStringLiteral("S");
}

bool existeNaPasta(const QString &pasta, const QString &nome)
{
    return QFileInfo(arquivoNaPasta(pasta, nome)).isFile();
}

// The user's copy, made once; an existing file is never overwritten.
void copiarParaUsuario(const QString &pastaProg, const QString &pastaUsuario, const QString &arqIni)
{
    // A failed mkpath or copy is silent; camIniUsuario checks afterwards whether the copy exists.
    if (existeNaPasta(pastaUsuario, arqIni) || !QDir().mkpath(pastaUsuario))
        return;
    QFile::copy(arquivoNaPasta(pastaProg, arqIni), pastaUsuario + arqIni);
}

} // namespace

QString camIniUsuario(const QString &arqIni)
{
    const QString pastaProg = pastaPrograma();
    const QString pastaUsuario = pastaDoUsuario();
    if (pastaUsuario.isEmpty() || !modoTerminalServer(pastaProg))
        return pastaProg;
    copiarParaUsuario(pastaProg, pastaUsuario, arqIni);
    // Falls back to the program folder when no user copy could be made.
    return existeNaPasta(pastaUsuario, arqIni) ? pastaUsuario : pastaProg;
}

QString arquivoNaPasta(const QString &pasta, const QString &nome)
{
    // The exact name is tried first, so the folder is listed only when the case differs.
    if (QFileInfo(pasta + nome).isFile())
        return pasta + nome;
    // Every file compared by hand: a name filter would read "[" or "*" in the name as a pattern.
    const QStringList arquivos = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &achado : arquivos) {
        if (achado.compare(nome, Qt::CaseInsensitive) == 0)
            return pasta + achado;
    }
    // When nothing matches, the name as given is returned, so gravarVornIni can create the file
    // there.
    return pasta + nome;
}

QString caminhoVornIni()
{
    return arquivoNaPasta(camIniUsuario(NOME_VORN_INI), NOME_VORN_INI);
}

QString lerVornIni(const QString &secao, const QString &chave, const QString &padrao)
{
    return ArquivoIni::carregar(caminhoVornIni()).ler(secao, chave, padrao);
}

void exigirVornIni()
{
    const QString caminho = caminhoVornIni();
    if (QFileInfo(caminho).isFile())
        return;
    // With VARQUEL_HOME set, the message names that folder rather than the installed locations.
    const bool pelaVariavel = !GetEnvVarValue(QStringLiteral("VARQUEL_HOME")).isEmpty();
    if (!pelaVariavel && programaInstalado()) {
        QStringList pastas;
        for (const QString &pasta : pastasConfiguracaoInstalada())
            pastas << QDir::toNativeSeparators(QDir::cleanPath(pasta));
        // value() yields an empty string when fewer than two installed folders are known.
        throw Erro(QStringLiteral("O arquivo de configuração VORN.INI não foi encontrado em %1 nem em %2.\r"
                                  "Copie o VORN.INI do sistema VORN para %1 (só para este usuário) ou para %2 "
                                  "(para todos os usuários deste computador), ou defina a variável de ambiente "
                                  "VARQUEL_HOME com a pasta onde ele está.")
                       .arg(pastas.value(0), pastas.value(1)));
    }
    throw Erro(QStringLiteral("O arquivo de configuração VORN.INI não foi encontrado em %1 (%2).\r"
                              "Copie para essa pasta o VORN.INI do sistema VORN, ou defina a variável de ambiente "
                              "VARQUEL_HOME com a pasta onde ele está.")
                   .arg(QDir::toNativeSeparators(QFileInfo(caminho).absolutePath()),
                        pelaVariavel ? QStringLiteral("a pasta indicada pela variável de ambiente VARQUEL_HOME")
                                     : QStringLiteral("a pasta do programa")));
}

void gravarVornIni(const QString &secao, const QString &chave, const QString &valor)
{
    const QString caminho = caminhoVornIni();
    // A missing file loads as empty, so gravar adds the section and key and salvar creates the
    // file.
    ArquivoIni ini = ArquivoIni::carregar(caminho);
    ini.gravar(secao, chave, valor);
    ini.salvar(caminho);
}
