#pragma once
// Test helpers for the configuration tests: environment variables set for one test and
// restored afterwards, and small file helpers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Sets environment variables for the life of the object; restores (or removes) them after.
class AmbienteTemporario {
public:
    ~AmbienteTemporario()
    {
        for (auto it = anteriores.rbegin(); it != anteriores.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }

    void definir(const char *nome, const QString &valor)
    {
        guardar(nome);
        qputenv(nome, valor.toLocal8Bit());
    }

    void remover(const char *nome)
    {
        guardar(nome);
        qunsetenv(nome);
    }

private:
    void guardar(const char *nome)
    {
        anteriores.append({nome, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt});
    }

    QList<std::pair<QByteArray, std::optional<QByteArray>>> anteriores;
};

inline void escreverArquivo(const QString &caminho, const QByteArray &conteudo)
{
    QDir().mkpath(caminho.left(caminho.lastIndexOf(u'/')));
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(conteudo);
}

inline QByteArray lerArquivo(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
