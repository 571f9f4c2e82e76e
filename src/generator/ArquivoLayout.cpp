#include "generator/ArquivoLayout.h"

#include "core/Erro.h"
#include "data/firebird/Win1252.h"

#include <QDir>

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
    acrescentarWin1252(m_bytes, campo);
    m_bytes.append('|');
}

const QByteArray &LinhaLayout::terminar()
{
    m_bytes.append("\r\n", 2);
    return m_bytes;
}

ArquivoLayout::~ArquivoLayout() = default;

void ArquivoLayout::criar(const QString &caminho)
{
    fechar();
    m_arquivo.setFileName(caminho);
    if (m_arquivo.exists() && !m_arquivo.remove())
        throw erroArquivo(QStringLiteral("apagar"), m_arquivo);
    // Unbuffered: every write goes straight to the file.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw erroArquivo(QStringLiteral("criar"), m_arquivo);
}

void ArquivoLayout::escrever(LinhaLayout &linha)
{
    const QByteArray &bytes = linha.terminar();
    if (m_arquivo.write(bytes) != bytes.size())
        throw erroArquivo(QStringLiteral("gravar"), m_arquivo);
}

void ArquivoLayout::fechar()
{
    if (m_arquivo.isOpen())
        m_arquivo.close();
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
