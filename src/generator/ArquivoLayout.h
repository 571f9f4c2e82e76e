#pragma once
// The text file of one layout and its lines.
//
// Every line is the fields of one record, each followed by "|", ended by CR LF, in
// Windows-1252 bytes; a character that Windows-1252 cannot hold is written as "?". Each line
// is written through to the file as soon as it is complete, so the file on disk always holds
// every line written so far.
//
//     LinhaLayout linha;
//     linha.acrescentar(u"1234567"); linha.acrescentar(u"01"); linha.acrescentar(u"2014");
//     arquivo.escrever(linha);        // "1234567|01|2014|\r\n"
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

// One line being built. Reused from record to record: it keeps its memory.
class LinhaLayout {
public:
    void limpar() { m_bytes.resize(0); }
    // The field's text followed by "|".
    void acrescentar(QStringView campo);
    // Ends the line with CR LF and answers its bytes.
    const QByteArray &terminar();

private:
    QByteArray m_bytes;
};

class ArquivoLayout {
public:
    ~ArquivoLayout();

    // Replaces the file `caminho` with an empty one, open for writing. Throws Erro when the old
    // file cannot be removed or the new one cannot be created.
    void criar(const QString &caminho);
    // Writes the line through to the file. Throws Erro when the write fails.
    void escrever(LinhaLayout &linha);
    void fechar();
    bool aberto() const { return m_arquivo.isOpen(); }
    QString caminho() const { return m_arquivo.fileName(); }

private:
    QFile m_arquivo;
};

// Number of lines of a text file: lines end with CR LF, CR or LF; a last line without its end
// counts; an empty file and a file whose only line is empty count 0; a missing file counts 0.
int quantaslin(const QString &nomeDoArquivo);
