#include "core/config/ArquivoIni.h"

#include "core/Erro.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The blanks Windows strips around names and values; Ctrl-Z is the old end-of-file mark.
// A no-break space (0xA0) is text, not a blank.
bool brancoIni(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar(0x1A);
}

QString aparar(const QString &texto)
{
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && brancoIni(texto[inicio]))
        ++inicio;
    while (fim > inicio && brancoIni(texto[fim - 1]))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// "value" and 'value' read as value.
QString semAspas(const QString &valor)
{
    const bool aspas = valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'')
        && valor.back() == valor.front();
    return aspas ? valor.mid(1, valor.size() - 2) : valor;
}

QString decodificar(const QByteArray &bytes)
{
    QStringDecoder decodificador("windows-1252");
    return decodificador(bytes);
}

// Characters Windows-1252 lacks are written as "?", as Windows writes them.
QByteArray codificar(const QString &texto)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const qsizetype tamanho = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        QStringEncoder codificador("windows-1252");
        const QByteArray um = codificador(QStringView(texto).mid(i, tamanho));
        bytes += codificador.hasError() || um.size() != 1 ? QByteArray("?") : um;
        i += tamanho - 1;
    }
    return bytes;
}

enum class TipoLinha { Outra, Secao, Chave };

struct LinhaIni {
    TipoLinha tipo = TipoLinha::Outra;
    QString nome;  // section or key name
    QString valor; // key value, trimmed and without quotes
};

LinhaIni interpretar(const QByteArray &bytes)
{
    const QString texto = aparar(decodificar(bytes));
    if (texto.startsWith(u'[')) {
        const qsizetype fecha = texto.indexOf(u']');
        return {TipoLinha::Secao, aparar(texto.mid(1, fecha < 0 ? -1 : fecha - 1)), {}};
    }
    const qsizetype igual = texto.indexOf(u'=');
    if (texto.startsWith(u';') || igual < 0)
        return {};
    return {TipoLinha::Chave, aparar(texto.left(igual)), semAspas(aparar(texto.mid(igual + 1)))};
}

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool terminada(const QByteArray &linha)
{
    return linha.endsWith('\n');
}

// A line break inside a value would turn the rest of it into lines of their own.
QString emUmaLinha(QString valor)
{
    valor.replace(u'\r', u' ');
    valor.replace(u'\n', u' ');
    return valor;
}

} // namespace

ArquivoIni ArquivoIni::carregar(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return ArquivoIni();
    return ArquivoIni(arquivo.readAll());
}

ArquivoIni::ArquivoIni(const QByteArray &conteudo)
{
    qsizetype inicio = 0;
    while (inicio < conteudo.size()) {
        const qsizetype quebra = conteudo.indexOf('\n', inicio);
        const qsizetype fim = quebra < 0 ? conteudo.size() : quebra + 1;
        linhas.append(conteudo.mid(inicio, fim - inicio));
        inicio = fim;
    }
}

QString ArquivoIni::ler(const QString &secao, const QString &chave, const QString &padrao) const
{
    const Chave achada = procurar(secao, chave);
    return achada.linha < 0 ? padrao : achada.valor;
}

bool ArquivoIni::contem(const QString &secao, const QString &chave) const
{
    return procurar(secao, chave).linha >= 0;
}

qsizetype ArquivoIni::linhaDaSecao(const QString &secao) const
{
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaIni linha = interpretar(linhas[i]);
        if (linha.tipo == TipoLinha::Secao && mesmoNome(linha.nome, secao))
            return i;
    }
    return -1;
}

// The line after the last one of the section (the next header, or the end of the file).
qsizetype ArquivoIni::fimDaSecao(qsizetype cabecalho) const
{
    qsizetype i = cabecalho + 1;
    while (i < linhas.size() && interpretar(linhas[i]).tipo != TipoLinha::Secao)
        ++i;
    return i;
}

ArquivoIni::Chave ArquivoIni::procurar(const QString &secao, const QString &chave) const
{
    bool naSecao = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaIni linha = interpretar(linhas[i]);
        if (linha.tipo == TipoLinha::Secao)
            naSecao = mesmoNome(linha.nome, secao);
        else if (naSecao && linha.tipo == TipoLinha::Chave && mesmoNome(linha.nome, chave))
            return {i, linha.valor};
    }
    return {};
}

// New lines follow the file's own style; a new file gets the Windows one.
QByteArray ArquivoIni::fimDeLinha() const
{
    for (const QByteArray &linha : linhas) {
        if (terminada(linha))
            return linha.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    }
    return QByteArray("\r\n");
}

void ArquivoIni::terminarLinha(qsizetype linha)
{
    if (linha >= 0 && linha < linhas.size() && !terminada(linhas[linha]))
        linhas[linha] += fimDeLinha();
}

void ArquivoIni::inserirLinha(qsizetype posicao, const QString &texto)
{
    terminarLinha(posicao - 1);
    linhas.insert(posicao, codificar(texto) + fimDeLinha());
}

void ArquivoIni::gravar(const QString &secao, const QString &chave, const QString &valor)
{
    const QString umaLinha = emUmaLinha(valor);
    const Chave existente = procurar(secao, chave);
    if (existente.linha >= 0) {
        // Keep what stands before the "=" (the key as written, its spacing) and the line end.
        QByteArray &linha = linhas[existente.linha];
        const QByteArray fim = linha.endsWith("\r\n") ? "\r\n" : terminada(linha) ? "\n" : "";
        linha = linha.left(linha.indexOf('=') + 1) + codificar(umaLinha) + fim;
        return;
    }
    const QString novaChave = chave + u'=' + umaLinha;
    const qsizetype cabecalho = linhaDaSecao(secao);
    if (cabecalho >= 0) {
        // After the section's last line that is not blank, so the blank line that sets
        // the next section apart stays before it.
        qsizetype depois = fimDaSecao(cabecalho);
        while (depois > cabecalho + 1 && aparar(decodificar(linhas[depois - 1])).isEmpty())
            --depois;
        inserirLinha(depois, novaChave);
        return;
    }
    if (!linhas.isEmpty() && !aparar(decodificar(linhas.last())).isEmpty())
        inserirLinha(linhas.size(), QString());
    inserirLinha(linhas.size(), u'[' + secao + u']');
    inserirLinha(linhas.size(), novaChave);
}

QByteArray ArquivoIni::conteudo() const
{
    QByteArray bytes;
    for (const QByteArray &linha : linhas)
        bytes += linha;
    return bytes;
}

void ArquivoIni::salvar(const QString &caminho) const
{
    // Written beside and renamed over, so a failure midway never leaves half a file;
    // straight into the file when its folder does not let us create another one.
    QSaveFile arquivo(caminho);
    arquivo.setDirectWriteFallback(true);
    const bool gravou = arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo()) >= 0 && arquivo.commit();
    if (!gravou)
        throw Erro(QStringLiteral("Não é possível gravar o arquivo: ") + caminho);
}
