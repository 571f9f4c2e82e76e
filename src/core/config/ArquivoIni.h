#pragma once
// A Windows INI file (VORN.INI is one, written also by the accounting product on Windows).
//
// It reads as Windows reads such a file: section and key names compared without regard to
// case, the first matching key wins, values trimmed of blanks and of one pair of enclosing
// quotes, lines beginning with ";" are comments. The text is Windows-1252, with CR LF or LF
// line ends.
//
// Changing a key rewrites only the line of that key (or adds one), so every other byte of
// the file -- other sections, comments, order, line ends -- stays as the other program left it.
#include <QByteArray>
#include <QList>
#include <QString>

class ArquivoIni {
public:
    // The file as it is now; a missing or unreadable file is an empty one (every key at its default).
    static ArquivoIni carregar(const QString &caminho);

    explicit ArquivoIni(const QByteArray &conteudo = {});

    QString ler(const QString &secao, const QString &chave, const QString &padrao = {}) const;
    bool contem(const QString &secao, const QString &chave) const;

    // Sets the key in memory: replaces the value of an existing key, or adds the key at the end
    // of its section, or adds the section at the end of the file.
    void gravar(const QString &secao, const QString &chave, const QString &valor);

    // The bytes of the file, as they would be saved.
    QByteArray conteudo() const;

    // Writes the file; raises Erro when it cannot.
    void salvar(const QString &caminho) const;

private:
    struct Chave {
        qsizetype linha = -1;
        QString valor;
    };

    qsizetype linhaDaSecao(const QString &secao) const;
    qsizetype fimDaSecao(qsizetype cabecalho) const;
    Chave procurar(const QString &secao, const QString &chave) const;
    QByteArray fimDeLinha() const;
    void terminarLinha(qsizetype linha);
    void inserirLinha(qsizetype posicao, const QString &texto);

    // Each element is one line with its own line end ("\r\n", "\n" or none for the last line).
    QList<QByteArray> linhas;
};
