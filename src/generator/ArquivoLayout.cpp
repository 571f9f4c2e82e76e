#include "generator/ArquivoLayout.h"

#include "core/Erro.h"
#include "data/firebird/Win1252.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

Erro erroArquivo(const QString &acao, const QFile &arquivo)
{
    return Erro(QStringLiteral("Erro de entrada/saída ao %1 o arquivo %2: %3")
                    .arg(acao, QDir::toNativeSeparators(arquivo.fileName()), arquivo.errorString()));
}

// Line ends and characters of a block of the file, carried from block to block.
struct ContagemLinhas {
    int finsDeLinha = 0;
    bool crPendente = false;       // the block ended in CR: a following LF belongs to it
    bool textoNaUltimaLinha = false;
    bool algumTexto = false;

    void contar(const char *p, qsizetype n)
    {
        for (qsizetype i = 0; i < n; ++i) {
            const char c = p[i];
            if (c == '\n' && crPendente) {
                crPendente = false;
                continue;
            }
            crPendente = c == '\r';
            if (c == '\r' || c == '\n') {
                ++finsDeLinha;
                textoNaUltimaLinha = false;
            } else {
                textoNaUltimaLinha = algumTexto = true;
            }
        }
    }

    int linhas() const
    {
        const int n = finsDeLinha + (textoNaUltimaLinha ? 1 : 0);
        return n == 1 && !algumTexto ? 0 : n;
    }
};

} // namespace

void LinhaLayout::acrescentar(QStringView campo)
{
    const qsizetype inicio = m_bytes.size();
    acrescentarWin1252(m_bytes, campo);
    // The separator never comes inside a field (Ret already blanks it; fields written as read
    // do not pass through Ret): one "|" more would shift every later field of the line.
    std::replace(m_bytes.begin() + inicio, m_bytes.end(), '|', ' ');
    m_bytes.append('|');
}

const QByteArray &LinhaLayout::terminar()
{
    m_bytes.append("\r\n", 2);
    return m_bytes;
}

const QString ArquivoLayout::sufixoTemporario = QStringLiteral(".parcial");

ArquivoLayout::~ArquivoLayout()
{
    try {
        descartar();
    } catch (const Erro &) {
        // Nobody to tell: the temporary file stays, under a name no layout has.
    }
}

void ArquivoLayout::criar(const QString &caminho)
{
    descartar();
    m_caminho = caminho;
    m_arquivo.setFileName(caminhoTemporario());
    if (m_arquivo.exists() && !m_arquivo.remove())
        throw erroArquivo(QStringLiteral("apagar"), m_arquivo);
    // Unbuffered: every write goes straight to the file.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        m_caminho.clear();
        throw erroArquivo(QStringLiteral("criar"), m_arquivo);
    }
}

void ArquivoLayout::escrever(LinhaLayout &linha)
{
    const QByteArray &bytes = linha.terminar();
    if (m_arquivo.write(bytes) != bytes.size())
        throw erroArquivo(QStringLiteral("gravar"), m_arquivo);
}

void ArquivoLayout::fechar(bool gravarNoDisco)
{
    if (!m_arquivo.isOpen())
        return;
    const int erroDisco = gravarNoDisco && ::fsync(m_arquivo.handle()) != 0 ? errno : 0;
    m_arquivo.close();
    if (erroDisco != 0)
        throw Erro(QStringLiteral("Erro de entrada/saída ao gravar o arquivo %1: %2")
                       .arg(QDir::toNativeSeparators(m_arquivo.fileName()), QString::fromLocal8Bit(strerror(erroDisco))));
}

void ArquivoLayout::concluir()
{
    if (!pendente())
        return;
    fechar();
    // rename() replaces the earlier file in one step: the name always holds a complete file.
    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(caminhoTemporario()).toStdString(),
                            QFile::encodeName(m_caminho).toStdString(), erro);
    if (erro)
        throw Erro(QStringLiteral("Erro de entrada/saída ao dar ao arquivo %1 o seu nome: %2")
                       .arg(QDir::toNativeSeparators(m_caminho), QString::fromStdString(erro.message())));
    m_caminho.clear();
}

void ArquivoLayout::descartar()
{
    if (!pendente())
        return;
    fechar(false);
    QFile::remove(caminhoTemporario());
    m_caminho.clear();
}

int quantaslin(const QString &nomeDoArquivo)
{
    QFile arquivo(nomeDoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    ContagemLinhas contagem;
    char bloco[64 * 1024];
    for (qint64 lidos; (lidos = arquivo.read(bloco, sizeof bloco)) > 0;)
        contagem.contar(bloco, lidos);
    return contagem.linhas();
}
